#pragma once

#include <vector>

#include "engine/content/Setup.h"
#include "engine/render/Sprite.h"
#include "locations/mine/MineTypes.h"
#include "state/setups/SetupLookup.h"

namespace ferrowind {

/// The picture of each digging tool.
struct MineToolsSetup {
    static constexpr std::string_view kFile = "mine_tools";

    struct MineTools {
        MineGameToolType ToolType{};
        Sprite SpriteTool;

        void Describe(Fields& fields) {
            fields.Required("ToolType", ToolType);
            fields.Required("SpriteTool", SpriteTool);
        }
    };

    void Describe(Fields& fields) { fields.Required("_mineTools", _mineTools); }

    Sprite GetToolSprite(MineGameToolType type) const {
        return FindSetupRow(_mineTools, &MineTools::ToolType, type).SpriteTool;
    }

    std::vector<MineTools> _mineTools;
};

}  // namespace ferrowind
