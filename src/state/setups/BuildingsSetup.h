/*
 * Loads one row of pictures per energy building and looks them up by building type. `Describe`
 * binds the content's field names to the members, so a name changed here must change in the
 * content too.
 */
#pragma once

#include "engine/content/Setup.h"
#include "engine/render/Sprite.h"
#include "state/buildings/BuildingTypes.h"
#include "state/setups/SetupLookup.h"

namespace ferrowind {

/// The pictures of the nuclear station's energy buildings.
struct BuildingsSetup {
    static constexpr std::string_view kFile = "buildings";

    struct BuildingObject {
        BUILDING_TYPE BuildingType{};
        Sprite SpriteBuilding;
        /// For the view that buys a whole group at once.
        Sprite SpriteAllBuilding;

        void Describe(Fields& fields) {
            fields.Required("BuildingType", BuildingType);
            fields.Required("SpriteBuilding", SpriteBuilding);
            fields.Optional("SpriteAllBuilding", SpriteAllBuilding);
        }
    };

    void Describe(Fields& fields) { fields.Required("_buildings", _buildings); }

    Sprite GetSpriteBuilding(BUILDING_TYPE type) const {
        return FindSetupRow(_buildings, &BuildingObject::BuildingType, type).SpriteBuilding;
    }
    Sprite GetSpriteAllBuilding(BUILDING_TYPE type) const {
        // The group picture is optional in the content, so a row may be found and still hold an
        // empty sprite. Check it before drawing.
        return FindSetupRow(_buildings, &BuildingObject::BuildingType, type).SpriteAllBuilding;
    }

    std::vector<BuildingObject> _buildings;
};

}  // namespace ferrowind
