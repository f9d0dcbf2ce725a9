/*
 * Keeps a machine's model in step with its generation and with the energy state.
 * `InitializeAnimation` notes the generation, brings up the matching animator or skeleton clip and
 * hands the model to the grey effect; it ends in the same refresh that each energy change
 * triggers. That refresh sets speed, particles, the high-energy effect, the low-energy icon and
 * the greying. Most steps go through `Model`, which depends on the noted generation, so before the
 * first `InitializeAnimation` an energy change reaches just the effect and the icon.
 */
#include "machines/models/MachineAnimationController.h"

#include "core/bus/Messenger.h"
#include "engine/animation/Animator.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "machines/catalogue/Machine.h"
#include "machines/models/EnergyLook.h"
#include "state/energy/EnergyUtils.h"

namespace ferrowind {
namespace {

const ComponentTypes<MachineAnimationController, LowEnergyIcon> kTypes;

constexpr float kIconFadeSeconds = 1;
constexpr float kFadedIconScale = 0.9f;

}  // namespace

void LowEnergyIcon::Describe(Fields& fields) {
    fields.Required("_spriteRenderers", _spriteRenderers);
}

// Each sprite gets its own endless two-second pulse: one second to fade out and shrink to 0.9 of
// its size, one second to return. Both scale targets are worked out here, before any tween runs,
// so the second is the original size.
void LowEnergyIcon::OnCreate() {
    for (SpriteRenderer* sprite : _spriteRenderers) {
        Node& node = sprite->GetNode();
        Sequence(sprite)
            .Append(Tweens::Fade(*sprite, 0, kIconFadeSeconds))
            .Join(Tweens::Scale(node, node.Scale() * kFadedIconScale, kIconFadeSeconds))
            .Append(Tweens::Fade(*sprite, 1, kIconFadeSeconds))
            .Join(Tweens::Scale(node, node.Scale(), kIconFadeSeconds))
            .SetLoops(kForever);
    }
}

// Switches the sprites' nodes and leaves the icon's own node as it is.
void LowEnergyIcon::Activate(bool value) const {
    for (const SpriteRenderer* sprite : _spriteRenderers) sprite->GetNode().SetActive(value);
}

void MachineAnimationController::Describe(Fields& fields) {
    fields.Required("_highEnergyEffect", _highEnergyEffect);
    fields.Required("_lowEnergyIcon", _lowEnergyIcon);
    fields.Required("_unsaturateEffect", _unsaturateEffect);
    fields.Optional("_animationMachineType", _animationMachineType);
    fields.Optional("_machineAnimators", _machineAnimators);
    fields.Optional("_skeletonAnimationMachine", _skeletonAnimationMachine);
}

void MachineAnimationController::OnEnable() {
    Messenger::AddListener(MessengerKeys::ENERGY_STATE_CHANGE, WhileEnabled(), [this] { RefreshSpeedUpEffects(); });
}

void MachineAnimationController::InitializeAnimation(const SecondaryMachine& currentMachine) {
    const auto generation = static_cast<std::size_t>(currentMachine.GetGeneration());
    // The first call passes this test, because an empty optional differs from any number. A
    // repeated call with the same generation does not start the clip again. The index must be
    // stored before the two calls below, as `Model` reads it.
    if (std::exchange(_indexMachine, generation) != generation) {
        if (_animationMachineType == ANIMATION_MACHINE_TYPE::ANIMATOR_ANIMATION) ShowAnimator();
        if (_animationMachineType == ANIMATION_MACHINE_TYPE::SKELETON_ANIMATION) PlaySkeleton();
    }
    RefreshSpeedUpEffects();
}

void MachineAnimationController::ShowAnimator() {
    Node* model = Model();
    // With no model for this generation, the animators stay as they were and the grey effect keeps
    // its former sprites.
    if (!model) return;
    for (Animator* animator : _machineAnimators) {
        if (animator) animator->GetNode().SetActive(&animator->GetNode() == model);
    }
    const auto sprites = model->GetAllInChildren<SpriteRenderer>();
    _unsaturateEffect->Initialize(std::vector<Ref<SpriteRenderer>>(sprites.begin(), sprites.end()));
}

void MachineAnimationController::PlaySkeleton() {
    Node* model = Model();
    // With three clips, generations 0 to 2 have one. Generation 3 leaves the current clip playing.
    if (!model || *_indexMachine >= _skeletonAnimationMachine->Clips().size()) return;
    _skeletonAnimationMachine->Play(_skeletonAnimationMachine->Clips()[*_indexMachine].name);
    _unsaturateEffect->Initialize(*model);
}

void MachineAnimationController::RefreshSpeedUpEffects() {
    const ENERGY_STATE state = EnergyUtils::GetEnergyState();
    const bool isLow = state == ENERGY_STATE::LOW_ENERGY;
    // The speed is 0 at low energy, 1.5 at high and 1 otherwise. `ModelSpeed` knows nothing of
    // stopping, so the low case is chosen here.
    CheckAnimationSpeed(isLow ? 0 : ModelSpeed(state));
    _highEnergyEffect->SetActive(state == ENERGY_STATE::HI_ENERGY);
    _lowEnergyIcon->Activate(isLow);
    if (Model()) _unsaturateEffect->Activate(_animationMachineType, isLow);
}

void MachineAnimationController::CheckAnimationSpeed(float speedAnimation) const {
    const Node* model = Model();
    if (!model) return;
    for (Animator* animator : model->GetAllInChildren<Animator>()) animator->SetSpeed(speedAnimation);
    for (ParticleSystem* particles : model->GetAllInChildren<ParticleSystem>())
        particles->SetEnabled(speedAnimation > 0);
}

// Gives the order of the `SortingGroup` on the model's own node, or 0 if there is no model or no
// group.
int MachineAnimationController::GetSortingLayerGraphic() const {
    const SortingGroup* group = Model() ? Model()->Get<SortingGroup>() : nullptr;
    return group ? group->Order() : 0;
}

Node* MachineAnimationController::Model() const {
    if (!_indexMachine) return nullptr;
    switch (_animationMachineType) {
        case ANIMATION_MACHINE_TYPE::SKELETON_ANIMATION:
            return _skeletonAnimationMachine ? &_skeletonAnimationMachine->GetNode() : nullptr;
        case ANIMATION_MACHINE_TYPE::ANIMATOR_ANIMATION: {
            // The range test must come before the element is read. With two animators, generation
            // 2 gives null, and so does an empty entry.
            const bool isDrawn = *_indexMachine < _machineAnimators.size() && _machineAnimators[*_indexMachine];
            return isDrawn ? &_machineAnimators[*_indexMachine]->GetNode() : nullptr;
        }
        case ANIMATION_MACHINE_TYPE::NONE: return nullptr;
    }
    return nullptr;
}

}  // namespace ferrowind
