#pragma once

#include "engine/content/Template.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace ferrowind {

class Label;
class Slider;

/// The way to a machine's next milestone: a green bar for its level over a yellow one for the level on offer.
class PrizeSliderController final : public Component {
public:
    void Describe(Fields& fields) override;

    /// `isParticle` puts the effect at the end of the green bar as it moves off, unplayed with `fromBegin`.
    void SetPreviewLvl(int maxPrizeLvl, int targetLvl, int upgradeLvl, bool animate, bool isParticle = false,
                       bool fromBegin = false);
    /// Sweeps the green bar to its end, with the effect running along, and empties it.
    void MoveSliderMainMachine();

    Slider& GetGreenSlider() const { return *_greenSlider; }
    Slider& GetYellowSlider() const { return *_yellowSlider; }

private:
    void ReplaceParticle(Vec2 position, bool play);

    Ref<Slider> _greenSlider;
    Ref<Slider> _yellowSlider;
    Ref<Label> _txtPrizeLvl;
    Template _particleEffect;
    Ref<Node> _leftPosition;
    Ref<Node> _rightPosition;

    Ref<Node> _particleEffectClone;
    Tween _movement;
};

}  // namespace ferrowind
