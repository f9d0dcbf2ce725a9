/*
 * Moves and turns its node from a velocity and a spin that pushes change at once; while kinematic,
 * pushes are dropped and the motion is kept for later.
 */
#include "engine/effects/Debris.h"

#include "engine/base/Time.h"

namespace ferrowind {
namespace {

const ComponentTypes<Debris> kTypes;

constexpr Vec2 kGravity{0, -9.81f};

}  // namespace

void Debris::Describe(Fields& fields) {
    fields.Optional("mass", _mass);
    fields.Optional("inertia", _inertia);
    fields.Optional("gravityScale", _gravityScale);
    fields.Optional("kinematic", kinematic);
}

void Debris::AddForce(Vec2 force) {
    if (!kinematic) _velocity += force * (Time::kFixedStep / _mass);
}

void Debris::AddTorque(float torque) {
    if (!kinematic) _spin += torque * (Time::kFixedStep / _inertia) / kRadiansPerDegree;
}

void Debris::Update() {
    if (kinematic) return;
    const float seconds = Time::Delta();
    const Vec2 gained = kGravity * (_gravityScale * seconds);
    Node& node = GetNode();
    // The mean of the old and new velocity, exact under constant gravity at any frame rate: from
    // rest, 0.1 seconds falls 0.049 units.
    node.SetPosition(node.Position() + (_velocity + gained / 2.0f) * seconds);
    node.SetRotation(node.Rotation() + _spin * seconds);
    _velocity += gained;
}

}  // namespace ferrowind
