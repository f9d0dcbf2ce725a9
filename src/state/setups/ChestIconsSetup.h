#pragma once

#include "engine/content/Setup.h"
#include "state/chests/ChestTypes.h"
#include "state/setups/SetupLookup.h"

namespace ferrowind {

/// The icon of each kind of chest.
struct ChestIconsSetup : SpriteSetup<CHEST_TYPE, "_icons", "ChestType", "Icon"> {
    static constexpr std::string_view kFile = "chest_icons";

    using ChestIcons = Row;

    Sprite GetIconChest(CHEST_TYPE type) const { return Find(type); }
};

}  // namespace ferrowind
