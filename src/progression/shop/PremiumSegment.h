#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "progression/shop/PremiumPurchaseSetup.h"

namespace ferrowind {

class Button;
class Image;
class Label;
class PremiumDialogButtons;

/// An amount and a button in the shop. Unlike a card it always presents the plain pack, never a variant.
/// Credits and the free diamonds are handed out by the shop itself, through the type of the button.
class PremiumSegment final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Start() override;

    void OfferCredits();
    void OfferFreeDiamonds();
    void OfferPack();
    void UpdateTextTimer();
    void ShowAvailable(bool available);

    Setup<PremiumPurchaseSetup> _premiumPurchaseSetup;
    PREMIUM_PURCHASE_TYPE _premiumPurchaseType = PREMIUM_PURCHASE_TYPE::NONE;
    Ref<PremiumDialogButtons> _buyButton;
    Ref<Button> _btnBigSegment;
    Ref<Label> _countPrize;
    Ref<Label> _priceText;
    Ref<Image> _spriteButton;
    Sprite _activateSprite;
    Sprite _disactivateSprite;

    PremPurchase Purchase;
};

}  // namespace ferrowind
