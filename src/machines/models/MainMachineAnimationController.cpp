/*
 * Dresses the main machine's skeleton by level and sets its pace by energy. `Start` applies both
 * once, and from then on the two messages bring later changes while the component is enabled. The
 * level goes through the static `WearSkinAfter`, which works on whatever skeleton and effect node
 * it is given and uses no state of the component.
 */
#include "machines/models/MainMachineAnimationController.h"

#include "core/bus/Messenger.h"
#include "engine/animation/Animator.h"
#include "machines/catalogue/MachineUtils.h"
#include "machines/models/EnergyLook.h"
#include "state/energy/EnergyUtils.h"

namespace ferrowind {
namespace {

const ComponentTypes<MainMachineAnimationController> kTypes;

constexpr int kLastSkin = 50;

// One row holds from `firstSkin` up to the start of the next band. `drillEffect` is a local
// position, so it depends on the effect's parent.
struct Band {
    int firstSkin;
    std::string_view animation;
    Vec2 drillEffect;
};

/// The latest first. Earlier skins keep what the model starts with.
constexpr Band kBands[] = {
    {41, "animation_41-50", {-21.6f, -66.5f}},
    {31, "animation_31-40", {-20.1f, -84.3f}},
    {21, "animation_21-30", {-9.6f, -157.7f}},
    {11, "animation_11-20", {-16.6f, -234.8f}},
};

}  // namespace

void MainMachineAnimationController::Describe(Fields& fields) {
    fields.Required("_highEnergyEffect", _highEnergyEffect);
    fields.Required("_skeletonAnimationMachine", _skeletonAnimationMachine);
    fields.Required("_mainDrillEffect", _mainDrillEffect);
}

void MainMachineAnimationController::OnEnable() {
    Messenger::AddListener(MessengerKeys::ENERGY_STATE_CHANGE, WhileEnabled(), [this] { RefreshSpeedUpEffects(); });
    Messenger::AddListener(MessengerKeys::MACHINE_MAIN_REFRESH_LVL, WhileEnabled(),
                           [this] { RefreshViewMainMachine(); });
}

void MainMachineAnimationController::Start() {
    RefreshSpeedUpEffects();
    RefreshViewMainMachine();
}

void MainMachineAnimationController::RefreshSpeedUpEffects() {
    const ENERGY_STATE state = EnergyUtils::GetEnergyState();
    // `ModelSpeed` gives 1 for low energy, so the rig goes on at its normal pace.
    _skeletonAnimationMachine->SetSpeed(ModelSpeed(state));
    _highEnergyEffect->SetActive(state == ENERGY_STATE::HI_ENERGY);
}

void MainMachineAnimationController::RefreshViewMainMachine() {
    const int level = MachineUtils::GetMachineLVL(MACHINE_TYPE::MAIN_MACHINE_DESERT_001);
    WearSkinAfter(level, *_skeletonAnimationMachine, *_mainDrillEffect);
}

int MainMachineAnimationController::WearSkinAfter(int number, Skeleton& skeleton, Node& drillEffect) {
    // A number above 50 comes back unchanged and the rig is not touched. 50 itself puts on skin 50
    // again.
    if (number > kLastSkin) return number;
    const int skin = std::min(number + 1, kLastSkin);
    skeleton.SetSkin(std::to_string(skin));

    // The first match wins, so the rows must run from the highest `firstSkin` down. Level 30 gives
    // skin 31 and the row of 31; in rising order the row of 11 would catch it. Level 9 gives skin
    // 10, which matches no row, so clip and effect position stay as they are.
    const auto* band = std::ranges::find_if(kBands, [skin](const Band& row) { return row.firstSkin <= skin; });
    if (band != std::end(kBands)) {
        skeleton.Play(band->animation);
        drillEffect.SetLocalPosition(band->drillEffect);
    }
    return skin;
}

}  // namespace ferrowind
