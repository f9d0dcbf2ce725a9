#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "progression/rewards/RewardTypes.h"

namespace ferrowind {

/// On the HUD: opens the daily rewards, and pays the days that are taken.
class DailyRewardsController final : public Component {
public:
    /// Credits a day's rewards and flies them to the HUD.
    static void TakeRewards(int day);
    /// Where the HUD shows money, a product or the costume, in the world. Any other reward is a logged error.
    static std::optional<Vec2> GetTargetPosition(REWARD_TYPE type);

    void Describe(Fields& fields) override;

    void ShowDailyRewardsIfAvailable(Node& parent) const;

private:
    /// Offers `debugDay`, whether or not a reward is due.
    bool debug = false;
    int debugDay = 2;
};

}  // namespace ferrowind
