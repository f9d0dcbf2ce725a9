#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace ferrowind {

/// The short pulse with which an icon takes in a reward. It ends at scale 1.
class ScaleIconEffect final : public Component {
public:
    /// Pulses the node with that tag once, if there is one and it has this effect.
    static void PulseTagged(std::string_view tag);

    void Animate(int loops = 1);

private:
    void OnDestroy() override;
};

/// Breathes in and out for as long as it is enabled.
class IconScaler final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Breathe(bool shrink);

    Vec2 _vector3ScaleDelta{0.1f, 0.1f};
    float _scaleHalfTimeInSeconds = 0.5f;
    Vec2 _standardScaleSize{};
};

}  // namespace ferrowind
