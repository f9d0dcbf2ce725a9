#pragma once

#include <vector>

#include "progression/shop/PremiumTypes.h"
#include "ui/dialogs/Dialog.h"

namespace ferrowind {

class Image;
class Label;

/// Names and shows a pack that the player has just got. It credits nothing.
class PremiumPrizeDialog final : public Dialog {
public:
    void Describe(Fields& fields) override;

    void UpdateViewDialog(PREMIUM_PURCHASE_TYPE type);

private:
    using Group = std::vector<Ref<Node>>;

    void OnEnable() override;
    void Start() override;

    /// Null for a pack that has only its icon.
    const Group* GroupOfPack() const;
    void ShowIcon();
    /// Sends the money or the diamonds to the HUD, and closes.
    void Collect();

    Ref<Button> _buttonGetReward;
    Ref<Label> _namePurchase;
    Ref<Image> _icon;
    Group _startPackObject;
    Group _vipObjects;
    Group _dronObjects;
    Group _noAdsObjects;
    Group _costumeObjects;
    Group _creditObjects;
    Group _diamondObjects;

    PREMIUM_PURCHASE_TYPE _premiumPurchaseType = PREMIUM_PURCHASE_TYPE::NONE;
};

}  // namespace ferrowind
