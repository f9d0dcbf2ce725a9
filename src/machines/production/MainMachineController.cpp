/*
 * Runs the main machine's production loop and its treasure finds. When the bar fills,
 * MachineProductMined stores the output and, from level 2, takes it at once. TakeProduct credits
 * it and clears the count, after which the base class starts the next cycle. Treasures are counted
 * separately: Roll adds to a stored count and Show displays it.
 */
#include "machines/production/MainMachineController.h"

#include "core/Context.h"
#include "core/audio/PlaySound.h"
#include "core/bus/Signals.h"
#include "engine/base/Numbers.h"
#include "engine/base/Random.h"
#include "machines/catalogue/MachineUtils.h"
#include "machines/production/MachineSliderController.h"
#include "machines/production/MachineTextController.h"
#include "machines/production/TakeProductButton.h"
#include "machines/production/TreasureMove.h"
#include "state/balance/GameBalance.h"
#include "state/wallet/GameUtils.h"

namespace ferrowind {
namespace {

const ComponentTypes<MainMachineController> kTypes;

constexpr int kAutoCollectLevel = 2;
constexpr int kTreasureLevel = 15;
constexpr float kTreasurePercentPerStep = 0.01f;
/// What the first tutorial asks the player to collect.
constexpr double kTutorialAmount = 5;

double TreasurePercent(int level) {
    const auto steps = static_cast<float>(MachineUtils::GetSubLevelMainMachine());
    // Every step adds 0.01 of a percentage point, so 20 steps raise the balance's chance by 0.2.
    return GameBalance::GetChanceFindProductDMainMachine(level) + steps * kTreasurePercentPerStep;
}

}  // namespace

bool MainTreasure::Roll() {
    const int level = MachineUtils::GetMachineLVL(MACHINE_TYPE::MAIN_MACHINE_DESERT_001);
    // The draw runs from 0 to 100, so a chance of 3 succeeds on draws below 3. A chance of 0 fails
    // even on a draw of 0.
    if (level < kTreasureLevel || TreasurePercent(level) <= Random::Range(0.0f, 100.0f)) return false;
    MachineUtils::SetCountRewardProductMainMachine(SaturatingAdd(MachineUtils::GetCountRewardProductMainMachine(), 1));
    return true;
}

void MainTreasure::Show(TreasureMove* view) {
    const std::int64_t count = MachineUtils::GetCountRewardProductMainMachine();
    // A count of 0 leaves the view as it is; nothing here hides it.
    if (count <= 0 || !view) return;
    view->GetNode().SetActive(true);
    view->InitializeTreasure(REWARD_TYPE::PRODUCT_D, count);
}

void MainMachineController::Describe(Fields& fields) {
    MiningMachine::Describe(fields);
    fields.Optional("_treasureMove", _treasureMove);
}

void MainMachineController::OnEnable() {
    // The base class attaches the listeners that keep the cycle going, so this call must stay.
    MiningMachine::OnEnable();
    ProductMined.Add(WhileEnabled(), [this] { AppendTreasure(); });
}

void MainMachineController::Start() {
    // Has to come first, because starting a cycle and writing the text both read the record that
    // it sets.
    InitializeMachine();
    CheckMiningState();
    UpdateTextMined();
    RefreshTreasure();
}

void MainMachineController::TakeProduct() {
    PlaySound::ClickProduct();
    // Credits the output cached by the last RefreshOutput, not the slot's count.
    FlyAndCredit(std::trunc(GetCurrentMaxFilling()));
    SignalBus& signals = Context::Instance->SignalBus;
    // Tested after the credit, so the product just taken counts towards the 5.
    if (GameUtils::GetProduct(PRODUCT_TYPE::PRODUCT_A) >= kTutorialAmount) signals.Fire<CompleteProductAMore5Signal>();
    signals.Fire<CollectProduct>();
    MachineUtils::ResetCountMining(_machineSubType);
    UpdateTextMined();
}

void MainMachineController::UpgradeMachine() {
    // A level or multiplier message can arrive before Start has set the record.
    if (!_currentMachine) return;
    RefreshOutput();
    // Once the type is ACTIVE, later upgrades stop here, so the take below happens only on the
    // switch to self-collection.
    if (!CollectsItself() || _currentMachine->GetMiningType() == MINING_TYPE::ACTIVE) return;
    // Set before the badge is updated, because the badge reads the mining type.
    _currentMachine->SetMiningType(MINING_TYPE::ACTIVE);
    _machineSliderController->UpdateIconAutoCollect();
    ProductTake();
}

void MainMachineController::CheckMiningMachine() {
    // The bar and the ring get the same duration and both start from 0, so time spent in an
    // earlier cycle is not carried over.
    _machineSliderController->StartSlider(0, CycleSeconds());
    _takeProductButton->FillingProduct(0, CycleSeconds());
}

void MainMachineController::MachineProductMined() {
    // Replaces the count, to which the bar has just added, with exactly one cycle's output, so
    // amounts never pile up in this slot.
    MachineUtils::SetCountMining(_machineSubType, Saturate<std::int64_t>(GetCurrentMaxFilling()));
    UpdateTextMined();
    if (CollectsItself()) TakeNow();
}

void MainMachineController::UpdateTextMined() {
    _machineTextController->SetMinedAmountText();
}

void MainMachineController::AppendTreasure() {
    if (MainTreasure::Roll()) RefreshTreasure();
}

void MainMachineController::RefreshTreasure() {
    MainTreasure::Show(_treasureMove);
}

bool MainMachineController::CollectsItself() const {
    return _currentMachine->GetLVL() >= kAutoCollectLevel;
}

}  // namespace ferrowind
