#include "core/analytics/AnalyticsUtils.h"
#include "progression/shop/PremiumPrizeDialog.h"
#include "ui/hub/FerrowindDialogsContainer.h"

namespace ferrowind {

Dialog* FerrowindDialogsContainer::ShowPremiumDialog(std::string_view /*place*/, PREMIUM_DIALOG_TYPE /*type*/) {
    return Open(_premiumDialogInCanvas);
}

Dialog* FerrowindDialogsContainer::ShowPremiumPrizeDialog(PREMIUM_PURCHASE_TYPE type) {
    auto* dialog = Open<PremiumPrizeDialog>(_premiumPrizeDialog);
    if (dialog) dialog->UpdateViewDialog(type);
    return dialog;
}

Dialog* FerrowindDialogsContainer::ShowOfferVipDialog(PREMIUM_PURCHASE_TYPE /*type*/, std::string_view /*place*/) {
    return Open(_offerVipDialog);
}

Dialog* FerrowindDialogsContainer::ShowOfferDialogStartPack() {
    return ShowOfferVipDialog(PREMIUM_PURCHASE_TYPE::START_PACK, Places::Window);
}

Dialog* FerrowindDialogsContainer::ShowOfferDialogVip() {
    return ShowOfferVipDialog(PREMIUM_PURCHASE_TYPE::VIP, Places::Window);
}

Dialog* FerrowindDialogsContainer::ShowOfferDialogVipSale() {
    return ShowOfferVipDialog(PREMIUM_PURCHASE_TYPE::SALE_VIP_PACK, Places::Window);
}

Dialog* FerrowindDialogsContainer::ShowNoInterDialog() {
    return Open(_offerNoInterDialog);
}

}  // namespace ferrowind
