#pragma once

#include "progression/shop/PremiumTypes.h"
#include "ui/dialogs/Dialog.h"

namespace ferrowind {

class CountdownTimer;
class Label;

/// Offers the start pack, the VIP pass or the VIP pass on sale. The prize dialog closes it.
class OfferVIPDialog final : public Dialog {
public:
    void Describe(Fields& fields) override;

    /// Any other pack leaves the dialog as its template has it, with nothing to acquire.
    void UpdateViewDialog(PREMIUM_PURCHASE_TYPE type);
    /// Counts down what is left of the offer's hour, if it has one and that has begun.
    void UpdateTimerPack();

private:
    void Start() override;

    void DescribeStartPack();
    void ShowStartPack();
    void ShowVip();
    void Offer(PREMIUM_PURCHASE_TYPE pack);

    Ref<Button> _buyButton;
    Ref<Node> _startPackObject;
    Ref<Node> objNoAdsIcon7Day;
    Ref<Node> _txt7DayNoAds;
    Ref<Label> _txtSuitRewardsDescription;
    Ref<Label> _startOfferDescription1;
    Ref<Label> _startOfferDescription2;
    Ref<Label> _startOfferDescription3;
    Ref<Label> _startOfferDescription4;
    Ref<CountdownTimer> _timerTextStartPack;
    Ref<Node> _vipPackObject;
    Ref<Node> objVipTickets;
    Ref<Node> objVipNoAds;
    Ref<Node> _saleObject;
    Ref<Node> _iconSpecialOffer;
    Ref<CountdownTimer> _timerTextVipPack;

    PREMIUM_PURCHASE_TYPE _premiumPurchaseType = PREMIUM_PURCHASE_TYPE::NONE;
};

/// Offers a no-ads pack to a player who has been seeing interstitials. It stays open until it is closed.
class OfferNoInterDialog final : public Dialog {
public:
    void Describe(Fields& fields) override;

private:
    void Start() override;

    void SetupNoRewardsPurchasingType();
    /// Only hides the button, despite the name.
    void CheckAndCloseDialogAfterPurchasing();

    Ref<Button> _buyButton;
    Ref<Label> _txtBonus;
    Ref<Node> _tickets;
    Ref<Node> _7day;

    PREMIUM_PURCHASE_TYPE _premiumPurchaseType = PREMIUM_PURCHASE_TYPE::NONE;
};

}  // namespace ferrowind
