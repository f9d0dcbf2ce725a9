// Only tests run these: no scene places them (see README.md beside them). The running game's bar is
// `MachineSliderController` (machines/production/), and its machines' looks are `MainMachineAnimationController` and
// `MachineAnimationController` (machines/models/).

#include "machines/legacy/LegacyViews.h"

#include <algorithm>

#include "core/bus/Messenger.h"
#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "locations/scenery/BezierAnimation.h"
#include "machines/catalogue/MachineUtils.h"
#include "machines/models/MainMachineAnimationController.h"
#include "machines/production/MachineSliderController.h"
#include "state/energy/EnergyUtils.h"

namespace ferrowind {
namespace {

// Draws three separate parts of a machine's look: a filling bar with its icons, the main machine's
// skin with its touch area, and a switch for moving parts. The bar is driven by `Animate`, which
// steps through tiles in a routine, while its icons follow energy and level messages. The main
// machine's view keeps its current skin number and passes it on at each level message to get the
// next one. The components share no state.
const ComponentTypes<ProductSlider, MainMachineViewController, AnimationPassiveMachine> kTypes;

constexpr int kTiles = MachineSliderController::CountTile;
constexpr float kIconHeight = 0.54f;

/// A bar is smallest at this height, and grows by its own size over this depth below it.
constexpr float kHorizon = 6;
constexpr float kDepth = 14;
constexpr float kSmallestBar = 0.5f;

// Where the touch collider lies, and its scale, once the skin number is greater than `aboveSkin`.
struct TouchArea {
    int aboveSkin;
    Vec2 position;
    Vec2 scale;
};

/// The last that applies counts.
constexpr TouchArea kTouchAreas[] = {
    {0, {0, -2.19f}, {1, 0.78f}},
    {10, {0, -2.19f}, {1, 1}},
    {20, {0, -1.77f}, {1, 1.36f}},
};

}  // namespace

void ProductSlider::Describe(Fields& fields) {
    fields.Required("_sliderFill", _sliderFill);
    fields.Optional("_fullEnergyIcon", _fullEnergyIcon);
    fields.Optional("_autoCollectIcon", _autoCollectIcon);
}

void ProductSlider::OnEnable() {
    Messenger::AddListener(MessengerKeys::ENERGY_CHANGED, WhileEnabled(), [this] { UpdateIconFullEnergy(); });
    Messenger::AddListener(MessengerKeys::MACHINE_REFRESH_LVL, WhileEnabled(), [this] { UpdateIconAutoCollect(); });
}

void ProductSlider::Start() {
    Node& bar = GetNode();
    // At a height of 6 or more the factor is 0.5, at -1 it is 1, and at -8 or lower it is 1.5. It
    // multiplies the scale the bar already has, so running this twice would scale it twice.
    bar.SetScale(bar.Scale() * (Clamp01((kHorizon - bar.Position().y) / kDepth) + kSmallestBar));
    UpdateIconFullEnergy();
}

void ProductSlider::Animate(float normalizedStartValue, float fillingTime, Action callback) {
    // The callback of a cycle that is replaced here does not run.
    StopAllRoutines();
    StartRoutine(Fill(Saturate<int>(normalizedStartValue * kTiles), fillingTime, std::move(callback)));
}

Routine ProductSlider::Fill(int firstTile, float fillingTime, Action callback) {
    for (int tile = firstTile; tile <= kTiles; ++tile) {
        ShowTiles(tile);
        // The full bar is held for one tile's time too, before the callback. A start at 0.5 draws
        // tiles 5 to 10 and so takes six tenths of `fillingTime`.
        co_await Seconds(fillingTime / kTiles);
    }
    if (callback) callback();
}

void ProductSlider::SetFullSlided() {
    ShowTiles(kTiles);
}

void ProductSlider::ShowTiles(int count) {
    // Width alone shows the progress; the height is kept.
    _sliderFill->SetSize({static_cast<float>(count) * MachineSliderController::OneTileWidth, _sliderFill->Size().y});
}

void ProductSlider::UpdateIconFullEnergy() {
    if (!_fullEnergyIcon) return;
    const bool collectsItself = _autoCollectIcon && _autoCollectIcon->ActiveSelf();
    // Auto-collect takes precedence: while its icon is active, the full energy icon stays hidden
    // even at HI_ENERGY. The icons are placed afterwards because this may change which are
    // visible.
    _fullEnergyIcon->SetActive(EnergyUtils::GetEnergyState() == ENERGY_STATE::HI_ENERGY && !collectsItself);
    UpdateIconAutoCollect();
}

void ProductSlider::UpdateIconAutoCollect() {
    MachineSliderController::PlaceIcons(_fullEnergyIcon, _autoCollectIcon, kIconHeight);
}

void MainMachineViewController::Describe(Fields& fields) {
    fields.Required("_objSkeletonAnim", _objSkeletonAnim);
    fields.Required("_mainDrillEffect", _mainDrillEffect);
    fields.Required("_touchCollider", _touchCollider);
}

void MainMachineViewController::OnEnable() {
    Messenger::AddListener(MessengerKeys::MACHINE_MAIN_REFRESH_LVL, WhileEnabled(),
                           [this] { RefreshViewMainMachine(); });
}

void MainMachineViewController::Start() {
    // The level has to be read before the first refresh, which uses it as the number to go on
    // from.
    numberSkin = MachineUtils::GetMachineLVL(MACHINE_TYPE::MAIN_MACHINE_DESERT_001);
    RefreshViewMainMachine();
}

void MainMachineViewController::RefreshViewMainMachine() {
    numberSkin = MainMachineAnimationController::WearSkinAfter(numberSkin, *_objSkeletonAnim, *_mainDrillEffect);
    SetTouchPosition(numberSkin);
}

void MainMachineViewController::SetTouchPosition(int skin) const {
    for (const TouchArea& area : kTouchAreas) {
        // This early return needs the table in ascending order. Skin 10 stops at the second entry
        // and keeps the first area, skin 11 gets the second, and skin 21 the third. At 0 or below
        // the collider is not touched.
        if (skin <= area.aboveSkin) return;
        _touchCollider->SetLocalPosition(area.position);
        _touchCollider->SetScale(area.scale);
    }
}

void AnimationPassiveMachine::Describe(Fields& fields) {
    fields.Optional("_bezierAnimation", _bezierAnimation);
    fields.Optional("_animators", _animators);
    fields.Optional("_effects", _effects);
}

void AnimationPassiveMachine::AnimationActiv(bool isActiv) const {
    // The curve animation is optional and the lists may be empty, so a machine can have just some
    // of these parts.
    if (_bezierAnimation) _bezierAnimation->SetEnabled(isActiv);
    for (Animator* animator : _animators) animator->SetEnabled(isActiv);
    for (Node* effect : _effects) effect->SetActive(isActiv);
}

}  // namespace ferrowind
