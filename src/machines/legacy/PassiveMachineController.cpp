// Only tests run this: no scene places it (see README.md beside it). The running game's machines run on
// `SecondaryMachineController` and `MainMachineController`, in machines/production/.

#include "machines/legacy/PassiveMachineController.h"

#include "core/audio/PlaySound.h"
#include "core/bus/Messenger.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Label.h"
#include "machines/catalogue/MachineUtils.h"
#include "machines/legacy/LegacyViews.h"
#include "machines/models/EnergyLook.h"
#include "machines/models/MachineAnimationController.h"
#include "machines/production/MachineOutput.h"
#include "machines/production/MainMachineController.h"
#include "machines/production/ProductMoveEffect.h"
#include "machines/production/TakeProductButton.h"
#include "machines/production/TreasureMove.h"
#include "state/balance/GameBalance.h"
#include "state/boosts/BonusesUtils.h"
#include "state/energy/EnergyUtils.h"
#include "state/map/LocationUtils.h"
#include "state/text/TextUtils.h"
#include "state/tick/GameTimeController.h"
#include "state/wallet/GameUtils.h"
#include "tutorials/progress/TutorialUtils.h"
#include "ui/hub/FerrowindDialogsContainer.h"

namespace ferrowind {
namespace {

const ComponentTypes<PassiveMachineController> kTypes;

/// Whether it is active or not.
template <class T>
T* FirstBelow(const Node& node) {
    const auto all = node.GetAllInChildren<T>(true);
    return all.empty() ? nullptr : all.front();
}

}  // namespace

// The skeleton decides how the machine is drawn. With it, speed and greying are set here; without
// it, `BeginWork` enables the first `Animator` below the parent, and `FindParts` takes the graphic
// from a `SortingGroup`.
void PassiveMachineController::Describe(Fields& fields) {
    fields.Required("_machineType", _machineType);
    fields.Required("_machineSubType", _machineSubType);
    fields.Required("_productEffect", _productEffect);
    fields.Optional("_treasureMove", _treasureMove);
    fields.Required("_textMinedVolume", _textMinedVolume);
    fields.Optional("_objSkeletonAnim", _objSkeletonAnim);
    fields.Optional("_speedupEffect", _speedupEffect);
}

void PassiveMachineController::OnEnable() {
    const auto refresh = [this] { RefreshSpeedUpEffects(); };
    Messenger::AddListener(MessengerKeys::CHARACTER_COSTUME_SET, WhileEnabled(), refresh);
    // The desert's main machine does not hear energy changes. It picks up a new state at its next
    // refresh, on a costume change or after a take.
    if (_machineType == MACHINE_TYPE::MAIN_MACHINE_DESERT_001) return;
    Messenger::AddListener(MessengerKeys::ENERGY_STATE_CHANGE, WhileEnabled(), refresh);
}

// The record comes first, because `FindParts` reads it. A secondary machine that is not active
// goes no further, though a press still opens its dialog.
void PassiveMachineController::Start() {
    _currentMachine = &MachineUtils::GetSecondaryMachine(_machineType);
    FindParts();
    if (IsWorking()) BeginWork();
}

void PassiveMachineController::OnPointerDown(const PointerEvent& /*event*/) {
    const auto hub = FerrowindDialogsContainer::InScene();
    if (hub && _currentMachine) hub->ShowUpgradeMachinesDialog(_currentMachine->GetMachineType());
}

void PassiveMachineController::FindParts() {
    const Node& machine = *Ref(GetNode().Parent());
    _productSlider = FirstBelow<ProductSlider>(machine);
    _lowEnergyIcon = FirstBelow<LowEnergyIcon>(machine);
    _takeProductButton = FirstBelow<TakeProductButton>(machine);
    _unsaturateEffect = FirstBelow<UnsaturatedEffect>(machine);
    _graphic = _objSkeletonAnim ? _objSkeletonAnim->GetNode() : Ref(FirstBelow<SortingGroup>(machine))->GetNode();
    if (_unsaturateEffect && _objSkeletonAnim && !_currentMachine->IsMain()) _unsaturateEffect->Initialize(*_graphic);
}

void PassiveMachineController::BeginWork() {
    if (_objSkeletonAnim) {
        _objSkeletonAnim->SetSpeed(1);
    } else if (auto* animator = FirstBelow<Animator>(*GetNode().Parent())) {
        animator->SetEnabled(true);
    }
    Node& bar = _productSlider->GetNode();
    bar.SetActive(true);
    // Lines the bar up with the graphic from side to side, and keeps the bar's own height.
    bar.SetPosition({_graphic->Position().x, bar.Position().y});
    // `ShowLowEnergy` passes over an icon whose node is inactive, so the node must be on before
    // the refresh below.
    if (_lowEnergyIcon) _lowEnergyIcon->GetNode().SetActive(true);

    _timeStartMining = MachineUtils::GetMachineStartMining(_machineSubType);
    const auto secondsAway = static_cast<float>(GameTimeController::GetPassiveMining(GameUtils::CurrentLocation));
    // A part of a cycle counts too: 150 seconds away at 60 seconds a cycle give 2.5. This and the
    // start time must be set before the refresh, which leads on to the checks that use them.
    countFilling = secondsAway / _currentMachine->GetFillingSpeed();
    if (_currentMachine->IsMain()) MainTreasure::Show(_treasureMove);
    RefreshSpeedUpEffects();
    LocationUtils::RefreshMiningCount();
    LocationUtils::SetMachineTypeOnMachinePlaceBySubType(_machineSubType, _machineType);
}

// Besides the looks, this checks the cycle again through `CheckMiningMachine`, so a call can
// credit time away, start the bar anew or even take the product. Before `Start` it does nothing,
// since there is no record yet.
void PassiveMachineController::RefreshSpeedUpEffects() {
    if (!IsWorking()) return;
    const ENERGY_STATE state = EnergyUtils::GetEnergyState();
    const bool isLow = state == ENERGY_STATE::LOW_ENERGY;
    if (_speedupEffect) _speedupEffect->SetActive(state == ENERGY_STATE::HI_ENERGY);
    // A main machine goes on at low energy. It leaves before the lines that stop the skeleton and
    // grey the model, so its speed stays as last set.
    if (isLow && _currentMachine->IsMain()) return CheckMiningMachine();

    if (_objSkeletonAnim) _objSkeletonAnim->SetSpeed(isLow ? 0 : ModelSpeed(state));
    // Nothing switches these parts back on.
    const auto* parts = GetNode().Parent()->Get<AnimationPassiveMachine>();
    if (parts && isLow) parts->AnimationActiv(false);
    CheckMiningMachine();
    ShowLowEnergy(isLow);
}

void PassiveMachineController::ShowLowEnergy(bool isLow) const {
    if (_lowEnergyIcon && _lowEnergyIcon->GetNode().ActiveSelf()) _lowEnergyIcon->Activate(isLow);
    if (_unsaturateEffect && _objSkeletonAnim && _unsaturateEffect->GetNode().ActiveSelf()) {
        _unsaturateEffect->Activate(ANIMATION_MACHINE_TYPE::SKELETON_ANIMATION, isLow);
    }
}

void PassiveMachineController::CheckMiningMachine() {
    // A secondary machine that is out of energy with nothing stored starts no cycle. With
    // something stored it goes on to the usual checks.
    if (!_currentMachine->IsMain() && EnergyUtils::GetEnergyState() == ENERGY_STATE::LOW_ENERGY && Stored() == 0) {
        _productSlider->ResetSlided();
        _textMinedVolume->SetText(" ");
        return _takeProductButton->Deactivate();
    }
    if (IsAutomatic()) return CheckAutomatic();
    CheckHand();
}

void PassiveMachineController::CheckAutomatic() {
    // `std::exchange` empties the count as it is read, so a later refresh does not add the same
    // absence again. With 100 a cycle and 2.5 cycles away, 250 are added.
    Store(Stored() + std::trunc(CycleOutput() * std::exchange(countFilling, 0.0f)));
    const std::optional<double> cap = ExceededCap();
    if (cap) Store(*cap);
    // Over the cap the bar starts full, since a whole cycle's output makes the fraction 1.
    // Otherwise it starts empty.
    StartMining(cap ? CycleOutput() : 0);

    if (_currentMachine->GetMiningType() == MINING_TYPE::PASSIVE && Stored() > 0) {
        _takeProductButton->Activate();
        // Puts the stored total in place of the cycle's output, which `StartMining` has just
        // written on the label.
        return ShowAmount(Stored());
    }
    _takeProductButton->Deactivate();
}

void PassiveMachineController::CheckHand() {
    const auto elapsed = static_cast<double>(Clock::SecondsSince(_timeStartMining));
    const double cycleTime = _currentMachine->GetFillingSpeed();
    if (elapsed <= cycleTime) {
        _takeProductButton->Deactivate();
        // `StartMining` takes an amount, not a time. At 15 of 60 seconds with 200 a cycle it gets
        // 50, and turns that back into 0.25 of the bar.
        return StartMining(CycleOutput() * elapsed / cycleTime);
    }

    // The cycle has run out with no absence to count and nothing stored, so one cycle is due.
    if (countFilling == 0 && Stored() == 0) countFilling = 1;
    // The main machine gets one cycle however long it has waited. A secondary one adds its time
    // away to what was stored.
    Store(_currentMachine->IsMain() ? CycleOutput() : Stored() + std::trunc(CycleOutput() * countFilling));
    _productSlider->SetFullSlided();
    OfferProduct();
}

// `currentValue` is the part of one cycle's output that is already made. Bar and ring must get the
// same length, halved by the bonus: a quarter of a 60-second cycle then stands at 7.5 of 30
// seconds.
void PassiveMachineController::StartMining(double currentValue) {
    const float done = Clamp01(static_cast<float>(currentValue / CycleOutput()));
    auto seconds = static_cast<float>(MachineUtils::GetFillingSpeed(_machineType, _currentMachine->GetLVL()));
    if (BonusesUtils::IsBonusActive(BONUSES::ENEGY_MACHINE)) seconds /= 2;
    ShowAmount(CycleOutput());
    // The callback tests its `Ref` first, as the controller may be gone by the time the bar is
    // full.
    _productSlider->Animate(done, seconds, [self = Ref(this)] {
        if (self) self->StopMining();
    });
    _takeProductButton->FillingProduct(done * seconds, seconds);
}

void PassiveMachineController::StopMining() {
    if (_currentMachine->IsMain() && MainTreasure::Roll()) MainTreasure::Show(_treasureMove);
    // The cap is tested before the new cycle is added. With a cap of 1000 and 100 a cycle, 950
    // grows to 1050, while 1020 is cut to 1000.
    Store(ExceededCap().value_or(Stored() + CycleOutput()));
    OfferProduct();
}

// The product is taken at once, without waiting for a press. Listeners of `OnProductIsReady` run
// while the amount is still stored.
void PassiveMachineController::OfferProduct() {
    _takeProductButton->Activate();
    OnProductIsReady();
    TakeProduct();
}

void PassiveMachineController::TakeProduct() {
    OnTakeProduct();
    countFilling = 0;
    // Must be read before `Store(0)`, which clears this volume too.
    const double amount = _currentMachine->GetFillingCurrentVolume();
    // The start time must be renewed before the refresh. Otherwise `CheckHand` would still find
    // the cycle over and lead back here, again and again.
    _timeStartMining = Clock::UtcNow();
    MachineUtils::SetMachineStartMining(_machineSubType, _timeStartMining);
    Store(0);
    RefreshSpeedUpEffects();

    PlaySound::ClickProduct();
    const PRODUCT_TYPE product = _currentMachine->GetProductType();
    Instantiate<ProductMoveEffect>(_productEffect, nullptr, _takeProductButton->GetNode().Position())
        .MoveProduct(product, amount, _takeProductButton->GetProductIconScale());
    GameUtils::AppendProduct(product, amount, false);
    if (!TutorialUtils::GetCompleteTutorStep(TUTOR_MAIN::MAIN_POINTER_TAKE_PRODUCT)) {
        Messenger::Broadcast(MessengerKeys::PRODUCT_CHANGED);
    }
}

bool PassiveMachineController::IsWorking() const {
    // A main machine works even when its record is not active. The null test covers events that
    // arrive before `Start`.
    return _currentMachine && (_currentMachine->IsActive() || _currentMachine->IsMain());
}

bool PassiveMachineController::IsAutomatic() const {
    return _currentMachine->GetStatePassiveMachine() == STATE_PASSIVE_MACHINE::AUTOMATIC;
}

double PassiveMachineController::CycleOutput() const {
    return MachineOutput::OfCycle(*_currentMachine);
}

double PassiveMachineController::Stored() const {
    return static_cast<double>(MachineOutput::Waiting(_machineSubType));
}

std::optional<double> PassiveMachineController::ExceededCap() const {
    if (!_currentMachine->IsMain() || !IsAutomatic()) return {};
    const auto cap = static_cast<double>(GameBalance::GetAutoCollectMiningMainMachine(_currentMachine->GetLVL()));
    // An amount exactly at the cap does not exceed it, so one more cycle can still be added.
    return Stored() > cap ? std::optional(cap) : std::nullopt;
}

void PassiveMachineController::Store(double amount) {
    // The saved count belongs to the slot and the volume to the machine's record. They must change
    // together, since `Stored` goes by the slot and `TakeProduct` credits the record's volume.
    MachineUtils::SetCountMining(_machineSubType, Saturate<std::int64_t>(amount));
    _currentMachine->SetFillingCurrentVolume(std::trunc(amount));
}

void PassiveMachineController::ShowAmount(double amount) const {
    // A half goes to the even neighbour: 2.5 is rounded to 2, and 3.5 to 4.
    _textMinedVolume->SetText(TextUtils::FormatShort(RoundHalfEven(amount)));
}

}  // namespace ferrowind
