#pragma once

#include "core/config/GameRemoteConfig.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "progression/shop/PremiumPurchaseSetup.h"

namespace ferrowind {

class Button;
class Image;
class Label;
class PremiumDialogButtons;

/// A pack's card in the shop: the picture on one face and the details on the other. A tap anywhere acquires the pack.
class PremiumMiniDialog : public Component {
public:
    void Describe(Fields& fields) override;

    void RotateDialog();
    /// Presents the configured variant of the card's pack.
    void RefreshPurchaseData();
    void PremButtonClick();

    PREMIUM_PURCHASE_TYPE GetPremiumPurchaseType() const { return _premiumPurchaseType; }
    void SetPremiumPurchaseType(PREMIUM_PURCHASE_TYPE type) { _premiumPurchaseType = type; }

protected:
    void Start() override;

    Ref<Button> _btnBigSegment;

private:
    void ShowFace();

    Setup<PremiumPurchaseSetup> _premiumPurchaseSetup;
    PREMIUM_PURCHASE_TYPE _premiumPurchaseType = PREMIUM_PURCHASE_TYPE::NONE;
    Ref<PremiumDialogButtons> _buyButton;
    Ref<Node> _firstDialog;
    Ref<Node> _secondViewDialog;

    PremPurchase Purchase;
    /// Whether the first face is up.
    bool isViewDialog = true;
};

/// A card whose pack is had only once, after which its button goes.
class LastingPackCard : public PremiumMiniDialog {
public:
    void Describe(Fields& fields) override;

protected:
    /// Settles on the configured edition of the pack, and describes it.
    virtual void ChooseEdition() = 0;
    virtual bool IsOwned() const = 0;
    virtual void ShowOwned();

private:
    void OnCreate() override;
    void Start() override;

    Ref<PremiumDialogButtons> _btnPurchase;
};

/// A card whose pack comes either with no adverts or, when its setting is 1, with tickets.
class TwoEditionPackCard : public LastingPackCard {
public:
    void Describe(Fields& fields) override;

protected:
    TwoEditionPackCard(PREMIUM_PURCHASE_TYPE plain, PREMIUM_PURCHASE_TYPE withTickets, RemoteConfigs setting)
        : _plain(plain), _withTickets(withTickets), _setting(setting) {}

private:
    void ChooseEdition() override;
    bool IsOwned() const override;

    PREMIUM_PURCHASE_TYPE _plain;
    PREMIUM_PURCHASE_TYPE _withTickets;
    RemoteConfigs _setting;

    Ref<Node> _icoNoAds;
    Ref<Node> _icoTicket;
    Ref<Node> _icoInfoNoAds;
    Ref<Node> _icoInfoTickets;
    Ref<Label> _txtInfoTicketsNoAds;
};

class VipPackDialog final : public TwoEditionPackCard {
public:
    VipPackDialog();
};

class DronePackDialog final : public TwoEditionPackCard {
public:
    DronePackDialog();
};

class CostumesPackDialog final : public TwoEditionPackCard {
public:
    CostumesPackDialog();
};

class NoAdsPackDialog final : public LastingPackCard {
public:
    void Describe(Fields& fields) override;

private:
    void ChooseEdition() override;
    /// Any time without adverts counts, until its end has been cleared.
    bool IsOwned() const override;
    void ShowOwned() override;

    Ref<Node> _tickets;
    Ref<Node> _7day;
    Ref<Label> _txtBonus;
};

/// The week without interstitials. The configuration can take it out of the shop.
class NoRewardsPackDialog final : public PremiumMiniDialog {
public:
    void Describe(Fields& fields) override;

private:
    void Start() override;

    Ref<Image> _iconSprite;
    Sprite _sprite7Day;
    Sprite _spriteInfinity;
};

class TicketPackDialog final : public PremiumMiniDialog {};

}  // namespace ferrowind
