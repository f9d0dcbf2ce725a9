#pragma once

#include "progression/shop/PremiumPurchaseUtils.h"
#include "ui/hub/FerrowindDialogsContainer.h"

namespace ferrowind {

/// Opens the laboratory's dialog to add the part that the tutorial gives away.
/// Owners of the start pack get a part of the drone, everybody else a part of the costume.
inline void ShowFirstBlueprintPart() {
    const bool hasStartPack = PremiumPurchaseUtils::IsPurchased(PREMIUM_PURCHASE_TYPE::START_PACK);
    const auto item = hasStartPack ? CONSTRUCTOR_ITEM_TYPE::DRON : CONSTRUCTOR_ITEM_TYPE::FIRST_COSTUME;
    FerrowindDialogsContainer::InScene()->ShowConstructorDialog(item, CONSTRUCTOR_PART_TYPE::PART_01, true);
}

}  // namespace ferrowind
