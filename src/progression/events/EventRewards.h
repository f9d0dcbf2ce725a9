#pragma once

#include <span>

#include "progression/rewards/RewardTypes.h"

namespace ferrowind {

/// One step of the ocean event's ladder.
struct EventsReward {
    REWARD_TYPE rewardType = REWARD_TYPE::NONE;
    double rewardCount = 0;
    /// The event product that must have been collected, in all.
    double receivingValue = 0;
};

/// The ocean event's ladder, whose steps are claimed in order.
class EventRewards {
public:
    static std::span<const EventsReward> GetSteps();

    void Initialize();
    /// Starts the ladder and the event product over, with four days to go.
    void ClearProgress();

    /// The index of the next step to claim.
    int GetCurrentRewardLvl() const { return currentLvlReward; }
    /// Marks the current step as claimed. The caller pays it.
    void AppendCurrentRewardLvl();
    bool IsFinishEvent() const;

    /// NONE and 0 once the ladder is finished.
    REWARD_TYPE GetCurrentRewardType() const { return CurrentStep().rewardType; }
    double GetCurrentRewardCount() const { return CurrentStep().rewardCount; }

    /// The event product collected so far.
    double GetCurrentEventValue() const;
    /// The threshold of the step before, or 0.
    double GetStartEventValueForLvl() const;
    /// The threshold of the current step; the largest double once the ladder is finished.
    double GetMaxEventValueForReward() const { return CurrentStep().receivingValue; }
    /// The way from the one to the other. At 100, its most, the step can be claimed.
    double GetCurrentEventValuePercentForSlider() const;

private:
    EventsReward CurrentStep() const;
    void SaveStep(int step);

    int currentLvlReward = 0;
};

}  // namespace ferrowind
