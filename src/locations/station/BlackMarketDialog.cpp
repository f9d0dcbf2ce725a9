/*
 * Runs the market dialog, where a slider picks how much of one product to sell, and the buttons
 * that pick the product. Choosing a product resets the slider, and each slider change rebuilds the
 * sale, from which the labels, the buttons and the truck are then refreshed. Both ways of selling
 * end in one free function that works on a copy of the sale, so it can finish after the dialog has
 * gone. The dialog closes after a sale, and the station's buildings are put back when it is
 * disabled.
 */
#include "locations/station/BlackMarketDialog.h"

#include "core/Context.h"
#include "core/ads/AdsHelper.h"
#include "core/audio/PlaySound.h"
#include "core/bus/Messenger.h"
#include "core/bus/Signals.h"
#include "core/config/Constants.h"
#include "engine/render/Image.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "locations/station/NuclearStationsController.h"
#include "locations/station/Vehicles.h"
#include "progression/roulette/AdsRoulette.h"
#include "state/text/TextUtils.h"
#include "state/wallet/GameUtils.h"
#include "state/wallet/Spending.h"
#include "ui/flights/FlyReward.h"
#include "ui/hud/ButtonsViewController.h"

namespace ferrowind {
namespace {

const ComponentTypes<BlackMarketDialog, ButtonChoiseProduct> kTypes;

constexpr float kFirstPercent = 100;
constexpr float kUsualPercent = 50;
// The flight shows ten icons whatever the sum; the real amount goes along separately as
// `credited`.
constexpr int kMoneyIcons = 10;
constexpr float kMoneyIconSize = 1.5f;
constexpr double kOutOfStock = 0.5;

std::string StockText(PRODUCT_TYPE product) {
    // Rounded down before formatting, so a stock of 12.9 reads as 12 and never promises a unit
    // that is not whole.
    return TextUtils::FormatShort(std::floor(GameUtils::GetProduct(product)));
}

std::string IncomeText(double money) {
    // Nothing chosen gives an empty label instead of "+0".
    return money > 0 ? "+" + TextUtils::FormatShort(money) : "";
}

/// Needs no dialog, since a video can outlast it. A lot that the wallet no longer holds sells nothing: no truck, no
/// signal and no flight.
void SellProduct(Sale sale, float coefficient) {
    // Checked here and not at the click, because the stock can change while a video plays. It has
    // to come before Settle, which turns the lot into money.
    if (const double held = GameUtils::GetProduct(sale.product); !Spending::Covers(held, sale.units))
        return (void)Spending::Refuse(EnumName(sale.product), held, sale.units);
    Context::Instance->SignalBus.Fire<SellProductASignal>();
    PlaySound::CommonClick();
    // The search is made anew, since the scene may no longer be the one where the sale was chosen.
    // Without a truck the sale still goes through.
    if (auto* cars = Scene::Find<CarController>()) cars->StartWhiteCar();
    const double money = sale.Settle(coefficient);
    FlyReward({.objectName = REWARD_TYPE::MONEY, .amount = kMoneyIcons, .resizer = kMoneyIconSize},
              {.credited = money});
}

}  // namespace

void BlackMarketDialog::Describe(Fields& fields) {
    TradeDialog::Describe(fields);
    fields.Required("_currentMoneyText", _currentMoneyText);
    fields.Required("_countProducts", _countProducts);
    fields.Required("_coefficientProducts", _coefficientProducts);
    fields.Required("_sliderChoioseProduct", _sliderChoioseProduct);
    fields.Required("_nameProduct", _nameProduct);
    fields.Required("_currentValueProduct", _currentValueProduct);
    fields.Required("_countChoiseProduct", _countChoiseProduct);
    fields.Required("_coefficient", _coefficient);
    fields.Required("_totalAmount", _totalAmount);
    fields.Required("_currentProduct", _currentProduct);
    fields.Required("_iconsProduct", _iconsProduct);
    DescribeFooter(fields);
}

void BlackMarketDialog::DescribeFooter(Fields& fields) {
    fields.Required("_sellButton", _sellButton);
    fields.Required("_singleSellButton", _singleSellButton);
    fields.Required("_sellAdsButton", _sellAdsButton);
    fields.Required("_moneyText", _moneyText);
    fields.Required("_singleMoneyText", _singleMoneyText);
    fields.Required("_adsMoneyText", _adsMoneyText);
}

void BlackMarketDialog::Start() {
    Context::Instance->SignalBus.Fire<OpenBlackMarketDialog>();
    TradeDialog::Start();
    // Found before the slider is first moved below, because that move already loads the truck.
    _carController = Scene::Find<CarController>();

    _sellButton->OnClick.Add(this, [this] { SellProductNormal(); });
    _singleSellButton->OnClick.Add(this, [this] { SellProductNormal(); });
    _sellAdsButton->OnClick.Add(this, [this] { SellProductAds(); });
    // The new value is ignored here; ChoiseValueProduct reads the slider itself, so it can also be
    // called without a change.
    _sliderChoioseProduct->OnValueChanged.Add(this, [this](float) { ChoiseValueProduct(); });

    if (OpensWithRoulette()) StartRoulette();
    UpdateTextProduct();
    // Leaves the slider at 0. The share set next goes through the listener added above, which
    // rebuilds the sale and the labels, so the listeners must be in place first.
    SetProductType(PRODUCT_TYPE::PRODUCT_A);
    if (GameUtils::GetProduct(PRODUCT_TYPE::PRODUCT_A) > 1) {
        // The first visit offers 100 percent and later ones 50. The memory is asked before
        // MarkOpened, or the first visit would count as a later one.
        _sliderChoioseProduct->SetValue(_memory.OpenedBefore() ? kUsualPercent : kFirstPercent);
    }
    _memory.MarkOpened();
    Messenger::Broadcast(MessengerKeys::POINTER_FORCE_CLOSE_WITHOUT_TUTOR);
}

void BlackMarketDialog::Hide() {
    // Makes a second call harmless: a reward that arrives after the dialog was closed by hand
    // sends no second signal and plays no second click.
    if (!Visible()) return;
    Context::Instance->SignalBus.Fire<CloseBlackMarketDialog>();
    if (_carController) _carController->RemoveProductInFirstCar(0);
    PlaySound::CommonClick();
    Dialog::Hide();
}

// The refuel dialog puts the buildings back as it starts to close; this one only once it is gone.
void BlackMarketDialog::OnDisable() {
    if (auto* station = Scene::Find<NuclearStationsController>()) {
        station->OpenOrCloseNuclearDialog(NuclearStationsController::SELECTED_BUTTON::CLOSE_ALL);
    }
}

void BlackMarketDialog::SetProductType(PRODUCT_TYPE type) {
    _sale.product = type;
    for (std::size_t index = 0; index < kStationProducts.size(); ++index) {
        // The icons are matched by index, so _iconsProduct must keep the order of
        // kStationProducts.
        if (kStationProducts[index].type == type) _currentProduct->SetSprite(_iconsProduct[index]);
    }
    // Set silently and followed by a direct call, so the refresh runs exactly once, even if the
    // slider stood at 0 already. The product has to be set before that, as the new sale is built
    // from it.
    _sliderChoioseProduct->SetValueWithoutNotice(0);
    ChoiseValueProduct();
}

void BlackMarketDialog::ChoiseValueProduct() {
    const float percent = _sliderChoioseProduct->Value();
    _sale = Sale::OfShare(_sale.product, percent);
    for (std::size_t index = 0; index < kStationProducts.size(); ++index) {
        // Each product is priced for a lot of the size now chosen, so all the price labels are
        // rewritten whenever the slider moves, not just that of the current product.
        const Sale sameLot{kStationProducts[index].type, _sale.units};
        _coefficientProducts[index]->SetText(fmt::format("1 = {}", sameLot.UnitPrice()));
    }
    _countChoiseProduct->SetText(TextUtils::FormatShort(_sale.units));
    _coefficient->SetText(std::to_string(_sale.UnitPrice()));
    _totalAmount->SetText(TextUtils::FormatShort(_sale.Money()));

    if (percent > 0 && _carController) _carController->UpdateProductInFirstCar(percent);
    ShowAmountChosen(percent > 0);
    _singleSellButton->SetInteractable(percent > 0);
    UpdateProductView();
}

void BlackMarketDialog::UpdateTextProduct() {
    // Written once, from Start. While the dialog is open only the stock of the chosen product is
    // read again, in UpdateProductView.
    _currentMoneyText->SetText(TextUtils::FormatShort(GameUtils::GetMoney()));
    for (std::size_t index = 0; index < kStationProducts.size(); ++index) {
        _countProducts[index]->SetText(StockText(kStationProducts[index].type));
    }
}

void BlackMarketDialog::UpdateProductView() {
    const bool sellable = GameUtils::GetProduct(_sale.product) > 0;
    _buttonsViewController->SetCenterStateBtn(sellable);
    _sliderChoioseProduct->SetInteractable(sellable);
    _nameProduct->SetTerm(EnumName(_sale.product));
    _currentValueProduct->SetText(
        fmt::format("{}<size=38>/{}</size>", TextUtils::FormatShort(_sale.units), StockText(_sale.product)));
    UpdateCurrentMoney();
}

void BlackMarketDialog::UpdateCurrentMoney() {
    _moneyText->SetText(IncomeText(_sale.Money()));
    _singleMoneyText->SetText(IncomeText(_sale.Money()));
    // The advert label shows the same lot times the roulette's multiplier: for a sale worth 200
    // and a multiplier of 3 it is given 600.
    ShowAdvertPrice(*_adsMoneyText, IncomeText(_sale.Money() * _adsRoulette->Coefficient()));
}

void BlackMarketDialog::SellProductNormal() {
    // The slider may stand at 0, and then there is no lot to sell and the dialog stays open.
    if (_sale.units <= 0) return;
    SellProduct(_sale, 1);
    Hide();
    _memory.DrawNextForm();
    if (Constants::GetRandomValue(0, 100) < Constants::COEFFICIENTS_VIEW_ADS_PRODUCT_SALE) {
        Context::AdsHelper->ShowInterstitialIfNeed("sell_product");
    }
}

void BlackMarketDialog::SellProductAds() {
    if (_sale.units <= 0) return;
    // The lot and the multiplier are copied at the press, so the player gets what was on offer
    // then, whatever the slider or the roulette does later. The dialog is held as a Ref and
    // tested, since it may be gone by the time of the reward.
    const auto onReward = [dialog = Ref(this), sale = _sale, coefficient = _adsRoulette->Coefficient()] {
        SellProduct(sale, coefficient);
        if (dialog) dialog->Hide();
    };
    PressAdvertButton(onReward, VideoPlace::SELL_PRODUCT_IN_BLACK_MARKET);
    UpdateCurrentMoney();
}

void ButtonChoiseProduct::Describe(Fields& fields) {
    fields.Required("_productType", _productType);
    fields.Required("_choiseProduct", _choiseProduct);
    fields.Required("_activSprite", _activSprite);
    fields.Required("_disactivSprite", _disactivSprite);
    fields.Required("_framesText", _framesText);
    fields.Required("_emptyFrame", _emptyFrame);
    fields.Required("_iconProduct", _iconProduct);
    fields.Required("_greyProductIcons", _greyProductIcons);
    fields.Required("_light", _light);
    fields.Required("_disactivColor", _disactivColor);
}

void ButtonChoiseProduct::Start() {
    _choiseProduct->OnClick.Add(this, [this] { ChioseProduct(); });
    UpdateView();
}

void ButtonChoiseProduct::UpdateView() {
    // Only ever turns the button grey. The coloured look is the one the scene gives it, and since
    // this runs once, from Start, a stock that changes later does not alter the button.
    if (GameUtils::GetProduct(_productType) > kOutOfStock) return;
    _iconProduct->SetSprite(_greyProductIcons);
    _light->SetColor(_disactivColor);
    for (Image* frame : _framesText) frame->SetSprite(_emptyFrame);
}

void ButtonChoiseProduct::ChioseProduct() {
    PlaySound::CommonClick();
    // Used without a test, so the button must sit somewhere below a BlackMarketDialog.
    const Ref dialog = GetNode().GetInParents<BlackMarketDialog>();
    for (const auto* button : dialog->GetNode().GetAllInChildren<ButtonChoiseProduct>()) {
        // The sprites come from the pressed button, for the others too, so all the buttons of a
        // dialog should share the same pair.
        button->_choiseProduct->Require<Image>().SetSprite(button == this ? _activSprite : _disactivSprite);
    }
    dialog->SetProductType(_productType);
}

}  // namespace ferrowind
