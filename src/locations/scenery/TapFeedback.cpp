// What the finger leaves on the screen.

#include "core/bus/Messenger.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/TrailRenderer.h"
#include "engine/input/Input.h"
#include "engine/render/Canvas.h"

namespace ferrowind {

/// Marks every press with a burst, on the interface too, and announces it as `CLICK_ON_SCREEN`.
class TapEffect final : public Component {
public:
    void Describe(Fields& fields) override { fields.Required("_tapEffect", _tapEffect); }

private:
    void Update() override {
        if (!Input::Touch().began) return;
        Messenger::Broadcast(MessengerKeys::CLICK_ON_SCREEN);
        const Node& emitter = _tapEffect->GetNode();
        const Vec2 local = emitter.LocalToWorld().Inverse().Point(Input::Touch().position);
        _tapEffect->SetShapePosition(local / Canvas::UnitsPerPixel(emitter));
        _tapEffect->Play();
    }

    Ref<ParticleSystem> _tapEffect;
};

/// Draws its node's trail behind the finger.
class TrailPointer final : public Component {
private:
    void Update() override {
        const TouchState& touch = Input::Touch();
        if (touch.began) StartRoutine(BeginStroke());
        if (touch.pressed && TrailEnabled()) SetNewPosition();
    }

    /// The trail is off while it jumps to the finger, or it would streak from where the last stroke ended.
    Routine BeginStroke() {
        DeactivateTrail();
        co_await EndOfFrame();
        co_await EndOfFrame();
        SetNewPosition();
        co_await EndOfFrame();
        ActivateTrail();
    }

    void SetNewPosition() const { GetNode().SetPosition(Input::Touch().position); }
    void ActivateTrail() const { Require<TrailRenderer>().SetEmitting(true); }
    void DeactivateTrail() const { Require<TrailRenderer>().SetEmitting(false); }
    bool TrailEnabled() const { return Require<TrailRenderer>().Emitting(); }
};

namespace {

const ComponentTypes<TapEffect, TrailPointer> kTypes;

}  // namespace
}  // namespace ferrowind
