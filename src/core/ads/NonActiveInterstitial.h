#pragma once

#include "engine/scene/Component.h"

namespace ferrowind {

class Label;

/// A banner that slides in from the left after a spell without a touch, counts down, and asks for an interstitial.
class NonActiveInterstitial final : public Component {
public:
    void Describe(Fields& fields) override { fields.Required("_timer", _timer); }

private:
    void Start() override;
    void Update() override;

    Routine CountDown();
    void StartOver();
    void SlideTo(float x);

    Ref<Label> _timer;
    /// Game seconds without a touch.
    float _nonactiveInterstitialTimer = 0;
    RoutineHandle _countdown;
};

}  // namespace ferrowind
