/*
 * Opens the premium and offer popups, and reports some of them to analytics together with the
 * place they were opened from. The three offer shortcuts all go through `ShowOfferVipDialog` with
 * the window as their place, so a change there reaches all three. The prize and no-inter dialogs
 * send no event here.
 */
#include "core/analytics/AnalyticsUtils.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Scene.h"
#include "progression/shop/OfferDialogs.h"
#include "progression/shop/PremiumDialog.h"
#include "progression/shop/PremiumPrizeDialog.h"
#include "ui/hub/FerrowindDialogsContainer.h"

namespace ferrowind {
namespace {

/// The plain VIP pass has no event of its own, and is reported under a blank name.
std::string_view OfferEventName(PREMIUM_PURCHASE_TYPE type) {
    if (type == PREMIUM_PURCHASE_TYPE::START_PACK) return FirebaseEvents::OfferWelcomePackShow;
    return type == PREMIUM_PURCHASE_TYPE::SALE_VIP_PACK ? FirebaseEvents::OfferSpecialOfferShow : " ";
}

}  // namespace

Dialog* FerrowindDialogsContainer::ShowPremiumDialog(std::string_view place, PREMIUM_DIALOG_TYPE type) {
    auto* dialog = Open<PremiumDialog>(_premiumDialogInCanvas);
    dialog->ActivPremiumDialog(type, true);
    SendFirebaseEvent(FirebaseEvents::UiPremshopShow, place);
    return dialog;
}

Dialog* FerrowindDialogsContainer::ShowPremiumPrizeDialog(PREMIUM_PURCHASE_TYPE type) {
    auto* dialog = Open<PremiumPrizeDialog>(_premiumPrizeDialog);
    dialog->UpdateViewDialog(type);
    return dialog;
}

Dialog* FerrowindDialogsContainer::ShowOfferVipDialog(PREMIUM_PURCHASE_TYPE type, std::string_view place) {
    // The parent moves to the upper canvas only if the tagged node exists and has a `Canvas`;
    // otherwise the current one stays. It is a member, so the change outlasts this call.
    if (Node* upper = Scene::FindByTag("CanvasUpperAll"); upper && upper->Get<Canvas>()) _parentRectTransform = upper;
    // The start pack is reported twice: as this game event, and below as a Firebase event like the
    // other offers.
    if (type == PREMIUM_PURCHASE_TYPE::START_PACK) {
        AnalyticsUtils::SendGameEvent(AnalyticsUtils::EVENT_TYPE::SHOW_START_PACK_DIALOG);
    }
    auto* dialog = Open<OfferVIPDialog>(_offerVipDialog);
    dialog->UpdateViewDialog(type);
    SendFirebaseEvent(OfferEventName(type), place);
    return dialog;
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
