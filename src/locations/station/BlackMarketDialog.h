#pragma once

#include "locations/station/TradeDialog.h"

namespace ferrowind {

class CarController;
class Image;
class Slider;

/// Sells a share of one product for money, which the video's multiplier raises. A sale closes it.
class BlackMarketDialog final : public TradeDialog {
public:
    BlackMarketDialog() : TradeDialog(kMarketMemory) {}

    void Describe(Fields& fields) override;
    void Hide() override;

    /// Starts afresh with that product, and no amount chosen.
    void SetProductType(PRODUCT_TYPE type);

private:
    void Start() override;
    void OnDisable() override;
    void DescribeFooter(Fields& fields);

    void ChoiseValueProduct();
    void UpdateTextProduct();
    void UpdateProductView();
    void UpdateCurrentMoney();

    void SellProductNormal();
    void SellProductAds();

    Ref<Label> _currentMoneyText;
    PerProduct<Ref<Label>> _countProducts;
    PerProduct<Ref<Label>> _coefficientProducts;

    Ref<Slider> _sliderChoioseProduct;
    Ref<Label> _nameProduct;
    Ref<Label> _currentValueProduct;
    Ref<Label> _countChoiseProduct;
    Ref<Label> _coefficient;
    Ref<Label> _totalAmount;
    Ref<Image> _currentProduct;
    PerProduct<Sprite> _iconsProduct;

    Ref<Button> _sellButton;
    Ref<Button> _singleSellButton;
    Ref<Button> _sellAdsButton;
    Ref<Label> _moneyText;
    Ref<Label> _singleMoneyText;
    Ref<Label> _adsMoneyText;

    Sale _sale;
    /// Only the station scene has one.
    Ref<CarController> _carController;
};

/// Picks the product that the market dialog around it sells. It is grey when that is out of stock.
class ButtonChoiseProduct final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Start() override;
    void UpdateView();
    void ChioseProduct();

    PRODUCT_TYPE _productType{};
    Ref<Button> _choiseProduct;
    Sprite _activSprite;
    Sprite _disactivSprite;
    std::array<Ref<Image>, 2> _framesText;
    Sprite _emptyFrame;
    Ref<Image> _iconProduct;
    Sprite _greyProductIcons;
    Ref<Image> _light;
    Color _disactivColor;
};

}  // namespace ferrowind
