// Small endless motions that content can put on any node.

#include <algorithm>

#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/render/Graphic.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "locations/scenery/DoMoveYoyo.h"
#include "locations/scenery/YoYoEffect.h"

namespace ferrowind {
namespace {

// The swings ease in and out smoothly. The engine's flash ease doubles back halfway through a leg, which on a slow
// drift or a pipe rib reads as a stutter, so it is not used here.
constexpr Ease kSwingEase = Ease::InOutQuad;

/// The equal of `to` that is at most half a turn from the node's angle.
float NearestAngle(const Node& node, float to) {
    return node.Rotation() + std::remainder(to - node.Rotation(), 360.0f);
}

}  // namespace

static void ReadField(Loop& member, const FieldValue& value) {
    if (value.text != "Restart" && value.text != "Yoyo") value.Reject("must be Restart or Yoyo");
    member = value.text == "Yoyo" ? Loop::Yoyo : Loop::Restart;
}

/// Turns its node to a set of angles, over and over.
class LoopedRotation : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Optional("_durtion", _durtion);
        fields.Optional("_ease", _ease);
        fields.Optional("_loopType", _loopType);
    }

protected:
    /// With no depth, a tilt about the horizontal axis shows as foreshortening.
    void Spin(float tilt, float turn, float degrees) const {
        Node& node = GetNode();
        const auto foreshorten = [&node, rest = node.Scale()](float angle) {
            node.SetScale({rest.x, rest.y * Direction(angle).x});
        };
        Repeat(Tweens::Rotate(node, degrees, _durtion));
        if (turn != node.Turn()) Repeat(Tweens::Turn(node, turn, _durtion));
        if (tilt != 0) Repeat(Tweens::Float(&node, 0, tilt, _durtion, foreshorten));
    }

private:
    void Repeat(const Tween& tween) const { tween.SetEase(_ease).SetLoops(kForever, _loopType).SetOwner(this); }

    float _durtion = 8;
    Ease _ease = Ease::Linear;
    Loop _loopType = Loop::Restart;
};

/// A cog, which goes clockwise unless it is reversed.
class CogAnim final : public LoopedRotation {
public:
    void Describe(Fields& fields) override {
        LoopedRotation::Describe(fields);
        fields.Optional("_degrees", _degrees);
        fields.Optional("_angleX", _angleX);
        fields.Optional("IsReversed", IsReversed);
    }

private:
    // The cog keeps the turn it has about the vertical axis: a mirrored cog stays mirrored.
    void Start() override { Spin(_angleX, GetNode().Turn(), IsReversed ? _degrees : -_degrees); }

    float _degrees = 25;
    float _angleX = 8;
    bool IsReversed = false;
};

class RotateAnim final : public LoopedRotation {
public:
    void Describe(Fields& fields) override {
        LoopedRotation::Describe(fields);
        fields.Optional("_x", _x);
        fields.Optional("_y", _y);
        fields.Optional("_z", _z);
    }

private:
    void Start() override { Spin(_x, _y, _z); }

    float _x = 0;
    float _y = 0;
    float _z = 0;
};

class DoRotate final : public Component {
public:
    void Describe(Fields& fields) override { fields.Optional("speed", speed); }

private:
    void Update() override { GetNode().SetRotation(std::fmod(GetNode().Rotation() + speed * Time::Delta(), 360.0f)); }

    /// Degrees a second.
    float speed = 1;
};

/// Swings between its node's angle and `rotation` degrees further.
class DoRotateYoyo final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Optional("debug", debug);
        fields.Optional("duratiuon", duratiuon);
        fields.Required("rotation", rotation);
    }

private:
    void Start() override {
        Node& node = GetNode();
        const float startRotation = debug ? 0 : node.Rotation();
        Tweens::Rotate(node, NearestAngle(node, startRotation + rotation), duratiuon)
            .SetEase(debug ? Ease::Linear : kSwingEase)
            .SetLoops(kForever, Loop::Yoyo);
    }

    /// Takes `rotation` as the far angle itself, and swings at an even speed.
    bool debug = false;
    float duratiuon = 1;
    float rotation = 0;
};

/// Half a turn at a time, for something that looks the same upside down.
class TurnOverEffect final : public Component {
private:
    static constexpr float kSeconds = 3;

    void OnEnable() override { TurnOver(); }
    void OnDisable() override { Tweens::Kill(&GetNode()); }

    void TurnOver() {
        Tweens::Rotate(GetNode(), 180, kSeconds).OnComplete([this] {
            GetNode().SetRotation(0);
            TurnOver();
        });
    }
};

class DoShakePosition final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Optional("debug", debug);
        fields.Optional("duratiuon", duratiuon);
        fields.Optional("strength", strength);
        fields.Optional("vibrato", vibrato);
        fields.Optional("randomness", randomness);
        fields.Optional("snapping", snapping);
        fields.Optional("fadeOut", fadeOut);
    }

private:
    void Start() override { Shake(); }

    void Shake() {
        Node& node = GetNode();
        const Tween shake = Tweens::LocalPath(node, DrawOffsets(), duratiuon, PathShape::Linear);
        shake.SetRelative().SetEase(Ease::Linear).SetLoops(debug ? 1 : kForever);
        shake.SetOwner(this).OnComplete([this] { Shake(); });
        if (snapping) shake.OnUpdate([&node] { node.SetLocalPosition(glm::round(node.LocalPosition())); });
    }

    /// Each lies about opposite the one before, and the last is the place of rest.
    std::vector<Vec2> DrawOffsets() const {
        const int count = std::max(Saturate<int>(static_cast<float>(vibrato) * duratiuon), 2);
        std::vector<Vec2> offsets;
        float angle = Random::Range(0.0f, 360.0f);
        for (int index = 0; index + 1 < count; ++index) {
            const float faded = fadeOut ? static_cast<float>(index) / static_cast<float>(count) : 0;
            offsets.push_back(Direction(angle) * strength * (1 - faded));
            angle += 180 + Random::Range(-randomness, randomness);
        }
        offsets.push_back(Vec2{});
        return offsets;
    }

    /// Draws a new shake each time, in place of repeating one.
    bool debug = false;
    float duratiuon = 1;
    float strength = 1;
    /// Jolts a second.
    int vibrato = 10;
    /// In degrees.
    float randomness = 90;
    bool snapping = false;
    bool fadeOut = true;
};

/// A slight wobble of the scale.
class ScaleEffect final : public Component {
private:
    static constexpr float kStrength = 0.05f;

    void Start() override { Tweens::ShakeScale(GetNode(), Vec2{kStrength}, 1, 0).SetLoops(kForever).SetOwner(this); }
};

namespace {

const ComponentTypes<CogAnim, RotateAnim, DoRotate, DoRotateYoyo, TurnOverEffect, DoShakePosition, ScaleEffect,
                     DoMoveYoyo, YoYoEffect>
    kTypes;

}  // namespace

void DoMoveYoyo::Describe(Fields& fields) {
    fields.Optional("debug", debug);
    fields.Optional("duratiuon", duratiuon);
    fields.Required("offset", offset);
}

void DoMoveYoyo::Swing() {
    Tweens::Move(GetNode(), GetNode().Position() + offset, duratiuon)
        .SetEase(kSwingEase)
        .SetLoops(debug ? 1 : kForever, Loop::Yoyo)
        .OnComplete([this] { Swing(); });
}

void DoMoveYoyo::OnDisable() {
    Tweens::Kill(&GetNode());
}

void YoYoEffect::Describe(Fields& fields) {
    fields.Optional("_amplitude", _amplitude);
    fields.Optional("_delay", _delay);
    fields.Optional("_duration", _duration);
    fields.Optional("_ease", _ease);
    fields.Optional("_easeMove", _easeMove);
    fields.Optional("_endAlpha", _endAlpha);
    fields.Optional("_maxScale", _maxScale);
    fields.Optional("_reversed", _reversed);
    fields.Optional("_withAlpha", _withAlpha);
    fields.Optional("_withScale", _withScale);
}

void YoYoEffect::DisableByClick() {
    if (auto* button = Get<Button>()) button->OnClick.Add(this, [this] { SetEnabled(false); });
}

void YoYoEffect::OnEnable() {
    Timers::After(WhileEnabled(), _delay, [this] { Play(); });
}

void YoYoEffect::Play() {
    Node& node = GetNode();
    const Sequence sequence(WhileEnabled());
    if (_amplitude != 0) {
        const float farY = node.Position().y + (_reversed ? -_amplitude : _amplitude);
        sequence.Append(Tweens::MoveY(node, farY, _duration).SetEase(_easeMove));
    }
    if (_withScale) sequence.Join(Tweens::Scale(node, _maxScale, _duration));
    if (_withAlpha) sequence.Join(Tweens::Fade(Require<Graphic>(), _endAlpha, _duration)).SetEase(_ease);
    sequence.SetLoops(kForever, Loop::Yoyo);
}

}  // namespace ferrowind
