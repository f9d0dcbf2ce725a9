/*
 * Runs the shop's pack cards, which share one start-up path through three base classes. A lasting
 * card first lets its subclass choose the edition, then passes that type to its purchase button,
 * hides the button if the pack is owned, and only then runs the base `Start`, which looks up the
 * configured variant and wires the clicks. A tap on the card presses the buy button, and the pack
 * is acquired when that button reports a purchase. Later purchases reach lasting cards through a
 * broadcast, upon which they check ownership again.
 */
#include "progression/shop/PackCards.h"

#include "core/bus/Messenger.h"
#include "engine/render/Image.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"
#include "progression/shop/NoAdsEditions.h"
#include "progression/shop/PremiumDialog.h"
#include "progression/shop/PremiumPurchaseUtils.h"

namespace ferrowind {
namespace {

// Lists the concrete cards; the base classes that they share are left out.
const ComponentTypes<VipPackDialog, DronePackDialog, CostumesPackDialog, NoAdsPackDialog, NoRewardsPackDialog,
                     TicketPackDialog>
    kTypes;

using enum PREMIUM_PURCHASE_TYPE;

constexpr float kEdgeOnDegrees = 90;
constexpr float kHalfFlipSeconds = 0.2f;

}  // namespace

void PremiumMiniDialog::Describe(Fields& fields) {
    fields.Required("_premiumPurchaseType", _premiumPurchaseType);
    fields.Required("_buyButton", _buyButton);
    fields.Required("_btnBigSegment", _btnBigSegment);
    fields.Required("_firstDialog", _firstDialog);
    fields.Required("_secondViewDialog", _secondViewDialog);
}

void PremiumMiniDialog::RotateDialog() {
    // At 90 degrees the card is edge-on, so the faces change places unseen before it turns back.
    // The whole flip takes 0.4 s.
    Tweens::Turn(GetNode(), kEdgeOnDegrees, kHalfFlipSeconds).OnComplete([this] {
        isViewDialog = !isViewDialog;
        ShowFace();
        Tweens::Turn(GetNode(), 0, kHalfFlipSeconds);
    });
}

void PremiumMiniDialog::RefreshPurchaseData() {
    // `Purchase` is a looked-up copy of the choice, so a later `SetPremiumPurchaseType` has no
    // effect on what is acquired until this runs again.
    Purchase = _premiumPurchaseSetup->GetTypeAfterRemoteConfig(_premiumPurchaseType);
    ShowFace();
}

void PremiumMiniDialog::PremButtonClick() {
    // Goes through the buy button instead of acquiring directly, so both ways of buying end in
    // `OnItemPurchased`.
    if (!PremiumPurchaseUtils::IsPurchased(Purchase.type)) _buyButton->PressButton();
}

void PremiumMiniDialog::Start() {
    // The type that the event carries is ignored. `Purchase.type` is read when the event fires, so
    // it is the variant current at that time.
    _buyButton->OnItemPurchased.Add(this, [this](PREMIUM_PURCHASE_TYPE) { PremiumDialog::Acquire(Purchase.type); });
    RefreshPurchaseData();
    _btnBigSegment->OnClick.Add(this, [this] { PremButtonClick(); });
}

void PremiumMiniDialog::ShowFace() {
    _firstDialog->SetActive(isViewDialog);
    _secondViewDialog->SetActive(!isViewDialog);
}

void LastingPackCard::Describe(Fields& fields) {
    PremiumMiniDialog::Describe(fields);
    fields.Required("_btnPurchase", _btnPurchase);
}

void LastingPackCard::ShowOwned() {
    _btnPurchase->GetNode().SetActive(false);
}

void LastingPackCard::OnCreate() {
    Messenger::AddListener(MessengerKeys::PREMIUM_PURCHASE_COMPLETED, this, [this] {
        if (IsOwned()) ShowOwned();
    });
}

void LastingPackCard::Start() {
    // Has to come first: the purchase button and the base `Start` both read the type that it sets.
    ChooseEdition();
    _btnPurchase->SetPremiumPurchaseType(GetPremiumPurchaseType());
    if (IsOwned()) ShowOwned();
    PremiumMiniDialog::Start();
}

void TwoEditionPackCard::Describe(Fields& fields) {
    LastingPackCard::Describe(fields);
    fields.Required("_icoNoAds", _icoNoAds);
    fields.Required("_icoTicket", _icoTicket);
    fields.Required("_icoInfoNoAds", _icoInfoNoAds);
    fields.Required("_icoInfoTickets", _icoInfoTickets);
    fields.Required("_txtInfoTicketsNoAds", _txtInfoTicketsNoAds);
}

void TwoEditionPackCard::ChooseEdition() {
    // Any setting but 1 keeps the type that the card was given in its scene.
    if (GameRemoteConfig::GetConfigValue(_setting) == 1) SetPremiumPurchaseType(_withTickets);
    const PREMIUM_PURCHASE_TYPE edition = PremiumPurchaseUtils::GetBasePack(GetPremiumPurchaseType());
    // The type may be a priced variant, so its base pack is compared. A pack that is neither
    // edition leaves the icons and the text untouched.
    if (edition != _plain && edition != _withTickets) return;

    const bool hasTickets = edition == _withTickets;
    _icoNoAds->SetActive(!hasTickets);
    _icoInfoNoAds->SetActive(!hasTickets);
    _icoTicket->SetActive(hasTickets);
    _icoInfoTickets->SetActive(hasTickets);
    _txtInfoTicketsNoAds->SetTerm(hasTickets ? "PREMIUM_DESCRIPTION_5_TICKETS" : "PREMIUM_DESCRIPTION_NO_ADS");
}

bool TwoEditionPackCard::IsOwned() const {
    return PremiumPurchaseUtils::IsPurchased(_plain);
}

VipPackDialog::VipPackDialog() : TwoEditionPackCard(VIP, VIP_TICKETS, RemoteConfigs::vip_pass_type) {}

DronePackDialog::DronePackDialog()
    : TwoEditionPackCard(GOLD_DRONES, GOLD_DRONES_TICKETS, RemoteConfigs::gold_drones_type) {}

CostumesPackDialog::CostumesPackDialog()
    : TwoEditionPackCard(SUIT_SUPER, SUIT_SUPER_TICKETS, RemoteConfigs::suit_super_type) {}

void NoAdsPackDialog::Describe(Fields& fields) {
    LastingPackCard::Describe(fields);
    fields.Required("_tickets", _tickets);
    fields.Required("_7day", _7day);
    fields.Required("_txtBonus", _txtBonus);
}

void NoAdsPackDialog::ChooseEdition() {
    const auto& edition = NoAdsEdition::OnCard(GameRemoteConfig::GetConfigValue(RemoteConfigs::no_ads_type));
    SetPremiumPurchaseType(edition.pack);
    _tickets->SetActive(edition.hasTickets);
    _7day->SetActive(edition.lastsAWeek);
    _txtBonus->SetTerm(edition.cardTerm);
}

bool NoAdsPackDialog::IsOwned() const {
    return PremiumPurchaseUtils::IsPurchased(NO_ADS) || PremiumPurchaseUtils::GetSkippedRewardsTime() != 0;
}

void NoAdsPackDialog::ShowOwned() {
    LastingPackCard::ShowOwned();
    // `PremButtonClick` refuses only a pack recorded as purchased, whereas this card can also
    // count as owned through ad-free time alone, so the tap on the whole card is switched off too.
    _btnBigSegment->SetInteractable(false);
}

void NoRewardsPackDialog::Describe(Fields& fields) {
    PremiumMiniDialog::Describe(fields);
    fields.Required("_iconSprite", _iconSprite);
    fields.Required("_sprite7Day", _sprite7Day);
    fields.Required("_spriteInfinity", _spriteInfinity);
}

void NoRewardsPackDialog::Start() {
    if (GameRemoteConfig::GetConfigValue(RemoteConfigs::In_app_no_rewards_type) == 0) GetNode().Destroy();
    // The picture follows the card's own type, not the variant that the base `Start` looks up
    // next.
    _iconSprite->SetSprite(GetPremiumPurchaseType() == SKIP_ADS_7DAY ? _sprite7Day : _spriteInfinity);
    PremiumMiniDialog::Start();
}

}  // namespace ferrowind
