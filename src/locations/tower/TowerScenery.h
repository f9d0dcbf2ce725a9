#pragma once

#include <array>

#include "engine/scene/Component.h"

namespace ferrowind {

class Label;
class SpriteRenderer;

/// Two trucks that take turns to drive to each other's place.
class TruckController final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Start() override { StartRoutine(MoveTruck()); }
    void OnDisable() override;

    Routine MoveTruck();

    Ref<Node> _truckOne;
    Ref<Node> _truckTwo;
};

/// Sways the two flags on the roof.
class FloorEvilTower final : public Component {
public:
    void Describe(Fields& fields) override { fields.Required("_flags", _flags); }

private:
    void Start() override { FlagsMove(); }

    void FlagsMove();

    std::array<Ref<Node>, 2> _flags;
};

/// Keeps the crane on its node in one piece: the mast reaches the ground, and the rope the hook.
class CraneRigging final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void LateUpdate() override;

    Ref<SpriteRenderer> _mast;
    Ref<Node> _foot;
    Ref<Node> _cab;
    Ref<SpriteRenderer> _rope;
    Ref<Node> _trolley;
    Ref<Node> _block;
};

/// Names the floor that has just opened, and its bonus.
class FloorOpenedBanner final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Start() override;

    Ref<Label> _name;
    Ref<Label> _bonus;
    Ref<SpriteRenderer> _icon;
};

}  // namespace ferrowind
