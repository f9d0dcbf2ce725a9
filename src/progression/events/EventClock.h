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
    static void Forget() { startEventTimeTicks = endEventTimeTicks = 0; }

    /// Strictly between the start and the end.
    static bool IsEventActive();
    static Ticks GetStartEventTime() { return startEventTimeTicks; }
    static Ticks GetEndEventTime() { return endEventTimeTicks; }
    /// The time until the end, as `EventTimeLeftText` writes it.
    static std::string GetTimeString();

    static void SetTimeEvent(int hourDelayAfterCurrentTime, int hourDurationInTime);
    static void SetStartEventTime(Ticks ticks);
    static void SetFinishEventTime(Ticks ticks);
    static void ClearEventTime();

private:
    static inline Ticks startEventTimeTicks = 0;
    static inline Ticks endEventTimeTicks = 0;
};

/// All whole hours, minutes and seconds, as in "139:05:09"; empty for a negative span.
std::string EventTimeLeftText(Ticks remaining);

}  // namespace ferrowind
