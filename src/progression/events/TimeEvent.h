#pragma once

#include "progression/events/EventClock.h"
#include "progression/events/EventRewards.h"

namespace ferrowind {

/// The clock and the reward ladder of the ocean event.
class TimeEvent : public EventClock<GAME_EVENT_TYPE::OCEAN> {
public:
    static void Initialize();
    static void Forget() {
        Rewards = {};
        EventClock::Forget();
    }

    /// Puts the end this many days from now.
    static void AppendEventDay(int days);

    /// Whether a step of the ladder can be claimed.
    static bool IsNeedShowNotificatorRewards();

    static inline EventRewards Rewards;
};

}  // namespace ferrowind
