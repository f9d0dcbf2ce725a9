#pragma once

#include "progression/events/GameEventTypes.h"
#include "ui/dialogs/Dialog.h"

namespace ferrowind {

class Label;

/// The HUD button of the event's special offer. It stays while an event runs and the offer has not been taken.
class btnOfferEventsProduct final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void Start() override;

    void InitializeEventType();
    void RecheckVisibilityBtn();
    void OpenEventProductOffer() const;

    Ref<Button> _btnOffer;
    Ref<Label> _txtOfferTime;
    GAME_EVENT_TYPE _event = GAME_EVENT_TYPE::NONE;
};

/// Presents the special offer, with the product of the running event, and closes itself once the offer is taken.
class SpecialOfferEventProductDiallog final : public Dialog {
public:
    void Describe(Fields& fields) override;

private:
    void Start() override;

    void Acquire();
    void RecheckTimer();
    void CloseWindowAfterPurchasing();

    Ref<Button> _buyButton;
    Ref<Label> _txtTimeLeft;
    Ref<Node> _productOcean;
    Ref<Node> _productAsteroid;
    GAME_EVENT_TYPE _eventType = GAME_EVENT_TYPE::NONE;
};

}  // namespace ferrowind
