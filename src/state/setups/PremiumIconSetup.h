#pragma once

#include "engine/content/Setup.h"
#include "progression/shop/PremiumTypes.h"
#include "state/setups/SetupLookup.h"

namespace ferrowind {

/// The icon of each premium pack.
struct PremiumIconSetup : SpriteSetup<PREMIUM_PURCHASE_TYPE, "_icons", "PremiumType", "Icon"> {
    static constexpr std::string_view kFile = "premium_icons";

    using PremiumIcon = Row;
};

}  // namespace ferrowind
