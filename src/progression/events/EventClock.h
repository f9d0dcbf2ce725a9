#pragma once

#include <string>

#include "engine/base/Clock.h"
#include "progression/events/GameEventTypes.h"

namespace ferrowind {

/// The saved start and end of one timed event, in UTC; both are 0 while it is not scheduled.
template <GAME_EVENT_TYPE kEvent>
class EventClock {
public:
    static void InitializeEventTime();
    static void Forget() { _memory = {}; }

    /// Strictly between the start and the end.
    static bool IsEventActive();
    static Ticks GetStartEventTime() { return _memory.startEventTimeTicks; }
    static Ticks GetEndEventTime() { return _memory.endEventTimeTicks; }
    /// The time until the end, as `EventTimeLeftText` writes it.
    static std::string GetTimeString();

    static void SetTimeEvent(int hourDelayAfterCurrentTime, int hourDurationInTime);
    static void SetStartEventTime(Ticks ticks);
    static void SetFinishEventTime(Ticks ticks);
    static void ClearEventTime();

private:
    /// The clock's memory, each member as a new program holds it before loading; `Forget` puts back a new one.
    struct Memory {
        Ticks startEventTimeTicks = 0;
        Ticks endEventTimeTicks = 0;
    };
    static inline Memory _memory;
};

/// All whole hours, minutes and seconds, as in "139:05:09"; empty for a negative span.
std::string EventTimeLeftText(Ticks remaining);

}  // namespace ferrowind
