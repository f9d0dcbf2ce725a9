/*
 * Runs the two timed premium offers of the location HUD, the start pack and the sale. An offer's
 * state is worked out on demand from its opening time and its length in seconds, so no flag for a
 * running offer has to be kept in step. The timers decide nothing themselves: when one finishes,
 * it has the buttons worked out afresh.
 */
#include <utility>

#include "core/Context.h"
#include "core/ads/AdsHelper.h"
#include "core/analytics/AnalyticsVocabulary.h"
#include "core/config/Constants.h"
#include "core/save/DataHelper.h"
#include "engine/ui/Button.h"
#include "locations/hud/LocationCanvasController.h"
#include "progression/shop/PremiumPurchaseUtils.h"
#include "state/balance/GameBalance.h"
#include "ui/hub/FerrowindDialogsContainer.h"
#include "ui/timers/CountdownTimer.h"

namespace ferrowind {
namespace {

using enum PREMIUM_PURCHASE_TYPE;

/// 0 for an offer that is not open.
Ticks OpenedAt(PREMIUM_PURCHASE_TYPE pack) {
    return pack == START_PACK ? PremiumPurchaseUtils::GetTimeStartVipPack()
                              : PremiumPurchaseUtils::GetTimeSaleVipPack();
}

// Means something only for an opened offer, so callers first test `OpenedAt` against 0. Past the
// end it goes negative: a 3600-second offer opened 4000 seconds ago gives -400.
std::int64_t SecondsLeft(PREMIUM_PURCHASE_TYPE pack) {
    return GameBalance::GetTimeViewPremiumOffer(pack) - Clock::SecondsSince(OpenedAt(pack));
}

bool IsRunning(PREMIUM_PURCHASE_TYPE pack) {
    return OpenedAt(pack) != 0 && SecondsLeft(pack) >= 1;
}

/// The offer's dialog opens by itself once in a saved game, which `shownKey` remembers.
void UpdateOffer(PREMIUM_PURCHASE_TYPE pack, std::string_view shownKey, Button& button) {
    const bool isOffered = IsRunning(pack) && !PremiumPurchaseUtils::IsPurchased(pack);
    button.GetNode().SetActive(isOffered);
    if (!isOffered || Context::DataHelper->GetLong(shownKey) != 0) return;
    // Noted before the dialog opens, so a refresh set off by the opening cannot open it twice.
    Context::DataHelper->SetLong(shownKey, 1);
    FerrowindDialogsContainer::InScene()->ShowOfferVipDialog(pack, Places::Window);
}

}  // namespace

void LocationCanvasController::UpdateTextTimerOffer() {
    if (OpenedAt(SALE_VIP_PACK) == 0 && OpenedAt(START_PACK) != 0 && SecondsLeft(START_PACK) < 0) {
        // Its broadcast comes back here, and starts the sale's timer.
        PremiumPurchaseUtils::SetTimeSaleVipPack();
        // The nested call has done the timers' work, and going on would only repeat it.
        return;
    }
    StartOfferTimer(START_PACK, *_textTimerStartVip);
    StartOfferTimer(SALE_VIP_PACK, *_textTimerSaleVip);
}

void LocationCanvasController::UpdateButtonViewOffer() {
    UpdateOffer(START_PACK, Constants::STR_SHOW_OFFER_DIALOG_START, *_btnBuyOfferStartVip);
    UpdateOffer(SALE_VIP_PACK, Constants::STR_SHOW_OFFER_DIALOG_SALE, *_btnBuyOfferSaleVip);
}

void LocationCanvasController::ShowOfferBanner() {
    // The exchange clears the request as it reads it, so one request opens one dialog.
    if (!Context::AdsHelper || !std::exchange(Context::AdsHelper->ShowOfferBanner, false)) return;
    const PREMIUM_PURCHASE_TYPE pack = IsRunning(SALE_VIP_PACK) ? SALE_VIP_PACK : VIP;
    FerrowindDialogsContainer::InScene()->ShowOfferVipDialog(pack, Places::Window);
}

void LocationCanvasController::StartOfferTimer(PREMIUM_PURCHASE_TYPE pack, CountdownTimer& timer) {
    if (!IsRunning(pack)) return;
    // This can run again for the same timer; removing first keeps it to a single handler.
    timer.OnCountdownFinish.Remove(this);
    timer.OnCountdownFinish.Add(this, [this] { UpdateButtonViewOffer(); });
    timer.StartCountdown(OpenedAt(pack), GameBalance::GetTimeViewPremiumOffer(pack) * kTicksPerSecond, false);
}

}  // namespace ferrowind
