#pragma once

#include "engine/content/Setup.h"
#include "progression/shop/PremiumTypes.h"

namespace ferrowind {

/// A pack on offer.
struct PremPurchase {
    PREMIUM_PURCHASE_TYPE type = PREMIUM_PURCHASE_TYPE::NONE;

    void Describe(Fields& fields) { fields.Required("type", type); }
};

/// The packs that the shop offers.
struct PremiumPurchaseSetup {
    static constexpr std::string_view kFile = "premium_purchases";

    void Describe(Fields& fields) { fields.Required("_premList", _premList); }

    /// Of the type NONE for a pack that is not on offer.
    PremPurchase Get(PREMIUM_PURCHASE_TYPE type) const;
    /// The variant of the pack that the configuration presents.
    PremPurchase GetTypeAfterRemoteConfig(PREMIUM_PURCHASE_TYPE type) const;

    std::vector<PremPurchase> _premList;
};

}  // namespace ferrowind
