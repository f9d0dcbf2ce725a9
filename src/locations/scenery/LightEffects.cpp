// Lights that sweep, flicker, blink and switch.

#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/effects/Noise.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

namespace ferrowind {
namespace {

constexpr Color kTransparentBlack{0, 0, 0, 0};

}  // namespace

/// Sweeps a highlight from one place to another, once in each period.
class Highlighter final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("highligth", highligth);
        fields.Required("startPosition", startPosition);
        fields.Required("endPosition", endPosition);
        fields.Optional("startDelay", startDelay);
        fields.Optional("period", period);
        fields.Optional("duration", duration);
    }

private:
    void Start() override {
        Every(startDelay, period, [this] { Highligth(); });
    }

    void Highligth() const {
        highligth->SetPosition(startPosition->Position());
        Tweens::Move(*highligth, endPosition->Position(), duration);
    }

    Ref<Node> highligth;
    Ref<Node> startPosition;
    Ref<Node> endPosition;
    float startDelay = 1;
    float period = 3;
    float duration = 1;
};

/// Lets its sprite waver like a flame.
class Flicker final : public Component {
private:
    void Update() override {
        Require<SpriteRenderer>().SetColor({.a = PerlinNoise(static_cast<float>(Time::Now()), 1)});
    }
};

/// Fades its sprite out and in, at a pace of its own.
class StarBllinkVFX final : public Component {
private:
    static constexpr float kMeanSeconds = 3;
    static constexpr float kSpreadSeconds = 1.5f;

    void Start() override {
        const float randomSpeedBlink = kMeanSeconds + Random::Range(-kSpreadSeconds, kSpreadSeconds);
        Tweens::Tint(Require<SpriteRenderer>(), kTransparentBlack, randomSpeedBlink)
            .SetEase(Ease::Linear)
            .SetLoops(kForever, Loop::Yoyo);
    }
};

/// A lit window that now and then goes dark for a second.
class WindowMine final : public Component {
public:
    void Describe(Fields& fields) override { fields.Optional("_endColor", _endColor); }

private:
    static constexpr int kLitSecondsBound = 50;

    void Start() override { StartRoutine(Blink()); }

    Routine Blink() {
        auto& window = Require<SpriteRenderer>();
        const Color startColor = window.GetColor();
        for (;;) {
            co_await Seconds(static_cast<float>(Random::Range(0, kLitSecondsBound)));
            window.SetColor(_endColor);
            co_await Seconds(1);
            window.SetColor(startColor);
        }
    }

    Color _endColor = kTransparentBlack;
};

/// A light on a time switch. It keeps its sprite's colour until it first comes on.
class WindowSwitch final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Optional("onColor", onColor);
        fields.Required("offColor", offColor);
        fields.Optional("startDelay", startDelay);
        fields.Optional("onTime", onTime);
        fields.Optional("offTime", offTime);
    }

private:
    void Start() override { StartRoutine(Switch()); }

    Routine Switch() {
        auto& window = Require<SpriteRenderer>();
        co_await Seconds(startDelay);
        for (;;) {
            co_await Seconds(offTime);
            window.SetColor(onColor);
            co_await Seconds(onTime);
            window.SetColor(offColor);
        }
    }

    Color onColor;
    Color offColor;
    float startDelay = 0;
    float onTime = 3;
    float offTime = 7;
};

namespace {

const ComponentTypes<Highlighter, Flicker, StarBllinkVFX, WindowMine, WindowSwitch> kTypes;

}  // namespace
}  // namespace ferrowind
