#pragma once

#include "engine/content/Setup.h"
#include "progression/rewards/RewardTypes.h"
#include "state/setups/SetupLookup.h"

namespace ferrowind {

/// A small icon for each kind of reward.
struct IconsSetup : SpriteSetup<REWARD_TYPE, "_icons", "RewardType", "Icon"> {
    static constexpr std::string_view kFile = "small_icons";

    using IconByEnum = Row;

    Sprite GetCompactorSmallIcon(REWARD_TYPE rewardType) const { return Find(rewardType); }
};

}  // namespace ferrowind
