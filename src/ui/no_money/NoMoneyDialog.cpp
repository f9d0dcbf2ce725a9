/*
 * Turns a purchase that failed for lack of funds into an offer, shows it and carries it out.
 * UpdateViewDialog prices the offer once and stores it in `_offer`, which ShowOffer draws and Buy
 * later acts on. Accepting it either pays diamonds and runs the stored action, or leads to the
 * shop when the diamonds do not suffice. Balances can move while the dialog is open, so paying
 * checks the wallet again.
 */
#include "ui/no_money/NoMoneyDialog.h"

#include "core/analytics/AnalyticsVocabulary.h"
#include "engine/base/Numbers.h"
#include "engine/ui/Label.h"
#include "state/text/TextUtils.h"
#include "state/wallet/GameUtils.h"
#include "ui/hub/FerrowindDialogsContainer.h"

namespace ferrowind {
namespace {

const ComponentTypes<NoMoneyDialog> kTypes;

struct ShortfallPrice {
    double upTo;
    std::int64_t diamonds;
};

// clang-format off
constexpr ShortfallPrice kShortfallPrices[] = {
    {1e4,   1},
    {5e4,   2},
    {1e5,   3},
    {1.5e5, 4},
    {3e5,   5},
    {5e5,   6},
    {1e6,   7},
    {1e7,   8},
    {1e8,   10},
    {5e8,   20},
    {1e9,   30},
    {1e10,  40},
    {1e11,  100},
    {1e15,  1'000},
    {1e18,  5'000},
};
// clang-format on

constexpr std::int64_t kPriceBeyondTable = 100'000;

double Diamonds() {
    return static_cast<double>(GameUtils::GetDiamond());
}

}  // namespace

// The first row that reaches the rounded shortfall sets the price, so the rows must stay in rising
// order. 120,000 is past the row of 1e5 and costs 4; 10,000.5 rounds to the even 10,000 and still
// costs 1. Zero or less gets the price beyond the table.
std::int64_t NoMoneyDialog::GetRangePriceDiamond(double shortfall) {
    if (shortfall <= 0) return kPriceBeyondTable;
    for (const auto& [upTo, diamonds] : kShortfallPrices) {
        if (RoundHalfEven(shortfall) <= upTo) return diamonds;
    }
    return kPriceBeyondTable;
}

void NoMoneyDialog::Describe(Fields& fields) {
    Dialog::Describe(fields);
    fields.Required("_windowName", _windowName);
    fields.Required("_textNoMoney", _textNoMoney);
    fields.Required("_textNoDiamond", _textNoDiamond);
    fields.Required("_textCountDiamiond", _textCountDiamiond);
    fields.Required("_textPrice", _textPrice);
    fields.Required("_descriptionDialog", _descriptionDialog);
    fields.Required("_buyButton", _buyButton);
    fields.Required("_diamondObject", _diamondObject);
    fields.Required("_moneyObject", _moneyObject);
    fields.Required("_orObject", _orObject);
    fields.Required("_imageDiamondInButton", _imageDiamondInButton);
    fields.Required("_spritesButton", _spritesButton);
}

void NoMoneyDialog::UpdateViewDialog(Action action, double price, bool isOnlyDiamond) {
    // Has a meaning only for a price in money. For a price in diamonds the difference mixes two
    // currencies, and ShowOffer hides `_moneyObject`.
    const double missingMoney = price - GameUtils::GetMoney();
    const double priceDiamond = isOnlyDiamond ? price : static_cast<double>(GetRangePriceDiamond(missingMoney));
    _offer = {std::move(action), isOnlyDiamond, priceDiamond, GameUtils::CanSpend(MONEY_TYPE::DIAMOND, priceDiamond)};
    _buyButton->OnClick.Add(this, [this] { Buy(); });
    ShowOffer(missingMoney);
}

void NoMoneyDialog::ShowOffer(double missingMoney) {
    // For a shortfall of 120,000, a player with 10 diamonds is offered a trade, with 4 on the
    // button. With 3 diamonds `_moneyObject`, `_orObject` and `_diamondObject` all show, and the
    // button leads to the shop.
    const bool offersTrade = _offer.isDiamondBuy && !_offer.isOnlyDiamond;
    const double wholePrice = RoundHalfEven(_offer.priceDiamond);

    _windowName->SetTerm(_offer.isOnlyDiamond ? "DIAMONDS" : "CREDITS");
    _descriptionDialog->SetTerm(offersTrade ? "DESCRIPTION_NO_MONEY" : "DESCRIPTION_NO_DIAMOND");
    _textNoMoney->SetText(TextUtils::FormatShort(missingMoney));
    _textNoDiamond->SetText(TextUtils::FormatShort(wholePrice - Diamonds()));
    _textCountDiamiond->SetText(TextUtils::FormatShort(Diamonds()));

    _moneyObject->SetActive(!_offer.isOnlyDiamond);
    _orObject->SetActive(!_offer.isOnlyDiamond && !offersTrade);
    _diamondObject->SetActive(!offersTrade);

    _imageDiamondInButton->SetActive(offersTrade);
    _buyButton->SetFaceSprite(_spritesButton[offersTrade ? 0 : 1]);
    _textPrice->SetText(offersTrade ? TextUtils::FormatShort(wholePrice) : Localization::Translate("SHOP"));
}

void NoMoneyDialog::Buy() {
    // The diamonds may have been spent since the offer was made.
    if (!_offer.isDiamondBuy || !GameUtils::CanSpend(MONEY_TYPE::DIAMOND, _offer.priceDiamond)) {
        FerrowindDialogsContainer::InScene()->ShowPremiumDialog(Places::NoMoney, PREMIUM_DIALOG_TYPE::MONEY_DIALOG);
    } else if (_offer.action && Charge()) {
        // Runs only once the charge has succeeded. An offer without an action is not charged at
        // all.
        _offer.action();
    }
    Hide();
}

bool NoMoneyDialog::Charge() const {
    // The diamonds decide. All the money, which the wallet always holds, goes first.
    const auto takeAllMoney = [isOnlyDiamond = _offer.isOnlyDiamond] {
        if (!isOnlyDiamond) (void)GameUtils::TrySpend(MONEY_TYPE::MONEY, GameUtils::GetMoney());
    };
    return GameUtils::TrySpend(MONEY_TYPE::DIAMOND, _offer.priceDiamond, takeAllMoney);
}

}  // namespace ferrowind
