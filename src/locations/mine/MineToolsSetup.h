/*
 * Gives each digging tool its sprite by handing the search to `SpriteSetup`, keyed by
 * `MineGameToolType`, so no lookup code lives here.
 */
#pragma once

#include "engine/content/Setup.h"
#include "locations/mine/MineTypes.h"
#include "state/setups/SetupLookup.h"

namespace ferrowind {

/// The picture of each digging tool.
struct MineToolsSetup : SpriteSetup<MineGameToolType, "_mineTools", "ToolType", "SpriteTool"> {
    static constexpr std::string_view kFile = "mine_tools";

    using MineTools = Row;

    Sprite GetToolSprite(MineGameToolType type) const { return Find(type); }
};

}  // namespace ferrowind
