#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "ui/counters/UnsaturatedEffect.h"

namespace ferrowind {

class Animator;
class SecondaryMachine;
class Skeleton;

/// The pulsing sign over a machine that has run out of energy.
class LowEnergyIcon final : public Component {
public:
    void Describe(Fields& fields) override;

    void Activate(bool value) const;

private:
    void OnCreate() override;

    std::vector<Ref<SpriteRenderer>> _spriteRenderers;
};

/// Shows a secondary machine's generation: hurrying while energy is high, still and grey while it is low.
class MachineAnimationController final : public Component {
public:
    void Describe(Fields& fields) override;

    void InitializeAnimation(const SecondaryMachine& currentMachine);
    void RefreshSpeedUpEffects();
    /// For all that moves on the model. At 0 its smoke and sparks stop too.
    void CheckAnimationSpeed(float speedAnimation) const;
    int GetSortingLayerGraphic() const;

private:
    void OnEnable() override;

    void ShowAnimator();
    void PlaySkeleton();
    /// Null before the first `InitializeAnimation`, for the type `NONE`, and when the generation has no model.
    Node* Model() const;

    Ref<Node> _highEnergyEffect;
    Ref<LowEnergyIcon> _lowEnergyIcon;
    Ref<UnsaturatedEffect> _unsaturateEffect;
    ANIMATION_MACHINE_TYPE _animationMachineType = ANIMATION_MACHINE_TYPE::NONE;
    /// One for each generation.
    std::vector<Ref<Animator>> _machineAnimators;
    /// With one clip for each generation.
    Ref<Skeleton> _skeletonAnimationMachine;
    /// The generation on show.
    std::optional<std::size_t> _indexMachine;
};

}  // namespace ferrowind
