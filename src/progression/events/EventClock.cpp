/*
 * Keeps one start and one end tick per event type in static memory and mirrors both in the save.
 * InitializeEventTime has to run before the getters reflect the save, since a new program holds
 * zeros. After that the setters write memory and save together, so reads never go back to the
 * save.
 */
#include "progression/events/EventClock.h"

#include "core/Context.h"
#include "core/save/DataHelper.h"
#include "engine/base/Log.h"

namespace ferrowind {
namespace {

constexpr auto STR_START_EVENT_TIME = "STR_START_EVENT_TIME";
constexpr auto STR_END_EVENT_TIME = "STR_END_EVENT_TIME";
constexpr auto STR_START_EVENT_TIME_MACHINES = "STR_START_EVENT_TIME_MACHINES";
constexpr auto STR_END_EVENT_TIME_MACHINES = "STR_END_EVENT_TIME_MACHINES";

// Whatever is not OCEAN gets the machines key, so a further event type would share the asteroid's
// saved times unless it gets keys of its own.
const char* StartKey(GAME_EVENT_TYPE event) {
    return event == GAME_EVENT_TYPE::OCEAN ? STR_START_EVENT_TIME : STR_START_EVENT_TIME_MACHINES;
}

const char* EndKey(GAME_EVENT_TYPE event) {
    return event == GAME_EVENT_TYPE::OCEAN ? STR_END_EVENT_TIME : STR_END_EVENT_TIME_MACHINES;
}

}  // namespace

template <GAME_EVENT_TYPE kEvent>
void EventClock<kEvent>::InitializeEventTime() {
    _memory.startEventTimeTicks = Context::DataHelper->GetLong(StartKey(kEvent));
    _memory.endEventTimeTicks = Context::DataHelper->GetLong(EndKey(kEvent));
}

template <GAME_EVENT_TYPE kEvent>
bool EventClock<kEvent>::IsEventActive() {
    const Ticks now = Clock::UtcNow();
    // While nothing is scheduled both ends are 0, and the second comparison fails for the current
    // time.
    const bool isActive = _memory.startEventTimeTicks < now && now < _memory.endEventTimeTicks;
    if (kEvent == GAME_EVENT_TYPE::ASTEROID) Log::Info("IsEventActive ASTEROID: {}", isActive ? "True" : "False");
    return isActive;
}

template <GAME_EVENT_TYPE kEvent>
std::string EventClock<kEvent>::GetTimeString() {
    // With an end of 0 the difference is negative, so an unscheduled event gives an empty text.
    return EventTimeLeftText(SaturatingSubtract(_memory.endEventTimeTicks, Clock::UtcNow()));
}

template <GAME_EVENT_TYPE kEvent>
void EventClock<kEvent>::SetTimeEvent(int hourDelayAfterCurrentTime, int hourDurationInTime) {
    Log::Info("SetTimeEvent {}", EnumName(kEvent));
    SetStartEventTime(Clock::UtcNow() + hourDelayAfterCurrentTime * kTicksPerHour);
    // Counted from the start just stored, not from now, so the start must be set first: a delay of
    // 2 and a duration of 24 end 26 hours from now.
    SetFinishEventTime(_memory.startEventTimeTicks + hourDurationInTime * kTicksPerHour);
}

template <GAME_EVENT_TYPE kEvent>
void EventClock<kEvent>::SetStartEventTime(Ticks ticks) {
    _memory.startEventTimeTicks = ticks;
    Context::DataHelper->SetLong(StartKey(kEvent), ticks);
}

template <GAME_EVENT_TYPE kEvent>
void EventClock<kEvent>::SetFinishEventTime(Ticks ticks) {
    _memory.endEventTimeTicks = ticks;
    Context::DataHelper->SetLong(EndKey(kEvent), ticks);
}

template <GAME_EVENT_TYPE kEvent>
void EventClock<kEvent>::ClearEventTime() {
    SetStartEventTime(0);
    SetFinishEventTime(0);
}

// The member bodies are in this file, so another event type needs its own line here to link.
template class EventClock<GAME_EVENT_TYPE::OCEAN>;
template class EventClock<GAME_EVENT_TYPE::ASTEROID>;

std::string EventTimeLeftText(Ticks remaining) {
    if (remaining < 0) return {};
    return fmt::format("{:02}:{:02}:{:02}", remaining / kTicksPerHour, remaining % kTicksPerHour / kTicksPerMinute,
                       remaining % kTicksPerMinute / kTicksPerSecond);
}

}  // namespace ferrowind
