#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "locations/laboratory/ConstructorTypes.h"

namespace ferrowind {

class Animator;

/// One piece of a blueprint's picture.
class ConstructorPart final : public Component {
public:
    void Describe(Fields& fields) override { fields.Required("_partType", _partType); }

    CONSTRUCTOR_PART_TYPE GetPartType() const { return _partType; }
    CONSTRUCTOR_PART_STATE GetPartState() const { return _partState; }
    /// It is shown exactly when it is found.
    void SetPartState(CONSTRUCTOR_PART_STATE state);

private:
    CONSTRUCTOR_PART_TYPE _partType{};
    CONSTRUCTOR_PART_STATE _partState{};
};

/// The picture of one blueprint: a jigsaw of the parts found so far.
class ConstructorItem final : public Component {
public:
    void Describe(Fields& fields) override;

    CONSTRUCTOR_ITEM_TYPE GetConstructorItemType() const { return _constructorItemType; }
    /// Indexed by `CONSTRUCTOR_PART_TYPE`.
    const std::vector<Ref<ConstructorPart>>& GetConstructorParts() const { return _constructorParts; }

    void UpdateParts();
    /// Covers the jigsaw with the finished picture.
    void StartAnimation(bool animated);

private:
    CONSTRUCTOR_ITEM_TYPE _constructorItemType{};
    std::vector<Ref<ConstructorPart>> _constructorParts;
    Ref<Animator> _completeItem;
};

/// The data stick that stands for a part: in its slot of the dock, or with `_isFly` on its way there.
class DataStickFly final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Seats it. With `anim` it is a new part, which comes down from where it hangs and is then shown by its dialog;
    /// without, it rises out of the dock.
    void MoveDown(bool anim);
    /// Sinks into the dock.
    void ChangeItemDown();

private:
    void Start() override;
    void OnDisable() override;

    void FlyDisk(float time);
    float SeatHeight() const;
    void SetLight(bool lit);

    /// A sibling. Without one, the stick is seated where it is.
    Ref<Node> _positionDataStick;
    Ref<Node> _light;
    bool _isFly = false;
};

/// The beam from a slot to the picture. No two flicker in step.
class LightHologram final : public Component {
public:
    void StartComplete();

private:
    void OnEnable() override;
};

}  // namespace ferrowind
