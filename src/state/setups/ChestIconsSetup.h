#pragma once

#include "engine/content/Setup.h"
#include "engine/render/Sprite.h"
#include "state/chests/ChestTypes.h"
#include "state/setups/SetupLookup.h"

namespace ferrowind {

/// The icon of each kind of chest.
struct ChestIconsSetup {
    static constexpr std::string_view kFile = "chest_icons";

    struct ChestIcons {
        CHEST_TYPE ChestType{};
        Sprite Icon;

        void Describe(Fields& fields) {
            fields.Required("ChestType", ChestType);
            fields.Required("Icon", Icon);
        }
    };

    void Describe(Fields& fields) { fields.Required("_icons", _icons); }

    Sprite GetIconChest(CHEST_TYPE type) const { return FindSetupRow(_icons, &ChestIcons::ChestType, type).Icon; }

    std::vector<ChestIcons> _icons;
};

}  // namespace ferrowind
