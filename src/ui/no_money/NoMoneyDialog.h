#pragma once

#include <array>
#include <cstdint>

#include "engine/render/Sprite.h"
#include "ui/dialogs/Dialog.h"

namespace ferrowind {

class Label;

/// Opens on a purchase that the wallet cannot cover. It offers to make up a shortfall of money with diamonds, and
/// leads to the shop when those are short too.
class NoMoneyDialog final : public Dialog {
public:
    /// What a shortfall of money costs in diamonds.
    static std::int64_t GetRangePriceDiamond(double shortfall);

    void Describe(Fields& fields) override;

    /// The offer is fixed by the balances of this moment. `action` completes the purchase without charging for it.
    void UpdateViewDialog(Action action, double price, bool isOnlyDiamond);

private:
    struct Offer {
        Action action;
        bool isOnlyDiamond = false;
        double priceDiamond = 0;
        /// Whether the player has the diamonds.
        bool isDiamondBuy = false;
    };

    void ShowOffer(double missingMoney);
    void Buy();
    bool Charge() const;

    Ref<Label> _windowName;
    Ref<Label> _textNoMoney;
    Ref<Label> _textNoDiamond;
    Ref<Label> _textCountDiamiond;
    Ref<Label> _textPrice;
    Ref<Label> _descriptionDialog;
    Ref<Button> _buyButton;
    Ref<Node> _diamondObject;
    Ref<Node> _moneyObject;
    Ref<Node> _orObject;
    Ref<Node> _imageDiamondInButton;
    /// The button that pays, then the one that leads to the shop.
    std::array<Sprite, 2> _spritesButton;

    Offer _offer;
};

}  // namespace ferrowind
