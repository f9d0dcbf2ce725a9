/*
 * Finds the picture for a reward type and builds the template of its flying icon. Both lookups go
 * through the same table of rows, so a reward's sprite and its template agree.
 */
#pragma once

#include "engine/content/Setup.h"
#include "engine/content/Template.h"
#include "engine/render/Sprite.h"
#include "progression/rewards/RewardTypes.h"
#include "state/setups/SetupLookup.h"

namespace ferrowind {

/// What each reward looks like in flight.
struct AnimatingTemplates {
    static constexpr std::string_view kFile = "animating_templates";

    struct AnimatingObject {
        REWARD_TYPE Name{};
        Sprite Image;

        void Describe(Fields& fields) {
            fields.Required("Name", Name);
            fields.Required("Image", Image);
        }
    };

    void Describe(Fields& fields) {
        fields.Required("_iconTemplate", _iconTemplate);
        fields.Required("_objects", _objects);
    }

    Sprite GetSprite(REWARD_TYPE key) const { return FindSetupRow(_objects, &AnimatingObject::Name, key).Image; }

    // Adds the sprite to the id as a parameter: "icon" with a sprite whose id is "coin" gives
    // "icon?sprite=coin". Without a sprite the id is used bare.
    Template GetTemplate(REWARD_TYPE key) const {
        const Sprite sprite = GetSprite(key);
        return Template(sprite ? _iconTemplate + "?sprite=" + sprite.Id() : _iconTemplate);
    }

    /// The id of a template with the parameter `sprite`.
    std::string _iconTemplate;
    std::vector<AnimatingObject> _objects;
};

}  // namespace ferrowind
