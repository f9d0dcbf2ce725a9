/*
 * Drives the tiled bar under a machine and the two badges over it. InitializeSlider supplies the
 * machine and its record and has to come before StartSlider, whose tween fills the bar and at its
 * end stores the output and raises ProductMined. Starting, stopping and disabling share one tween
 * handle, so at most one cycle runs.
 */
#include "machines/production/MachineSliderController.h"

#include "core/bus/Messenger.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "machines/catalogue/Machine.h"
#include "machines/production/MachineOutput.h"
#include "machines/production/MiningMachine.h"
#include "state/energy/EnergyUtils.h"

namespace ferrowind {
namespace {

const ComponentTypes<MachineSliderController> kTypes;

constexpr float kIconHeight = 0.28f;
constexpr float kIconSpread = 0.25f;

bool IsShown(const Node* icon) {
    return icon && icon->ActiveSelf();
}

}  // namespace

void MachineSliderController::Describe(Fields& fields) {
    fields.Required("_sliderFill", _sliderFill);
    fields.Optional("_iconFullEnergy", _iconFullEnergy);
    fields.Optional("_iconAutoCollect", _iconAutoCollect);
}

void MachineSliderController::OnEnable() {
    Messenger::AddListener(MessengerKeys::ENERGY_CHANGED, WhileEnabled(), [this] { UpdateIconFullEnergy(); });
    Messenger::AddListener(MessengerKeys::MACHINE_REFRESH_LVL, WhileEnabled(), [this] { UpdateIconAutoCollect(); });
}

void MachineSliderController::InitializeSlider(MiningMachine& machineController,
                                               const SecondaryMachine& currentMachine) {
    // Stops a cycle that may still run for the previous machine before the references change.
    ResetSlided();
    _machineController = machineController;
    UpdateIconFullEnergy();
    SetMachine(currentMachine);
}

void MachineSliderController::SetMachine(const SecondaryMachine& currentMachine) {
    // Only the address is kept, so the record has to outlive its use here.
    _currentMachine = &currentMachine;
    UpdateIconAutoCollect();
}

void MachineSliderController::StartSlider(float elapsed, float fullTime) {
    // An old tween left running would reach its end too and store a second output.
    _tweenMoveSlider.Kill();
    // Resumes part of the way: with 3 of 10 s elapsed, the fraction starts at 0.3 and reaches 1
    // after 7 s. `fullTime` must not be 0.
    _tweenMoveSlider = Tweens::Float(this, elapsed / fullTime, 1, fullTime - elapsed,
                                     [this](float fraction) { UpdateSlider(fraction); });
    _tweenMoveSlider.SetEase(Ease::Linear).OnComplete([this] { FinishMiningProduct(); });
}

void MachineSliderController::UpdateSlider(float fraction) {
    // Shows whole tiles only: a fraction of 0.37 gives 3 tiles, a width of 0.51. The tenth tile
    // appears only at 1.
    _sliderFill->SetSize({std::floor(fraction * CountTile) * OneTileWidth, _sliderFill->Size().y});
}

void MachineSliderController::FinishMiningProduct() {
    // The output is stored before the event is raised, because the listeners may show the count or
    // take the product and clear it.
    MachineOutput::AddWaiting(_currentMachine->GetSubType(), MachineOutput::OfCycle(*_currentMachine));
    _machineController->ProductMined();
}

void MachineSliderController::SetFullSlided() {
    _tweenMoveSlider.Kill();
    _machineController->ProductMined();
    UpdateSlider(1);
}

void MachineSliderController::ResetSlided() {
    _tweenMoveSlider.Kill();
    UpdateSlider(0);
}

void MachineSliderController::UpdateIconAutoCollect() {
    // The listeners are attached in OnEnable, so a level message can arrive before SetMachine has
    // supplied a record.
    if (!_iconAutoCollect || !_currentMachine) return;
    _iconAutoCollect->SetActive(_currentMachine->GetMiningType() == MINING_TYPE::ACTIVE);
    UpdatePositionIcons();
}

void MachineSliderController::UpdateIconFullEnergy() {
    if (!_iconFullEnergy) return;
    // An energy update hides this badge while the auto-collect badge is up.
    _iconFullEnergy->SetActive(EnergyUtils::GetEnergyState() == ENERGY_STATE::HI_ENERGY && !IsShown(_iconAutoCollect));
    UpdatePositionIcons();
}

void MachineSliderController::UpdatePositionIcons() {
    PlaceIcons(_iconFullEnergy, _iconAutoCollect, kIconHeight);
}

void MachineSliderController::PlaceIcons(Node* fullEnergy, Node* autoCollect, float height) {
    // A single badge sits at x 0. Two sit at -0.25 and 0.25, with full energy on the left.
    const float spread = IsShown(autoCollect) && IsShown(fullEnergy) ? kIconSpread : 0;
    if (autoCollect) autoCollect->SetLocalPosition({spread, height});
    if (fullEnergy) fullEnergy->SetLocalPosition({-spread, height});
}

}  // namespace ferrowind
