/*
 * Sets the look, range and arrows of the refuel sliders from the stock, the energy store and the
 * slider being moved. HideObjectSlider picks a state for each slider and hands it to one of four
 * small methods, which all end in SetLook. ArrowSliderController works from the sliders' current
 * values, so it has to be called after those are set.
 */
#include "locations/station/ProductSlidersController.h"

#include "engine/render/Image.h"
#include "engine/ui/Slider.h"
#include "state/energy/EnergyUtils.h"
#include "state/wallet/GameUtils.h"

namespace ferrowind {
namespace {

const ComponentTypes<ProductSlidersController> kTypes;

constexpr PerProduct<std::string_view> kArrowFields{"_arrowSliderA", "_arrowSliderB", "_arrowSliderC", "_arrowSliderD"};
constexpr float kNearStart = 0.2f;
constexpr float kNearEnd = 0.9f;

}  // namespace

void ProductSlidersController::Describe(Fields& fields) {
    fields.Required("_iconProduct", _iconProduct);
    fields.Required("_handlerSlider", _handlerSlider);
    fields.Required("_lightProduct", _lightProduct);
    fields.Required("_backgroundsSlider", _backgroundsSlider);
    fields.Required("_handlerIcon", _handlerIcon);
    fields.Required("_lightColor", _lightColor);
    for (std::size_t index = 0; index < _arrows.size(); ++index) fields.Required(kArrowFields[index], _arrows[index]);
}

void ProductSlidersController::HideObjectSlider(const Sliders& sliders, const Slider* mainSlider) {
    for (std::size_t index = 0; index < sliders.size(); ++index) {
        Slider& slider = *sliders[index];
        const double held = GameUtils::GetProduct(kStationProducts[index].type);
        // With a main slider at 5 the others are dimmed; at 0, those with more than one unit in
        // stock light up again. At exactly 1 neither case applies to the others, and they keep the
        // look they had.
        if (!mainSlider) {
            held >= 1 ? ShowSliderObjects(slider, index) : HideSliderObjects(slider, index);
        } else if (held > 1 && (&slider == mainSlider || mainSlider->Value() < 1)) {
            OnSliderObjects(slider, index);
        } else if (mainSlider->Value() > 1) {
            OffSliderObjects(slider, index);
        }
    }
}

void ProductSlidersController::OnSliderObjects(Slider& slider, std::size_t index) {
    SetLook(slider, index, true);
}

void ProductSlidersController::OffSliderObjects(Slider& slider, std::size_t index) {
    SetLook(slider, index, false);
}

void ProductSlidersController::ShowSliderObjects(Slider& slider, std::size_t index) {
    const double room = EnergyUtils::GetMaxEnergy() - EnergyUtils::GetEnergy();
    // Room for 600 at 20 energy a unit gives a range of 30 units. The stock plays no part here;
    // the dialog pulls a slider back to it on a change.
    slider.SetMax(static_cast<float>(room / kStationProducts[index].energyPerUnit));
    for (Node* arrow : _arrows[index]) arrow->SetActive(true);
    SetLook(slider, index, true);
}

void ProductSlidersController::HideSliderObjects(Slider& slider, std::size_t index) {
    _backgroundsSlider[index]->SetActive(false);
    for (Node* arrow : _arrows[index]) arrow->SetActive(false);
    SetLook(slider, index, false);
}

void ProductSlidersController::SetLook(Slider& slider, std::size_t index, bool lit) {
    const StationProduct& product = kStationProducts[index];
    slider.SetInteractable(lit);
    _handlerSlider[index]->SetSprite(_handlerIcon[lit ? 0 : 1]);
    _lightProduct[index]->SetColor(_lightColor[lit ? 0 : 1]);
    _iconProduct[index]->SetSprite(_productsSetup->GetPrizeSmallIcon(lit ? product.reward : product.rewardGrey));
}

void ProductSlidersController::ArrowSliderController(const Sliders& sliders) {
    for (std::size_t index = 0; index < sliders.size(); ++index) {
        const float share = sliders[index]->NormalizedValue();
        // At 25 of 50 both arrows show, at 5 of 50 only the forward one, at 48 of 50 only the back
        // one. A value of 1 or less keeps the forward arrow even when a short range makes its
        // share high.
        _arrows[index][0]->SetActive(share <= kNearEnd || sliders[index]->Value() <= 1);
        _arrows[index][1]->SetActive(share >= kNearStart);
    }
}

}  // namespace ferrowind
