/*
 * Sets up one entry of the shop according to the pack type in its fields. Start chooses between
 * three paths: credits priced in diamonds, the free diamonds with their wait, or a pack from the
 * setup that is bought through PremiumDialog. The first two show through ShowAvailable whether the
 * entry can be used, which swaps the sprite and blocks no click. A type that fits none of the
 * paths leaves the entry as the scene made it.
 */
#include "progression/shop/PremiumSegment.h"

#include "core/bus/Messenger.h"
#include "engine/render/Image.h"
#include "engine/ui/Label.h"
#include "progression/shop/PackTexts.h"
#include "progression/shop/PremiumDialog.h"
#include "progression/shop/PremiumPurchaseUtils.h"
#include "state/balance/GameBalance.h"
#include "state/wallet/GameUtils.h"

namespace ferrowind {
namespace {

const ComponentTypes<PremiumSegment> kTypes;

constexpr float kTimerInterval = 1;

}  // namespace

void PremiumSegment::Describe(Fields& fields) {
    fields.Required("_premiumPurchaseType", _premiumPurchaseType);
    fields.Required("_buyButton", _buyButton);
    fields.Optional("_btnBigSegment", _btnBigSegment);
    fields.Required("_countPrize", _countPrize);
    fields.Required("_priceText", _priceText);
    fields.Required("_spriteButton", _spriteButton);
    fields.Required("_activateSprite", _activateSprite);
    fields.Required("_disactivateSprite", _disactivateSprite);
}

void PremiumSegment::Start() {
    using enum PREMIUM_PURCHASE_TYPE;
    // A local copy, so that the title's binding captures the value and not this component.
    const PREMIUM_PURCHASE_TYPE pack = _premiumPurchaseType;
    if (IsCreditsPack(pack) || IsDiamondPack(pack)) _countPrize->Bind([pack] { return PackTexts::Title(pack); });

    if (IsCreditsPack(pack)) return OfferCredits();
    // Stands before the test for diamond packs, so that this type gets the timer and not the
    // purchase dialog even if it counts as one of them.
    if (pack == FREDD_5_DIAMOND) return OfferFreeDiamonds();
    if (IsDiamondPack(pack) || pack == VIP || pack == NO_ADS || pack == GOLD_DRONES || pack == SUIT_SUPER) OfferPack();
}

void PremiumSegment::OfferCredits() {
    const std::int64_t price = GameBalance::GetPremiumPriceValue(_premiumPurchaseType);
    _priceText->SetText(std::to_string(price));
    // Captures the price by value because the listener runs long after this method has returned.
    // The price is therefore the one read at Start.
    const auto showAffordable = [this, price] {
        ShowAvailable(GameUtils::CanSpend(MONEY_TYPE::DIAMOND, static_cast<double>(price)));
    };
    // The listener only hears later changes, so the first state has to be set by hand.
    showAffordable();
    // The free diamonds arrive while the shop stays open.
    Messenger::AddListener(MessengerKeys::DIAMOND_CHANGE, this, showAffordable);
}

void PremiumSegment::OfferFreeDiamonds() {
    _countPrize->Bind(PackTexts::FreeDiamonds);
    // The repeating call first comes after a full interval; without this one the price text would
    // stay unset for a second.
    UpdateTextTimer();
    Every(kTimerInterval, kTimerInterval, [this] { UpdateTextTimer(); });
}

void PremiumSegment::OfferPack() {
    // Has to be filled before a click, since both handlers below read its type when they run.
    Purchase = _premiumPurchaseSetup->Get(_premiumPurchaseType);
    // The type that the button passes is ignored in favour of the one looked up here.
    _buyButton->OnItemPurchased.Add(this, [this](PREMIUM_PURCHASE_TYPE) {
        if (!PremiumPurchaseUtils::IsPurchased(Purchase.type)) PremiumDialog::Acquire(Purchase.type);
    });
    if (_btnBigSegment) _btnBigSegment->OnClick.Add(this, [this] { PremiumDialog::Acquire(Purchase.type); });
}

void PremiumSegment::UpdateTextTimer() {
    // Saturating, so that an extreme stored moment gives a very long or very short wait instead of
    // wrapping round.
    const Ticks sinceTaken = SaturatingSubtract(Clock::UtcNow(), PremiumPurchaseUtils::GetTimeTakeDiamond());
    _priceText->SetText(PackTexts::FreeDiamondsWait(sinceTaken));
    ShowAvailable(PremiumPurchaseUtils::IsFreeDiamondReady());
}

void PremiumSegment::ShowAvailable(bool available) {
    _spriteButton->SetSprite(available ? _activateSprite : _disactivateSprite);
}

}  // namespace ferrowind
