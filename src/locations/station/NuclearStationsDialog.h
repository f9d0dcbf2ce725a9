#pragma once

#include "locations/station/TradeDialog.h"

namespace ferrowind {

class Image;
class ProductSlidersController;
class Slider;

/// Burns a product for energy. The video's multiplier divides what is spent; the energy stays the same.
class NuclearStationsDialog final : public TradeDialog {
public:
    NuclearStationsDialog() : TradeDialog(kRefuelMemory) {}

    void Describe(Fields& fields) override;
    void Hide() override;

    /// Points at the refuel button until it is pressed.
    void CheckIfNeedShowTutorHint();
    /// Puts how long the store and the chosen fuel would last in place of the store's size.
    void UpdateTimerEnergy();
    void DeactivateSliders();

private:
    void Start() override;
    void DescribeGauges(Fields& fields);
    void DescribeFooter(Fields& fields);
    void SuggestAmount();

    void ResetParameters();
    void ChangeValue(const Slider& slider);
    /// While `currentSlider` is in use the others are locked.
    void ChangeMaxValueSlider(const Slider* currentSlider);
    void ShowLoad();
    void ShowStoredEnergy(float percent);
    void UpdateTextProductInButtons();

    void NormalRefule();
    void AdsRefule();
    void Refule(float coefficient);
    /// The green column climbs by `step` percent with each icon that lands.
    void AnimateRefuelStation(float currentEnergy, float step);

    Ref<ProductSlidersController> _productSlidersController;
    PerProduct<Ref<Slider>> _sliders;
    PerProduct<Ref<Label>> _textProducts;

    Ref<Slider> _scaleEnergyGreen;
    Ref<Slider> _scaleEnergyYellow;
    Ref<Node> _maskActivSegment;
    Ref<Node> _maskYellowSegment;
    Ref<Label> _textRefuelEnergy;
    Ref<Label> _textMaxValueEnergyOne;
    Ref<Label> _energyTimer;
    Ref<Label> _totalAmount;

    Ref<Button> _buttonNormalRefuel;
    Ref<Button> _buttonSingleNormalRefuel;
    Ref<Button> _buttonAdsRefuel;
    Ref<Label> _economProductText;
    Ref<Label> _singleProductText;
    Ref<Label> _economAdsProductText;
    std::vector<Ref<Image>> _costIcons;
    Ref<Node> _firstTutorHint;

    FuelLoad _load;
    /// How many icons have landed since the last reset.
    int indexStep = 0;
};

}  // namespace ferrowind
