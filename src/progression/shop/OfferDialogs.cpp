/*
 * Fills in two offer dialogs from remote settings and hands the chosen pack to `AcquirePack` when
 * the buy button is clicked. For the VIP dialog, `UpdateViewDialog` stores the offer's type and
 * wires the button, and `Start` then uses that type to set the timer, so the type has to be set
 * before `Start` or the timer updated again afterwards. The no-ads dialog needs no such call: it
 * picks its edition in `Start` and then polls for the purchase to hide its button.
 */
#include "progression/shop/OfferDialogs.h"

#include "core/config/GameRemoteConfig.h"
#include "engine/ui/Label.h"
#include "progression/shop/AcquirePack.h"
#include "progression/shop/NoAdsEditions.h"
#include "progression/shop/PackTexts.h"
#include "progression/shop/PremiumPurchaseUtils.h"
#include "state/balance/GameBalance.h"
#include "ui/timers/CountdownTimer.h"

namespace ferrowind {
namespace {

const ComponentTypes<OfferVIPDialog, OfferNoInterDialog> kTypes;

using enum PREMIUM_PURCHASE_TYPE;

// These amounts are only shown. What is granted stands in the `START_PACK` row of
// `kOneTimeContents` in PackGrants.cpp, so the two have to change together.
constexpr double kStartPackDiamonds = 50;
constexpr double kStartPackMoney = 1'200'000;
constexpr int kStartPackChests = 5;
constexpr std::string_view kYellowCostumeTerm = "COSTUME_NAME_2";
/// The value of `welcome_offer_price_type` that presents the start pack's variant.
constexpr int kStartPackVariantSetting = 3;

constexpr float kFirstPurchaseCheck = 0.2f;
constexpr float kPurchaseCheckInterval = 0.5f;

// A start of 0 means that the offer has not begun, and the timer is left alone. The balance gives
// the length in seconds, which is scaled to ticks to match `start`.
void CountDown(CountdownTimer& timer, PREMIUM_PURCHASE_TYPE offer, Ticks start) {
    if (start != 0) timer.StartCountdown(start, GameBalance::GetTimeViewPremiumOffer(offer) * kTicksPerSecond);
}

}  // namespace

void OfferVIPDialog::Describe(Fields& fields) {
    Dialog::Describe(fields);
    fields.Required("_buyButton", _buyButton);
    fields.Required("_startPackObject", _startPackObject);
    fields.Required("objNoAdsIcon7Day", objNoAdsIcon7Day);
    fields.Required("_txt7DayNoAds", _txt7DayNoAds);
    fields.Required("_txtSuitRewardsDescription", _txtSuitRewardsDescription);
    fields.Required("_startOfferDescription1", _startOfferDescription1);
    fields.Required("_startOfferDescription2", _startOfferDescription2);
    fields.Required("_startOfferDescription3", _startOfferDescription3);
    fields.Required("_startOfferDescription4", _startOfferDescription4);
    fields.Required("_timerTextStartPack", _timerTextStartPack);
    fields.Required("_vipPackObject", _vipPackObject);
    fields.Required("objVipTickets", objVipTickets);
    fields.Required("objVipNoAds", objVipNoAds);
    fields.Required("_saleObject", _saleObject);
    fields.Required("_iconSpecialOffer", _iconSpecialOffer);
    fields.Required("_timerTextVipPack", _timerTextVipPack);
}

void OfferVIPDialog::UpdateViewDialog(PREMIUM_PURCHASE_TYPE type) {
    _premiumPurchaseType = type;
    // The texts are set for every type, but `ShowStartPack` alone makes the start pack's part
    // visible.
    DescribeStartPack();
    if (type == START_PACK) ShowStartPack();
    if (type == VIP || type == SALE_VIP_PACK) ShowVip();
}

void OfferVIPDialog::UpdateTimerPack() {
    switch (_premiumPurchaseType) {
        // The regular pass has no deadline, so its timer is hidden rather than started.
        case VIP: return _timerTextVipPack->GetNode().SetActive(false);
        case SALE_VIP_PACK:
            return CountDown(*_timerTextVipPack, SALE_VIP_PACK, PremiumPurchaseUtils::GetTimeSaleVipPack());
        case START_PACK:
            return CountDown(*_timerTextStartPack, START_PACK, PremiumPurchaseUtils::GetTimeStartVipPack());
        default: return;
    }
}

void OfferVIPDialog::Start() {
    Dialog::Start();
    UpdateTimerPack();
}

void OfferVIPDialog::DescribeStartPack() {
    _startOfferDescription1->Bind([] { return PackTexts::Diamonds(kStartPackDiamonds); });
    _startOfferDescription2->Bind([] { return PackTexts::Money(kStartPackMoney); });
    _startOfferDescription3->Bind(
        [] { return fmt::format("{} {}", kStartPackChests, Localization::Translate("CHEST_UNIQUE_IN_OFFER")); });
    _startOfferDescription4->SetTerm(kYellowCostumeTerm);
}

void OfferVIPDialog::ShowStartPack() {
    _startPackObject->SetActive(true);
    _txtSuitRewardsDescription->SetTerm(kYellowCostumeTerm);
    objNoAdsIcon7Day->SetActive(false);
    const auto setting = GameRemoteConfig::GetConfigValue(RemoteConfigs::welcome_offer_price_type);
    // The setting changes only the pack that the button acquires. `_premiumPurchaseType` stays
    // `START_PACK`, which is the case that `UpdateTimerPack` looks for.
    Offer(setting == kStartPackVariantSetting ? START_PACK_P50 : START_PACK);
}

void OfferVIPDialog::ShowVip() {
    const bool hasTickets = GameRemoteConfig::GetConfigValue(RemoteConfigs::vip_pass_type) == 1;
    _vipPackObject->SetActive(true);
    objVipTickets->SetActive(hasTickets);
    objVipNoAds->SetActive(!hasTickets);
    _txt7DayNoAds->SetActive(hasTickets);
    // The sale keeps its badge and icon as the template has them, and acquires `SALE_VIP_PACK`
    // with or without tickets: the grant reads `vip_pass_type` itself to tell the two apart.
    if (_premiumPurchaseType == SALE_VIP_PACK) return Offer(SALE_VIP_PACK);

    _saleObject->SetActive(false);
    _iconSpecialOffer->SetActive(false);
    Offer(hasTickets ? VIP_TICKETS : VIP);
}

void OfferVIPDialog::Offer(PREMIUM_PURCHASE_TYPE pack) {
    _buyButton->OnClick.Add(this, [pack] { AcquirePack(pack); });
}

void OfferNoInterDialog::Describe(Fields& fields) {
    Dialog::Describe(fields);
    fields.Required("_buyButton", _buyButton);
    fields.Required("_txtBonus", _txtBonus);
    fields.Required("_tickets", _tickets);
    fields.Required("_7day", _7day);
}

void OfferNoInterDialog::Start() {
    // The edition is settled before the button is wired, though the handler reads
    // `_premiumPurchaseType` only when clicked.
    SetupNoRewardsPurchasingType();
    _buyButton->OnClick.Add(this, [this] { AcquirePack(_premiumPurchaseType); });
    // The first check comes after 0.2 s and the others every 0.5 s, so a purchase is noticed
    // within about half a second wherever it was made.
    Every(kFirstPurchaseCheck, kPurchaseCheckInterval, [this] { CheckAndCloseDialogAfterPurchasing(); });
    Dialog::Start();
}

void OfferNoInterDialog::SetupNoRewardsPurchasingType() {
    const auto& edition = NoAdsEdition::OnOffer(GameRemoteConfig::GetConfigValue(RemoteConfigs::no_ads_type));
    _premiumPurchaseType = edition.pack;
    _tickets->SetActive(edition.hasTickets);
    _7day->SetActive(edition.lastsAWeek);
    _txtBonus->SetTerm(edition.offerTerm);
}

void OfferNoInterDialog::CheckAndCloseDialogAfterPurchasing() {
    // `NO_ADS` is the record to ask for because a new purchase of `NO_ADS_INFINITY_TICKETS` sets
    // it too.
    if (PremiumPurchaseUtils::IsPurchased(NO_ADS)) _buyButton->GetNode().SetActive(false);
}

}  // namespace ferrowind
