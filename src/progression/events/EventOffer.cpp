/*
 * Offers one special pack through two views: a HUD button that opens a dialog, and the dialog that
 * buys it. Neither tells the other about the purchase; both read the purchased mark of
 * PremiumPurchaseUtils, the button when the purchase message arrives and the dialog once a second.
 * Each notes the running event in its own Start and uses it for the time left.
 */
#include "progression/events/EventOffer.h"

#include "core/audio/PlaySound.h"
#include "core/bus/Messenger.h"
#include "engine/base/Log.h"
#include "engine/ui/Label.h"
#include "progression/events/EventSchedule.h"
#include "progression/shop/AcquirePack.h"
#include "progression/shop/PremiumPurchaseUtils.h"
#include "state/wallet/GameUtils.h"
#include "ui/flights/FlyReward.h"
#include "ui/hub/FerrowindDialogsContainer.h"

namespace ferrowind {
namespace {

const ComponentTypes<btnOfferEventsProduct, SpecialOfferEventProductDiallog> kTypes;

constexpr int kChestIcons = 3;
constexpr int kDiamondIcons = 10;
constexpr float kIconScale = 0.5f;

// EventSchedule takes this mark away when it closes an event, so the offer can be made again in
// the next one.
bool IsOfferTaken() {
    return PremiumPurchaseUtils::IsPurchased(PREMIUM_PURCHASE_TYPE::SPECIAL_OFFER);
}

void FlyToPortrait(REWARD_TYPE reward, int icons) {
    FlyReward({.animType = AnimationType::SmallCircle, .objectName = reward, .amount = icons, .resizer = kIconScale},
              {.target = "CharacterPanel", .pulse = false});
}

}  // namespace

void btnOfferEventsProduct::Describe(Fields& fields) {
    fields.Required("_btnOffer", _btnOffer);
    fields.Required("_txtOfferTime", _txtOfferTime);
}

void btnOfferEventsProduct::OnEnable() {
    Messenger::AddListener(MessengerKeys::PREMIUM_PURCHASE_COMPLETED, WhileEnabled(),
                           [this] { RecheckVisibilityBtn(); });
}

void btnOfferEventsProduct::Start() {
    InitializeEventType();
    RecheckVisibilityBtn();
    // Destroying the node above does not leave this method, so the return keeps the tap handler
    // and the countdown from being set up without an event.
    if (_event == GAME_EVENT_TYPE::NONE) return;
    _btnOffer->OnClick.Add(this, [this] { OpenEventProductOffer(); });
    Every(0, 1, [this] { _txtOfferTime->SetText(EventSchedule::TimeLeftText(_event)); });
}

void btnOfferEventsProduct::InitializeEventType() {
    _event = GameUtils::GetCurrentActiveEvent();
}

void btnOfferEventsProduct::RecheckVisibilityBtn() {
    Log::Info("RecheckVisibilityBtn ");
    // Asks for the running event afresh instead of using _event, so a purchase message that comes
    // after the event has ended removes the button as well.
    if (GameUtils::GetCurrentActiveEvent() == GAME_EVENT_TYPE::NONE || IsOfferTaken()) GetNode().Destroy();
}

void btnOfferEventsProduct::OpenEventProductOffer() const {
    PlaySound::CommonClick();
    // Without a hub in the scene a tap only makes its click.
    if (const auto hub = FerrowindDialogsContainer::InScene()) hub->ShowDialogOfferEventsProduct();
}

void SpecialOfferEventProductDiallog::Describe(Fields& fields) {
    Dialog::Describe(fields);
    fields.Required("_buyButton", _buyButton);
    fields.Required("_txtTimeLeft", _txtTimeLeft);
    fields.Required("_productOcean", _productOcean);
    fields.Required("_productAsteroid", _productAsteroid);
}

void SpecialOfferEventProductDiallog::Start() {
    Dialog::Start();
    _eventType = GameUtils::GetCurrentActiveEvent();
    // With an event running, at most one of the two products is shown. Without one, both nodes
    // keep the state they already had.
    if (_eventType != GAME_EVENT_TYPE::NONE) {
        _productOcean->SetActive(_eventType == GAME_EVENT_TYPE::OCEAN);
        _productAsteroid->SetActive(_eventType == GAME_EVENT_TYPE::ASTEROID);
    }
    _buyButton->OnClick.Add(this, [this] { Acquire(); });
    Every(0, 1, [this] { RecheckTimer(); });
    Every(0, 1, [this] { CloseWindowAfterPurchasing(); });
}

void SpecialOfferEventProductDiallog::Acquire() {
    // The dialog stays for up to a second more, in which a second tap must not pay again.
    _buyButton->SetInteractable(false);
    // No result is read here; the purchased mark tells CloseWindowAfterPurchasing when the pack
    // has been taken.
    AcquirePack(PREMIUM_PURCHASE_TYPE::SPECIAL_OFFER);
}

void SpecialOfferEventProductDiallog::RecheckTimer() {
    _txtTimeLeft->SetText(EventSchedule::TimeLeftText(_eventType));
}

// Polled every second. While the mark is missing it does nothing; once it is set, 3 chest icons
// and 10 diamond icons take off and the dialog hides.
void SpecialOfferEventProductDiallog::CloseWindowAfterPurchasing() {
    if (!IsOfferTaken()) return;
    FlyToPortrait(REWARD_TYPE::UNIQUE_CHEST, kChestIcons);
    FlyToPortrait(REWARD_TYPE::DIAMOND, kDiamondIcons);
    Hide();
}

}  // namespace ferrowind
