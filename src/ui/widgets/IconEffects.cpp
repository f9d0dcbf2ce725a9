/*
 * Animates the scale of a node through tweens. The pulse swells and settles in one sequence,
 * repeated as often as asked. The breathing has no loop of its own: the end of one half starts the
 * opposite one, until disabling kills the node's tweens.
 */
#include "ui/widgets/IconEffects.h"

#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"

namespace ferrowind {
namespace {

const ComponentTypes<ScaleIconEffect, IconScaler> kTypes;

constexpr float kPulseScale = 1.15f;
constexpr float kSwellSeconds = 0.03f;
constexpr float kSettleSeconds = 0.02f;

}  // namespace

void ScaleIconEffect::PulseTagged(std::string_view tag) {
    if (auto* effect = Scene::FindByTag<ScaleIconEffect>(tag)) effect->Animate();
}

void ScaleIconEffect::Animate(int loops) {
    Sequence(&GetNode())
        .Append(Tweens::Scale(GetNode(), kPulseScale, kSwellSeconds))
        .Append(Tweens::Scale(GetNode(), 1, kSettleSeconds))
        .SetLoops(loops);
}

void ScaleIconEffect::OnDestroy() {
    Tweens::Kill(&GetNode());
}

void IconScaler::Describe(Fields& fields) {
    fields.Optional("_vector3ScaleDelta", _vector3ScaleDelta);
    fields.Optional("_scaleHalfTimeInSeconds", _scaleHalfTimeInSeconds);
}

void IconScaler::OnCreate() {
    _standardScaleSize = GetNode().Scale();
}

void IconScaler::OnEnable() {
    Breathe(true);
}

void IconScaler::OnDisable() {
    Tweens::Kill(&GetNode());
}

void IconScaler::Breathe(bool shrink) {
    // Both ends are worked out from the scale stored at creation, not the present one, so an
    // interrupted breath causes no drift: a scale of 1 with a delta of 0.1 moves between 0.9 and
    // 1.
    const Vec2 scale = shrink ? _standardScaleSize - _vector3ScaleDelta : _standardScaleSize;
    Tweens::Scale(GetNode(), scale, _scaleHalfTimeInSeconds).OnComplete([this, shrink] { Breathe(!shrink); });
}

}  // namespace ferrowind
