#pragma once

#include <vector>

#include "engine/content/Fields.h"
#include "engine/render/Sprite.h"
#include "progression/rewards/RewardTypes.h"
#include "state/setups/SetupLookup.h"

namespace ferrowind {

/// A small icon for each kind of reward.
struct IconsSetup {
    static constexpr std::string_view kFile = "small_icons";

    struct IconByEnum {
        REWARD_TYPE RewardType{};
        Sprite Icon;

        void Describe(Fields& fields) {
            fields.Required("RewardType", RewardType);
            fields.Required("Icon", Icon);
        }
    };

    void Describe(Fields& fields) { fields.Required("_icons", _icons); }

    Sprite GetCompactorSmallIcon(REWARD_TYPE rewardType) const {
        return FindSetupRow(_icons, &IconByEnum::RewardType, rewardType).Icon;
    }

    std::vector<IconByEnum> _icons;
};

}  // namespace ferrowind
