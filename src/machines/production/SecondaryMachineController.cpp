/*
 * Runs the mining cycle of one machine, from the filling bar and ring to the take and the amount
 * text. CheckMiningState is the gate: at low energy it takes what waits or stops the cycle, and
 * otherwise CheckMiningMachine starts an automatic cycle or resumes one by hand. The waiting
 * output lies in MachineOutput under the machine's sub type, and IsHolding reads it to choose
 * between filling, adding and taking. TakeProduct empties it and sets the start time for the next
 * cycle.
 */
#include "machines/production/SecondaryMachineController.h"

#include "core/Context.h"
#include "core/bus/Messenger.h"
#include "core/bus/Signals.h"
#include "locations/hud/LocationCanvasController.h"
#include "machines/catalogue/MachineUtils.h"
#include "machines/models/MachineAnimationController.h"
#include "machines/production/MachineOutput.h"
#include "machines/production/MachineSliderController.h"
#include "machines/production/MachineTextController.h"
#include "machines/production/TakeProductButton.h"
#include "state/energy/EnergyUtils.h"
#include "state/tick/GameTimeController.h"
#include "state/wallet/GameUtils.h"

namespace ferrowind {
namespace {

const ComponentTypes<SecondaryMachineController> kTypes;

bool IsEnergyLow() {
    return EnergyUtils::GetEnergyState() == ENERGY_STATE::LOW_ENERGY;
}

bool IsEventOnScreen() {
    return GameUtils::CurrentLocation == LOCATION_TYPE::OCEAN || GameUtils::CurrentLocation == LOCATION_TYPE::ASTEROID;
}

}  // namespace

void SecondaryMachineController::OnEnable() {
    MiningMachine::OnEnable();
    Messenger::AddListener(MessengerKeys::MACHINE_UPGRADE_TYPE, WhileEnabled(), [this] { UpgradeMachine(); });
    Messenger::AddListener(MessengerKeys::ENERGY_STATE_CHANGE, WhileEnabled(), [this] { CheckMiningState(); });
}

void SecondaryMachineController::Start() {
    InitializeMachine();
    CheckMiningState();
    if (IsEventOnScreen()) SetQuantityProductByTime();
    UpdateTextMined();
}

void SecondaryMachineController::TakeProduct() {
    // The amount is read before the count is reset below. The start time moves to now, so that
    // ResumeHandCycle measures the next cycle from this take.
    const double amount = MachineOutput::OfTake(*_currentMachine);
    MachineUtils::SetMachineStartMining(_machineSubType, Clock::UtcNow());
    MachineUtils::ResetCountMining(_machineSubType);
    if (_currentMachine->GetMachineType() == MACHINE_TYPE::MACHINE_DESERT_1a) {
        Context::Instance->SignalBus.Fire<CollectProductMachine1ASignal>();
    }
    FlyAndCredit(amount);
    UpdateTextMined();
}

void SecondaryMachineController::UpgradeMachine() {
    if (!_currentMachine) return;
    // The slot may now work with another generation, so the pointer is set before the steps below
    // hand the machine on to the animation, the bar and the text.
    _currentMachine = &WorkingGeneration();
    RefreshOutput();
    if (_machineAnimationController) _machineAnimationController->InitializeAnimation(*_currentMachine);
    _machineSliderController->SetMachine(*_currentMachine);
    _machineTextController->SetMachine(*_currentMachine);
    UpdateTextMined();
}

void SecondaryMachineController::CheckMiningState() {
    if (!_currentMachine) return;
    if (!IsEnergyLow()) return CheckMiningMachine();
    // Low energy does not hold back what is already waiting: Activate takes it through the button.
    // With nothing waiting, Deactivate kills the ring's tween, so that no take comes at its end.
    if (IsHolding()) {
        _takeProductButton->Activate();
        _machineSliderController->SetFullSlided();
    } else {
        _takeProductButton->Deactivate();
        _machineSliderController->ResetSlided();
        UpdateTextMined();
    }
}

void SecondaryMachineController::CheckMiningMachine() {
    if (!_currentMachine) return;
    const STATE_PASSIVE_MACHINE mode = _currentMachine->GetStatePassiveMachine();
    if (mode == STATE_PASSIVE_MACHINE::AUTOMATIC) StartAutomaticCycle();
    if (mode == STATE_PASSIVE_MACHINE::HAND) ResumeHandCycle();
    UpdateTextMined();
}

void SecondaryMachineController::StartAutomaticCycle() {
    // With an amount waiting, a ring that is already filling runs on and is not restarted from 0.
    if (!IsHolding()) _takeProductButton->FillingProduct(0, CycleSeconds());
    _machineSliderController->StartSlider(0, CycleSeconds());
    // An amount left from an earlier visit has no ring yet. This one ends after the bar, and so takes both.
    if (!_takeProductButton->IsFilling()) _takeProductButton->FillingProduct(0, CycleSeconds());
    AddPassiveMining();
}

// Progress comes from the stored start time. With a cycle of 60 seconds and 45 gone, bar and ring
// resume at 45. With 80 gone, one filling and the passive amount are added, and the ring takes
// them at once. If something already waits, nothing is added a second time.
void SecondaryMachineController::ResumeHandCycle() {
    const auto elapsed = static_cast<float>(Clock::SecondsSince(MachineUtils::GetMachineStartMining(_machineSubType)));
    if (!IsHolding()) {
        if (elapsed <= CycleSeconds()) {
            _machineSliderController->StartSlider(elapsed, CycleSeconds());
            _takeProductButton->FillingProduct(elapsed, CycleSeconds());
            return;
        }
        MachineOutput::AddWaiting(_machineSubType, GetCurrentMaxFilling());
        AddPassiveMining();
    }
    _takeProductButton->SetFullRadial();
    _machineSliderController->SetFullSlided();
}

void SecondaryMachineController::AddPassiveMining() const {
    // Turns the passive seconds into fillings: 90 seconds at a filling speed of 60 add 1.5 times
    // the current filling.
    const auto seconds = static_cast<float>(GameTimeController::GetPassiveMining(GameUtils::CurrentLocation));
    MachineOutput::AddWaiting(_machineSubType, GetCurrentMaxFilling() * (seconds / _currentMachine->GetFillingSpeed()));
}

void SecondaryMachineController::MachineProductMined() {
    // A bar that is only shown full, right after a take, has nothing more to give.
    if (!IsHolding()) return;
    if (_currentMachine->GetStatePassiveMachine() == STATE_PASSIVE_MACHINE::AUTOMATIC) CheckMiningMachine();
    if (CollectsItself()) return TakeNow();
    UpdateTextMined();
}

void SecondaryMachineController::UpdateTextMined() {
    // At normal energy a machine that collects itself shows the size of a filling, whatever is
    // waiting at the moment.
    if (CollectsItself() && !IsEnergyLow()) return _machineTextController->SetMinedAmountText(GetCurrentMaxFilling());
    _machineTextController->SetMinedAmountText();
}

void SecondaryMachineController::SetQuantityProductByTime() {
    // The rate is the output of a cycle over its length: 30 in 10 seconds is 3 per second, so 120
    // seconds away add 360.
    const double perSecond = MachineOutput::OfCycle(*_currentMachine) / CycleSeconds();
    MachineOutput::AddWaiting(_machineSubType, perSecond * LocationCanvasController::secondsOfIncame);
    _machineSliderController->SetFullSlided();
}

bool SecondaryMachineController::IsHolding() const {
    return MachineOutput::Waiting(_machineSubType) > 0;
}

bool SecondaryMachineController::CollectsItself() const {
    return _currentMachine->GetMiningType() == MINING_TYPE::ACTIVE;
}

}  // namespace ferrowind
