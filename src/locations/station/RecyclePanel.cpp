/*
 * Lets the player trade a product for the same amount of energy on a bar in the scene.
 * ChoiseProduct sets the yellow offer, presses and drags set the green part and with it the
 * current value, and ButtonRecycleProduct spends that value on release. Widths are shares of the
 * energy maximum read in Start, so amounts convert properly only from then on.
 */
#include "locations/station/RecyclePanel.h"

#include "core/bus/Messenger.h"
#include "engine/base/Numbers.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "state/energy/EnergyUtils.h"
#include "state/wallet/GameUtils.h"

namespace ferrowind {
namespace {

const ComponentTypes<SliderController, ButtonRecycleProduct, ButtonClose, ButtonOpenNuclearStation> kTypes;

constexpr float kBarHeight = 0.27f;

}  // namespace

void SliderController::Describe(Fields& fields) {
    fields.Required("_handle", _handle);
    fields.Required("_valueProductStations", _valueProductStations);
    fields.Required("_greenSlider", _greenSlider);
    fields.Required("_yellowSlider", _yellowSlider);
    fields.Optional("_maxSizeLine", _maxSizeLine);
    fields.Optional("value", value);
}

void SliderController::Start() {
    _storageVolume = EnergyUtils::GetMaxEnergy();
    ChangeValueGreenSlider();
}

void SliderController::ChoiseProduct(PRODUCT_TYPE type) {
    value = std::min(GameUtils::GetProduct(type), EnergyUtils::GetMaxEnergy());
    ChangeValueYellowSlider(value);
}

void SliderController::ClearProgress() {
    value = 0;
    // With nothing on offer the yellow width is zero, which holds the green one at zero wherever
    // the pointer is.
    ChangeValueGreenSlider();
}

float SliderController::ChangeValueYellowSlider(double offered) {
    // A volume of zero, as before Start, gives no width in place of a division by zero.
    const auto width = static_cast<float>(_storageVolume > 0 ? _maxSizeLine * offered / _storageVolume : 0);
    _yellowSlider->SetSize({width, kBarHeight});
    return width;
}

void SliderController::ChangeValueGreenSlider() {
    const float left = GetNode().Position().x - static_cast<float>(_maxSizeLine) / 2;
    // Measured from the bar's left end and kept within the yellow part. With a bar 3 long centred
    // at 0, a volume of 900 and 600 offered, yellow is 2 wide; a pointer at -0.5 makes green 1
    // wide, which stands for 300.
    const float width = std::clamp(Input::Touch().position.x - left, 0.0f, ChangeValueYellowSlider(value));
    _handle->SetPosition({left + width, _handle->Position().y});
    _greenSlider->SetSize({width, kBarHeight});
    currentValue = _storageVolume * width / _maxSizeLine;
    _valueProductStations->SetText(fmt::format("{}/{}", RoundHalfEven(currentValue), EnergyUtils::GetMaxEnergy()));
}

void ButtonRecycleProduct::Describe(Fields& fields) {
    ScaleTouuchBtnObj::Describe(fields);
    fields.Required("_sliderController", _sliderController);
    fields.Required("_productType", _productType);
}

void ButtonRecycleProduct::OnPointerUp(const PointerEvent& event) {
    ScaleTouuchBtnObj::OnPointerUp(event);
    if (event.cancelled) return;
    // The stock may have shrunk since the slider was set, so the trade asks for no more than is
    // left.
    const double units = std::min(_sliderController->GetCurrentValue(), GameUtils::GetProduct(_productType));
    if (!GameUtils::TrySpend(_productType, units, false, [units] { EnergyUtils::AppendEnergy(units); })) return;
    _sliderController->ClearProgress();
    Messenger::Broadcast(MessengerKeys::PRODUCT_CHANGED);
}

void ButtonClose::Describe(Fields& fields) {
    ScaleTouuchBtnObj::Describe(fields);
    fields.Required("_closeObject", _closeObject);
}

void ButtonClose::OnPointerUp(const PointerEvent& event) {
    ScaleTouuchBtnObj::OnPointerUp(event);
    if (event.cancelled) return;
    if (auto* slider = Scene::Find<SliderController>()) slider->ClearProgress();
    _closeObject->SetActive(false);
}

}  // namespace ferrowind
