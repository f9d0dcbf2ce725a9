#pragma once

#include "progression/shop/PremiumTypes.h"
#include "ui/dialogs/Dialog.h"

namespace ferrowind {

class PremiumMiniDialog;
class ScrollView;
class Toggle;

// clang-format off
NAMED_ENUM(PREMIUM_BUTTON_TYPE,
    NONE = 0,
    CLOSE_BUTTON = 1,
    BACK_TO_HOME_SCREEN_BUTTON = 2,
    OPEN_DRON_PACK = 10,
    OPEN_MONEY_PACK = 11,
    OPEN_ENERGY_PACK = 12,
    OPEN_COSTUME_PACK = 13,
    OPEN_VIP_PACK = 14,
    BUTTON_BUY_CREDITS_SMALL = 50,
    BUTTON_BUY_CREDITS_MEDIUM = 55,
    BUTTON_BUY_CREDITS_BIG = 60,
    BUTTON_BUY_CREDITS_LARGE = 61,
    BUTTON_INFO_VIP = 100,
    BUTTON_INFO_DRON = 105,
    BUTTON_INFO_COSTUME = 110,
    BUTTON_INFO_NO_ADS = 115,
    BUTTON_INFO_PACK_1 = 120,
    BUTTON_INFO_PACK_2 = 121,
    BUTTON_INFO_PACK_3 = 122,
    BUTTON_INFO_PACK_4 = 123,
    BUTTON_TAKE_FREE_DIAMOND = 500)
// clang-format on

/// These mark the shop's panels.
class MoneyPackDialog final : public Component {};
class EnergyPackDialog final : public Component {};

/// The shop: a home screen of pack cards, and a money panel of diamonds and credits.
class PremiumDialog final : public Dialog {
public:
    /// Acquires a pack for a card or a segment, and then closes the scene's shop.
    static void Acquire(PREMIUM_PURCHASE_TYPE pack);

    void Describe(Fields& fields) override;

    /// Shows the panel of that type in place of the other, or with false the reverse. A card's type changes nothing.
    void ActivPremiumDialog(PREMIUM_DIALOG_TYPE type, bool isStateDialog);
    void PressPremiumButton(PREMIUM_BUTTON_TYPE button);
    /// Flips the card of that type.
    void RotateDialog(PREMIUM_DIALOG_TYPE type);
    void PremiumPurchased() { Hide(); }

private:
    void Start() override;

    void ShowPanel(bool home);
    /// `item` names the pack for analytics, where it is reported.
    void ShowDetails(PREMIUM_DIALOG_TYPE card, std::string_view item = {});
    void BuyCredits(PREMIUM_PURCHASE_TYPE pack);

    Ref<Node> _homeScreen;
    Ref<MoneyPackDialog> _moneyPackDialog;
    Ref<Toggle> _homeTab;
    Ref<Toggle> _moneyTab;
    Ref<ScrollView> _scrollRect;
    Ref<PremiumMiniDialog> _vipDialog;
    Ref<PremiumMiniDialog> _dronDialog;
    Ref<PremiumMiniDialog> _noAdsDialog;
    Ref<PremiumMiniDialog> _costumeDialog;
    Ref<PremiumMiniDialog> _ticketPackDialog1;
    Ref<PremiumMiniDialog> _ticketPackDialog2;
    Ref<PremiumMiniDialog> _ticketPackDialog3;
    Ref<PremiumMiniDialog> _ticketPackDialog4;
};

/// A button of the shop. One with a type has the shop act; one without asks its card or segment for the pack.
class PremiumDialogButtons final : public Component {
public:
    void Describe(Fields& fields) override;

    Event<PREMIUM_PURCHASE_TYPE> OnItemPurchased;

    void PressButton();
    void SetPremiumPurchaseType(PREMIUM_PURCHASE_TYPE type);
    /// Hides the button if its pack is owned; never shows it.
    void Recheck();

private:
    void Start() override;

    PREMIUM_BUTTON_TYPE _buttonType = PREMIUM_BUTTON_TYPE::NONE;
    PREMIUM_PURCHASE_TYPE _premiumPurchaseType = PREMIUM_PURCHASE_TYPE::NONE;
    Ref<Button> _currentButton;
};

}  // namespace ferrowind
