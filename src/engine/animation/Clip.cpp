/*
 * Turns a clip's time into the pose of one node per track. Binding notes the node's rest values,
 * applying samples the curves and writes rest and curve together, and resetting writes the rest
 * values back. Each pose is computed from the rest values and not from the last pose, so errors do
 * not build up. For the same reason two tracks of a clip that key the same property of one node do
 * not add up: the later one wins.
 */
#include "engine/animation/Clip.h"

#include <algorithm>

#include "engine/base/Numbers.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteRenderer.h"

namespace ferrowind {
namespace {

bool Keyed(const Curve& channel) {
    return !channel.points.empty();
}

}  // namespace

void Track::Describe(Fields& fields) {
    fields.Optional("node", _node);
    fields.Optional("x", _x);
    fields.Optional("y", _y);
    fields.Optional("rotation", _rotation);
    fields.Optional("turn", _turn);
    fields.Optional("scale", _scale);
    fields.Optional("scaleX", _scaleX);
    fields.Optional("scaleY", _scaleY);
    fields.Optional("alpha", _alpha);
    fields.Optional("frames", _frames);
    fields.Optional("repeat", _repeat);
    fields.Optional("phase", _phase);
    fields.Optional("linear", _linear);
}

// Has to run while the node still stands in its rest pose, or every later pose would start from a
// moved one.
void Track::Bind(Node& owner) {
    if (!_node) _node = owner;
    _graphic = _node->Get<Graphic>();
    _group = _node->Get<CanvasGroup>();
    _restPosition = _node->AnchoredPosition();
    _restScale = _node->Scale();
    _restRotation = _node->Rotation();
    _restTurn = _node->Turn();
    _restAlpha = _group ? _group->alpha : _graphic ? _graphic->Alpha() : 1;
}

void Track::Apply(float clipTime) const {
    if (!_node) return;
    // With a repeat of 2 and no phase, clip time 0.75 gives 1.5 cycles and samples the keys at
    // 0.5, while clip time 0.5 gives exactly 1 and samples their end.
    const float cycles = clipTime * _repeat + _phase;
    // The very end of the keys is their last pose, not the first one again.
    const float time = cycles > 0 && glm::fract(cycles) == 0 ? 1 : glm::fract(cycles);
    ApplyPlacement(time);
    ApplyLook(time);
}

void Track::Reset() const {
    if (!_node) return;
    // `Apply` writes both axes when either has keys, so both go back. Channels without keys are
    // not touched, and keep what other code has set.
    if (Keyed(_x) || Keyed(_y)) _node->SetAnchoredPosition(_restPosition);
    if (Keyed(_rotation)) _node->SetRotation(_restRotation);
    if (Keyed(_turn)) _node->SetTurn(_restTurn);
    if (Keyed(_scale) || Keyed(_scaleX) || Keyed(_scaleY)) _node->SetScale(_restScale);
    if (Keyed(_alpha)) SetAlpha(_restAlpha);
}

// `neutral` is what leaves the rest value as it is: 0 where the channel is added, 1 where it
// multiplies.
float Track::Sample(const Curve& channel, float time, float neutral) const {
    if (!Keyed(channel)) return neutral;
    return _linear ? channel.EvaluateLinear(time) : channel.Evaluate(time);
}

void Track::ApplyPlacement(float time) const {
    if (Keyed(_x) || Keyed(_y)) {
        _node->SetAnchoredPosition(_restPosition + Vec2{Sample(_x, time, 0), Sample(_y, time, 0)});
    }
    if (Keyed(_rotation)) _node->SetRotation(_restRotation + Sample(_rotation, time, 0));
    if (Keyed(_turn)) _node->SetTurn(_restTurn + Sample(_turn, time, 0));
    if (Keyed(_scale) || Keyed(_scaleX) || Keyed(_scaleY)) {
        _node->SetScale(_restScale * Sample(_scale, time, 1) *
                        Vec2{Sample(_scaleX, time, 1), Sample(_scaleY, time, 1)});
    }
}

void Track::ApplyLook(float time) const {
    if (Keyed(_alpha)) SetAlpha(Clamp01(Sample(_alpha, time, 1)));
    if (_frames.empty()) return;
    // Of four frames, time 0.6 gives 2.4 and shows index 2. Time 1 gives 4, which the next line
    // caps at 3.
    const auto index = Saturate<std::size_t>(time * static_cast<float>(_frames.size()));
    const Sprite frame = _frames[std::min(index, _frames.size() - 1)];
    if (auto* renderer = _node->Get<SpriteRenderer>()) return renderer->SetSprite(frame);
    _node->Require<Image>().SetSprite(frame);
}

// A group goes before a graphic, the same choice by which `Bind` read the rest alpha.
void Track::SetAlpha(float alpha) const {
    if (_group) {
        _group->alpha = alpha;
    } else {
        _graphic->SetAlpha(alpha);
    }
}

void Clip::Describe(Fields& fields) {
    fields.Optional("name", name);
    fields.Optional("length", length);
    fields.Optional("loop", loop);
    fields.Optional("trigger", trigger);
    fields.Optional("next", next);
    fields.Repeated("track", tracks);
}

}  // namespace ferrowind
