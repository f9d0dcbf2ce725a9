/*
 * Holds the pictures and skeleton templates of each costume, one row per costume type, filled
 * through `Describe` and read by type. The getters cover the small icon and the two skeletons;
 * `Costume` and `BigIcon` have none and are read from the row itself.
 */
#pragma once

#include "engine/content/Setup.h"
#include "engine/content/Template.h"
#include "engine/render/Sprite.h"
#include "state/character/CostumeTypes.h"
#include "state/setups/SetupLookup.h"

namespace ferrowind {

/// How the character looks in each costume.
struct CostumeSetup {
    static constexpr std::string_view kFile = "costumes";

    struct IconCostume {
        COSTUME_TYPE CostumeType{};
        Sprite Costume;
        Sprite BigIcon;
        Sprite MiniIcon;
        Template MiddleIconSkeletonTemplate;
        Template BigIconSkeletonTemplate;

        void Describe(Fields& fields) {
            fields.Required("CostumeType", CostumeType);
            fields.Optional("Costume", Costume);
            fields.Optional("BigIcon", BigIcon);
            // Besides the type, the one field that each row must supply. A costume can leave out
            // the others, which then keep their default values.
            fields.Required("MiniIcon", MiniIcon);
            fields.Optional("MiddleIconSkeletonTemplate", MiddleIconSkeletonTemplate);
            fields.Optional("BigIconSkeletonTemplate", BigIconSkeletonTemplate);
        }
    };

    void Describe(Fields& fields) { fields.Required("_icons", _icons); }

    Sprite GetCostumeMiniIcon(COSTUME_TYPE costumeType) const {
        return FindSetupRow(_icons, &IconCostume::CostumeType, costumeType).MiniIcon;
    }
    Template GetPlayerMiddleIconsSkeletonTemplate(COSTUME_TYPE costumeType) const {
        // May be an empty template, since the content need not name one; the same goes for the big
        // skeleton below.
        return FindSetupRow(_icons, &IconCostume::CostumeType, costumeType).MiddleIconSkeletonTemplate;
    }
    Template GetPlayerBigIconsSkeletonTemplate(COSTUME_TYPE costumeType) const {
        return FindSetupRow(_icons, &IconCostume::CostumeType, costumeType).BigIconSkeletonTemplate;
    }

    std::vector<IconCostume> _icons;
};

}  // namespace ferrowind
