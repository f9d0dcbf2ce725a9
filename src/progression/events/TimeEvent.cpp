/*
 * Loads the ocean event's ladder and clock, moves its end, and tells when a step can be claimed.
 */
#include "progression/events/TimeEvent.h"

namespace ferrowind {

void TimeEvent::Initialize() {
    Rewards.Initialize();
    InitializeEventTime();
}

void TimeEvent::AppendEventDay(int days) {
    SetFinishEventTime(Clock::UtcNow() + days * kTicksPerDay);
}

bool TimeEvent::IsNeedShowNotificatorRewards() {
    // Reaching the step's value exactly is enough.
    return !Rewards.IsFinishEvent() && Rewards.GetCurrentEventValue() >= Rewards.GetMaxEventValueForReward();
}

}  // namespace ferrowind
