#pragma once

#include "state/wallet/WalletTypes.h"
#include "ui/widgets/PressButtons.h"

namespace ferrowind {

class Label;
class SpriteRenderer;

/// The slider of the recycle panel, which stands in the world and trades a product for energy one for one. The whole
/// bar is the energy store, the yellow part is what is on offer, and the green part what is chosen.
class SliderController final : public Component, public PointerHandler {
public:
    void Describe(Fields& fields) override;

    double GetCurrentValue() const { return currentValue; }
    /// Offers the stock of that product, up to the size of the store.
    void ChoiseProduct(PRODUCT_TYPE type);
    void ClearProgress();

private:
    void Start() override;
    void OnPointerDown(const PointerEvent&) override { ChangeValueGreenSlider(); }
    void OnDrag(const PointerEvent&) override { ChangeValueGreenSlider(); }

    /// Gives the width of the yellow part.
    float ChangeValueYellowSlider(double offered);
    /// Follows the pointer.
    void ChangeValueGreenSlider();

    Ref<Node> _handle;
    Ref<Label> _valueProductStations;
    Ref<SpriteRenderer> _greenSlider;
    Ref<SpriteRenderer> _yellowSlider;
    double _maxSizeLine = 3;
    double _storageVolume = 0;
    double value = 0;
    double currentValue = 0;
};

/// Makes the trade that the slider shows.
class ButtonRecycleProduct final : public ScaleTouuchBtnObj {
public:
    ButtonRecycleProduct() { _touchedScale = 0.8f; }

    void Describe(Fields& fields) override;
    void SetProductType(PRODUCT_TYPE type) { _productType = type; }

private:
    void OnPointerUp(const PointerEvent& event) override;

    Ref<SliderController> _sliderController;
    PRODUCT_TYPE _productType{};
};

/// Clears the slider and puts the panel away.
class ButtonClose final : public ScaleTouuchBtnObj {
public:
    ButtonClose() { _touchedScale = 0.9f; }

    void Describe(Fields& fields) override;

private:
    void OnPointerUp(const PointerEvent& event) override;

    Ref<Node> _closeObject;
};

/// Only looks pressed.
class ButtonOpenNuclearStation final : public ScaleTouuchBtnObj {
public:
    ButtonOpenNuclearStation() { _touchedScale = 0.8f; }
};

}  // namespace ferrowind
