/*
 * Drives two sliders that share one scale, and an effect that goes with the green one.
 * SetPreviewLvl places or animates both for a level and an offer, while MoveSliderMainMachine runs
 * a single sweep. Both kill the movement before them, and ReplaceParticle keeps one effect at a
 * time.
 */
#include "machines/upgrades/PrizeSliderController.h"

#include <fmt/format.h>

#include "engine/effects/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"

namespace ferrowind {
namespace {

const ComponentTypes<PrizeSliderController> kTypes;

constexpr float kMoveSeconds = 0.15f;
constexpr float kSweepSeconds = 1;

}  // namespace

void PrizeSliderController::Describe(Fields& fields) {
    fields.Required("_greenSlider", _greenSlider);
    fields.Required("_yellowSlider", _yellowSlider);
    fields.Optional("_txtPrizeLvl", _txtPrizeLvl);
    fields.Required("_particleEffect", _particleEffect);
    fields.Required("_leftPosition", _leftPosition);
    fields.Required("_rightPosition", _rightPosition);
}

void PrizeSliderController::SetPreviewLvl(int maxPrizeLvl, int targetLvl, int upgradeLvl, bool animate, bool isParticle,
                                          bool fromBegin) {
    // With a level of 10, an offer of 5 and a milestone at 25, green goes to 10, yellow to 15, and
    // the text reads 10/25.
    const auto reached = static_cast<float>(targetLvl);
    const auto offered = static_cast<float>(targetLvl + upgradeLvl);
    _movement.Kill();
    _greenSlider->SetMax(static_cast<float>(maxPrizeLvl));
    _yellowSlider->SetMax(static_cast<float>(maxPrizeLvl));
    if (animate) {
        if (isParticle) ReplaceParticle(Ref(_greenSlider->Handle())->Position(), !fromBegin);
        // Yellow waits for green, so the whole movement takes two times kMoveSeconds.
        _movement = Sequence(this)
                        .Append(Tweens::Value(*_greenSlider, reached, kMoveSeconds))
                        .Append(Tweens::Value(*_yellowSlider, offered, kMoveSeconds));
    } else {
        _greenSlider->SetValue(reached);
        _yellowSlider->SetValue(offered);
    }
    // A milestone level of 0 leaves the old text in place.
    if (maxPrizeLvl != 0 && _txtPrizeLvl) _txtPrizeLvl->SetText(fmt::format("{}/{}", targetLvl, maxPrizeLvl));
}

void PrizeSliderController::MoveSliderMainMachine() {
    _movement.Kill();
    // The kill may have left an earlier sweep halfway, so with an effect present the bar starts
    // again from 0. Otherwise it sweeps on from where it stands.
    if (_particleEffectClone) _greenSlider->SetValue(0);
    ReplaceParticle(_leftPosition->Position(), true);
    _movement = Tweens::Value(*_greenSlider, _greenSlider->Max(), kSweepSeconds).OnComplete([slider = _greenSlider] {
        slider->SetValue(0);
    });
    // Takes as long as the bar's sweep, so that both arrive together.
    Tweens::MoveX(*_particleEffectClone, _rightPosition->Position().x, kSweepSeconds);
}

void PrizeSliderController::ReplaceParticle(Vec2 position, bool play) {
    // The old effect is destroyed before its reference is overwritten, or it would stay in the
    // scene.
    if (_particleEffectClone) _particleEffectClone->Destroy();
    _particleEffectClone = Instantiate(_particleEffect, &GetNode(), position);
    if (play) _particleEffectClone->Require<ParticleSystem>().Play();
}

}  // namespace ferrowind
