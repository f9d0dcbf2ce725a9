#pragma once

#include "engine/content/Setup.h"
#include "engine/render/Sprite.h"
#include "progression/shop/PremiumTypes.h"

namespace ferrowind {

/// The icon of each premium pack.
struct PremiumIconSetup {
    static constexpr std::string_view kFile = "premium_icons";

    struct PremiumIcon {
        PREMIUM_PURCHASE_TYPE PremiumType{};
        Sprite Icon;

        void Describe(Fields& fields) {
            fields.Required("PremiumType", PremiumType);
            fields.Required("Icon", Icon);
        }
    };

    void Describe(Fields& fields) { fields.Required("_icons", _icons); }

    std::vector<PremiumIcon> _icons;
};

}  // namespace ferrowind
