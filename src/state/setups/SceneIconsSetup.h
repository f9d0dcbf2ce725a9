/*
 * Answers two questions, the icon for a location and the icon for a product, from one list of
 * records that Describe ties to the content file's fields. Both lookups scan from the front, so
 * the first match wins and a missing key gives an empty sprite.
 */
#pragma once

#include "engine/content/Setup.h"
#include "engine/render/Sprite.h"
#include "state/map/LocationTypes.h"
#include "state/setups/SetupLookup.h"
#include "state/wallet/WalletTypes.h"

namespace ferrowind {

/// The icon of the product that each location shows.
struct SceneIconsSetup {
    static constexpr std::string_view kFile = "scene_icons";

    struct SceneIcons {
        LOCATION_TYPE LocationType{};
        PRODUCT_TYPE ProductType{};
        Sprite Icon;

        void Describe(Fields& fields) {
            fields.Required("LocationType", LocationType);
            // A record may leave this out. It then keeps the zero value, and GetProductIcon can
            // find it under that value.
            fields.Optional("ProductType", ProductType);
            fields.Required("Icon", Icon);
        }
    };

    void Describe(Fields& fields) { fields.Required("_icons", _icons); }

    Sprite GetSceneIcon(LOCATION_TYPE locationType) const {
        return FindSetupRow(_icons, &SceneIcons::LocationType, locationType).Icon;
    }
    Sprite GetProductIcon(PRODUCT_TYPE type) const { return FindSetupRow(_icons, &SceneIcons::ProductType, type).Icon; }

    std::vector<SceneIcons> _icons;
};

}  // namespace ferrowind
