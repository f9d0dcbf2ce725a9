/*
 * Grants the pack as a new purchase, not a restored one, so its one-time contents are included;
 * without a hub only the dialog is skipped.
 */
#include "progression/shop/AcquirePack.h"

#include "progression/shop/PremiumPurchaseUtils.h"
#include "ui/hub/FerrowindDialogsContainer.h"

namespace ferrowind {

void AcquirePack(PREMIUM_PURCHASE_TYPE pack, const Action& completion) {
    if (pack == PREMIUM_PURCHASE_TYPE::NONE) return;
    if (const auto hub = FerrowindDialogsContainer::InScene()) hub->ShowPremiumPrizeDialog(pack);
    PremiumPurchaseUtils::ApplyPurchase(pack, false);
    if (completion) completion();
}

}  // namespace ferrowind
