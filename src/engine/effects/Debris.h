#pragma once

#include "engine/scene/Component.h"

namespace ferrowind {

/// Makes its node fall and tumble through the world. It hits nothing.
class Debris final : public Component {
public:
    void Describe(Fields& fields) override;

    /// A push that lasts one fixed step: a force of 100 gives a body of mass 1 two units a second.
    void AddForce(Vec2 force);
    /// The same for turning, anticlockwise: a torque of 100 gives an inertia of 1 two radians a second.
    void AddTorque(float torque);

    /// A kinematic body stays where it is.
    bool kinematic = false;

private:
    void Update() override;

    float _mass = 1;
    float _inertia = 1;
    float _gravityScale = 1;
    Vec2 _velocity{};
    /// Degrees a second.
    float _spin = 0;
};

}  // namespace ferrowind
