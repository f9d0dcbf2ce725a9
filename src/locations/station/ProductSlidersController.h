#pragma once

#include "engine/content/Setup.h"
#include "engine/scene/Component.h"
#include "locations/station/Trades.h"
#include "state/setups/PrizeIconsSetup.h"

namespace ferrowind {

class Image;
class Slider;

/// The look of the refuel dialog's four sliders, of which only one can be in use at a time.
class ProductSlidersController final : public Component {
public:
    using Sliders = PerProduct<Ref<Slider>>;

    void Describe(Fields& fields) override;

    /// Dims the others while `mainSlider` is in use. With none, it puts away the sliders of products that are out of
    /// stock, and fits the range of the rest to the room in the energy store.
    void HideObjectSlider(const Sliders& sliders, const Slider* mainSlider);
    /// Shows the ways in which each handle can still go.
    void ArrowSliderController(const Sliders& sliders);

private:
    /// Forward, then back.
    using Arrows = std::array<Ref<Node>, 2>;

    /// Usable, or dimmed while another slider is in use.
    void OnSliderObjects(Slider& slider, std::size_t index);
    void OffSliderObjects(Slider& slider, std::size_t index);
    /// In stock, with a range that fits the room in the store; or out of stock and put away.
    void ShowSliderObjects(Slider& slider, std::size_t index);
    void HideSliderObjects(Slider& slider, std::size_t index);
    void SetLook(Slider& slider, std::size_t index, bool lit);

    Setup<PrizeIconsSetup> _productsSetup;
    PerProduct<Ref<Image>> _iconProduct;
    PerProduct<Ref<Image>> _handlerSlider;
    PerProduct<Ref<Image>> _lightProduct;
    PerProduct<Ref<Node>> _backgroundsSlider;
    PerProduct<Arrows> _arrows;
    /// These two are lit, then dimmed.
    std::array<Sprite, 2> _handlerIcon;
    std::array<Color, 2> _lightColor;
};

}  // namespace ferrowind
