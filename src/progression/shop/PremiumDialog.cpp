/*
 * Runs the shop window and its buttons. A button with a type finds the shop in the scene and hands
 * it that type, which PressPremiumButton turns into a panel switch, a card flip, a purchase of
 * credits or the free diamonds. A button without a type raises OnItemPurchased with its pack and
 * leaves the rest to whoever listens. Credits are paid for here with diamonds, while a pack given
 * to Acquire goes through AcquirePack, whose callback closes the shop.
 */
#include "progression/shop/PremiumDialog.h"

#include "core/analytics/AnalyticsUtils.h"
#include "core/audio/PlaySound.h"
#include "core/bus/Messenger.h"
#include "core/config/Constants.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"
#include "progression/shop/AcquirePack.h"
#include "progression/shop/PackCards.h"
#include "progression/shop/PremiumPurchaseUtils.h"
#include "state/balance/GameBalance.h"
#include "state/wallet/GameUtils.h"
#include "ui/flights/FlyReward.h"
#include "ui/hub/FerrowindDialogsContainer.h"

namespace ferrowind {
namespace {

const ComponentTypes<PremiumDialog, PremiumDialogButtons, MoneyPackDialog, EnergyPackDialog> kTypes;

/// Beyond the top, so that the list springs into place.
constexpr float kOpeningScrollPosition = 1.5f;
// Used both for the sum credited and for the flight, so that the two agree.
constexpr int kFreeDiamonds = 5;

// Pays the gift if the wait is over, and otherwise does nothing, so a press that comes too early
// is harmless whatever the button shows.
void TakeFreeDiamonds() {
    // Read once, so that the time tested is also the time stored.
    const Ticks now = Clock::UtcNow();
    const Ticks sinceTaken = SaturatingSubtract(now, PremiumPurchaseUtils::GetTimeTakeDiamond());
    if (sinceTaken < Constants::TimeTakeFreeFiveDiamond) return;

    AnalyticsUtils::SendGameEvent(AnalyticsUtils::EVENT_TYPE::TAKE_FREE_5_DIAMONDS);
    GameUtils::AppendDiamond(kFreeDiamonds, true);
    Messenger::Broadcast(MessengerKeys::NOTIFICATION_FREE_DIAMOND_OFF);
    Messenger::Broadcast(MessengerKeys::NOTIFICATION_FIRST_BUY_CHEST_ON);
    FlyReward({.objectName = REWARD_TYPE::DIAMOND, .amount = kFreeDiamonds}, {.sound = "click_bonus"});
    // The next wait runs from this taking and not from when the gift fell due, so days missed do
    // not add up to several gifts.
    PremiumPurchaseUtils::SetTimeTakeDiamond(now);
    AnalyticsUtils::SendEvent(FirebaseEvents::DailyDiamondsCollect);
}

}  // namespace

void PremiumDialog::Acquire(PREMIUM_PURCHASE_TYPE pack) {
    AcquirePack(pack, [] {
        // The shop is looked up when the callback runs and not captured beforehand, because it may
        // have been closed by then.
        if (auto* shop = Scene::Find<PremiumDialog>()) shop->PremiumPurchased();
    });
}

void PremiumDialog::Describe(Fields& fields) {
    Dialog::Describe(fields);
    fields.Required("_homeScreen", _homeScreen);
    fields.Required("_moneyPackDialog", _moneyPackDialog);
    fields.Required("_homeTab", _homeTab);
    fields.Required("_moneyTab", _moneyTab);
    fields.Required("_scrollRect", _scrollRect);
    fields.Required("_vipDialog", _vipDialog);
    fields.Required("_dronDialog", _dronDialog);
    fields.Required("_noAdsDialog", _noAdsDialog);
    fields.Required("_costumeDialog", _costumeDialog);
    fields.Required("_ticketPackDialog1", _ticketPackDialog1);
    fields.Required("_ticketPackDialog2", _ticketPackDialog2);
    fields.Required("_ticketPackDialog3", _ticketPackDialog3);
    fields.Required("_ticketPackDialog4", _ticketPackDialog4);
}

// With true, NONE means the home screen and MONEY_DIALOG the money panel; false swaps them.
// ENERGY_DIALOG only switches the home screen, and leaves the money panel, the tabs and the scroll
// position as they were.
void PremiumDialog::ActivPremiumDialog(PREMIUM_DIALOG_TYPE type, bool isStateDialog) {
    switch (type) {
        case PREMIUM_DIALOG_TYPE::NONE: return ShowPanel(isStateDialog);
        case PREMIUM_DIALOG_TYPE::MONEY_DIALOG: return ShowPanel(!isStateDialog);
        case PREMIUM_DIALOG_TYPE::ENERGY_DIALOG: return _homeScreen->SetActive(!isStateDialog);
        default: return;
    }
}

// Does the work of a button by its type. Types without a case, such as CLOSE_BUTTON or
// OPEN_VIP_PACK, do nothing here.
void PremiumDialog::PressPremiumButton(PREMIUM_BUTTON_TYPE button) {
    using enum PREMIUM_BUTTON_TYPE;
    using Pack = PREMIUM_PURCHASE_TYPE;
    using Panel = PREMIUM_DIALOG_TYPE;
    switch (button) {
        case BACK_TO_HOME_SCREEN_BUTTON: return ActivPremiumDialog(Panel::NONE, true);
        case OPEN_MONEY_PACK:
            ActivPremiumDialog(Panel::MONEY_DIALOG, true);
            return AnalyticsUtils::SendEvent(FirebaseEvents::ShopMoneyDetails);
        case OPEN_ENERGY_PACK: return ActivPremiumDialog(Panel::ENERGY_DIALOG, true);
        case BUTTON_BUY_CREDITS_SMALL: return BuyCredits(Pack::CREDITS_SMALL);
        case BUTTON_BUY_CREDITS_MEDIUM: return BuyCredits(Pack::CREDITS_MEDIUM);
        case BUTTON_BUY_CREDITS_BIG: return BuyCredits(Pack::CREDITS_BIG);
        case BUTTON_BUY_CREDITS_LARGE: return BuyCredits(Pack::CREDITS_LARGE);
        case BUTTON_INFO_VIP: return ShowDetails(Panel::VIP_DIALOG, "VIP");
        case BUTTON_INFO_DRON: return ShowDetails(Panel::DRONE_DIALOG, "GOLD_DRONES");
        case BUTTON_INFO_COSTUME: return ShowDetails(Panel::COSTUME_DIALOG, "SUIT_SUPER");
        case BUTTON_INFO_NO_ADS: return ShowDetails(Panel::NO_ADS_DIALOG, "NO_ADS");
        // The ticket cards pass no item, so they flip without an analytics event.
        case BUTTON_INFO_PACK_1: return ShowDetails(Panel::TICKETS_DIALOG_1);
        case BUTTON_INFO_PACK_2: return ShowDetails(Panel::TICKETS_DIALOG_2);
        case BUTTON_INFO_PACK_3: return ShowDetails(Panel::TICKETS_DIALOG_3);
        case BUTTON_INFO_PACK_4: return ShowDetails(Panel::TICKETS_DIALOG_4);
        case BUTTON_TAKE_FREE_DIAMOND: return TakeFreeDiamonds();
        default: return;
    }
}

void PremiumDialog::RotateDialog(PREMIUM_DIALOG_TYPE type) {
    using enum PREMIUM_DIALOG_TYPE;
    switch (type) {
        case VIP_DIALOG: return _vipDialog->RotateDialog();
        case DRONE_DIALOG: return _dronDialog->RotateDialog();
        case COSTUME_DIALOG: return _costumeDialog->RotateDialog();
        case NO_ADS_DIALOG: return _noAdsDialog->RotateDialog();
        case TICKETS_DIALOG_1: return _ticketPackDialog1->RotateDialog();
        case TICKETS_DIALOG_2: return _ticketPackDialog2->RotateDialog();
        case TICKETS_DIALOG_3: return _ticketPackDialog3->RotateDialog();
        case TICKETS_DIALOG_4: return _ticketPackDialog4->RotateDialog();
        default: return;
    }
}

void PremiumDialog::Start() {
    Dialog::Start();
    Messenger::Broadcast(MessengerKeys::POINTER_FORCE_CLOSE_WITHOUT_TUTOR);
    PlaySound::TutorShow();
    AnalyticsUtils::SendGameEvent(AnalyticsUtils::EVENT_TYPE::PREMSHOP_OPEN);
    // Set once, at the start; later panel switches scroll to the start instead.
    _scrollRect->SetNormalizedPosition(kOpeningScrollPosition);
}

// The only place that switches home and money together. Exactly one of the two is active
// afterwards, and its tab is turned on here so that the tabs also agree when a button, not a tab,
// made the switch.
void PremiumDialog::ShowPanel(bool home) {
    _homeScreen->SetActive(home);
    _moneyPackDialog->GetNode().SetActive(!home);
    (home ? _homeTab : _moneyTab)->SetOn(true);
    // Both panels are served by this one scroll view, so without this a panel would open at the
    // offset where the other was left.
    _scrollRect->ScrollToStart();
}

// The sound and the flip come with every call; only the report depends on the item. Since the card
// is flipped and not set to a side, a second press turns it back, yet is reported again.
void PremiumDialog::ShowDetails(PREMIUM_DIALOG_TYPE card, std::string_view item) {
    PlaySound::TutorShow();
    RotateDialog(card);
    if (!item.empty()) AnalyticsUtils::SendEvent(FirebaseEvents::ShopItemDetails, {{EventParameters::ItemId, item}});
}

// Trades diamonds for credits. If the diamonds cannot be spent, it returns with nothing granted,
// reported or closed.
void PremiumDialog::BuyCredits(PREMIUM_PURCHASE_TYPE pack) {
    // Kept whole for the report: a price of 40 is sent as "40", where std::to_string of the double
    // would give "40.000000".
    const std::int64_t price = GameBalance::GetPremiumPriceValue(pack);
    const auto diamonds = static_cast<double>(price);
    // Both calls must succeed, and the spending comes before the credit below, so that money is
    // never added for diamonds that were not taken.
    if (!GameUtils::CanSpend(MONEY_TYPE::DIAMOND, diamonds) || !GameUtils::TrySpend(MONEY_TYPE::DIAMOND, diamonds))
        return;

    GameUtils::AppendMoney(GameBalance::GetPremiumPurchaseValue(pack), true);
    // The money is already in the wallet by now; this dialog only shows the pack.
    FerrowindDialogsContainer::InScene()->ShowPremiumPrizeDialog(pack);
    AnalyticsUtils::SendEvent("shop_item_buy_complete", {{EventParameters::PriceType, "hard"},
                                                         {EventParameters::Price, std::to_string(price)},
                                                         {EventParameters::ItemId, pack},
                                                         {EventParameters::Placement, Places::Shop}});
    // Reached only after a purchase, so a player who is short of diamonds stays in the shop.
    Hide();
}

void PremiumDialogButtons::Describe(Fields& fields) {
    // Both are optional because a button needs just one of them: a type for the shop to act on, or
    // a pack to offer.
    fields.Optional("_buttonType", _buttonType);
    fields.Optional("_premiumPurchaseType", _premiumPurchaseType);
    fields.Required("_currentButton", _currentButton);
}

void PremiumDialogButtons::PressButton() {
    PlaySound::CommonClick();
    // The listener gets the pack held at the moment of the press, so a later
    // SetPremiumPurchaseType takes effect without subscribing again.
    if (_buttonType == PREMIUM_BUTTON_TYPE::NONE) return OnItemPurchased(_premiumPurchaseType);
    // Without a shop in the scene the press makes its sound and does nothing more.
    if (auto* shop = Scene::Find<PremiumDialog>()) shop->PressPremiumButton(_buttonType);
}

// A button already hidden for an owned pack stays hidden when it is given one that is not owned;
// the caller must activate it again.
void PremiumDialogButtons::SetPremiumPurchaseType(PREMIUM_PURCHASE_TYPE type) {
    _premiumPurchaseType = type;
    Recheck();
}

void PremiumDialogButtons::Recheck() {
    // A button without a pack stays visible, since NONE never counts as purchased.
    if (PremiumPurchaseUtils::IsPurchased(_premiumPurchaseType)) GetNode().SetActive(false);
}

void PremiumDialogButtons::Start() {
    // The pack may have come from the described fields and not from the setter, so ownership is
    // checked here as well.
    Recheck();
    _currentButton->OnClick.Add(this, [this] { PressButton(); });
}

}  // namespace ferrowind
