/*
 * Turns a priced order into a bought machine or higher levels, and tells tasks, statistics,
 * places, rewards and views about it. Buy charges and then delivers, UpgradeMachine delivers
 * without charging, and BuyQuickly charges and delivers the offer that FindCheapest made. They
 * share the small steps Install, AddLevels and ReceiveRewardSimple, but differ in the energy gift,
 * the reports and how early a milestone is given. Levels are stored before milestones are checked,
 * because the check reads the displayed level.
 */
#include "machines/upgrades/MachinePurchase.h"

#include <algorithm>

#include "core/Context.h"
#include "core/ads/AdsHelper.h"
#include "core/analytics/AnalyticsUtils.h"
#include "core/bus/Messenger.h"
#include "core/bus/Signals.h"
#include "core/config/Constants.h"
#include "engine/scene/Scene.h"
#include "machines/catalogue/MachineUtils.h"
#include "machines/places/AddMachineDialog.h"
#include "progression/rewards/RewardController.h"
#include "progression/tasks/TasksUtils.h"
#include "state/energy/EnergyUtils.h"
#include "state/map/LocationUtils.h"
#include "state/statistics/StatisticUtils.h"
#include "state/wallet/GameUtils.h"

namespace ferrowind::MachinePurchase {
namespace {

// Buy fires extra signals for this machine, both when it is bought and when its level rises.
// UpgradeMachine and BuyQuickly do not fire them.
constexpr MACHINE_TYPE kTutorialMachine = MACHINE_TYPE::MACHINE_DESERT_1a;

/// The energy that comes with a new machine.
constexpr double kEnergyGift = 10;
// Given by UpgradeMachine in place of the smaller gift, when the order is for a machine that is
// not owned yet.
constexpr double kEnergyGiftAfterShortfall = 100;

/// How many levels before its own a milestone is given.
constexpr int kMilestoneLeadInDialog = 1;
constexpr int kMilestoneLeadOnQuickButton = 0;

// In other locations FindCheapest returns an empty order.
constexpr LOCATION_TYPE kQuickUpgradeLocations[] = {
    LOCATION_TYPE::DESERT, LOCATION_TYPE::JUNGLE, LOCATION_TYPE::SWAMP, LOCATION_TYPE::VOLCANO, LOCATION_TYPE::WINTER,
};

bool IsOwned(const Machine& machine) {
    return machine.GetMachineState() != MACHINE_STATE::CLOSED;
}

// The price is worked out from the level the machine has now, so an order made before an upgrade
// keeps the old price.
MachineOrder NextLevelOf(const SecondaryMachine& machine) {
    const MACHINE_TYPE type = machine.GetMachineType();
    return {type, 1, MachineUtils::GetMachinePrice(type, machine.GetLVL(), machine)};
}

/// Takes the price in the machine's currency. A product price is announced as money too, for the dialogs that show it.
bool Spend(MONEY_TYPE currency, double price) {
    if (!GameUtils::TrySpend(currency, price)) return false;
    if (currency == MONEY_TYPE::PRODUCT_EVENT || currency == MONEY_TYPE::PRODUCT_UNIQ)
        Messenger::Broadcast(MessengerKeys::MONEY_CHANGED);
    return true;
}

void CountForTask(TASK_TYPE task, int count) {
    TasksUtils::AppendProgress(task, count);
    TasksUtils::BroadcastUpdate(task);
}

// Adds to the present level, so 3 levels on a machine at 7 store 10. It charges nothing; payment
// is up to the caller. The mining count is refreshed last, after the new level is stored.
void AddLevels(const Machine& machine, int levels) {
    CountForTask(TASK_TYPE::UPGRADE_SECONDARY_MACHINE, levels);
    StatisticUtils::SetUpgradesMachine(levels);
    MachineUtils::SetMachineLVL(machine.GetMachineType(), machine.GetLVL() + levels);
    LocationUtils::RefreshMiningCount();
}

// Reads the level from the machine when called, so callers run AddLevels first.
void ReportUpgrade(const Machine& machine, int levels, std::string_view placement) {
    AnalyticsUtils::SendEvent(FirebaseEvents::MachineAddUpgrade, {{EventParameters::Machine, machine.GetMachineType()},
                                                                  {EventParameters::Location, machine.GetLocation()},
                                                                  {EventParameters::Lvl, machine.GetLVL()},
                                                                  {EventParameters::Placement, placement},
                                                                  {EventParameters::Multiple, std::to_string(levels)}});
}

void AnnounceLevel() {
    Messenger::Broadcast(MessengerKeys::MACHINE_REFRESH_LVL);
    Messenger::Broadcast(MessengerKeys::REFRESH_BOTTOM_PANEL_ENERGY_MINING);
}

/// Catches up on the places that owning the machine should have opened.
void OpenEarnedPlaces(const Machine& machine) {
    // An inactive machine opens nothing. Each step below acts on one state only, so a place that
    // has already moved on is left as it is.
    if (!machine.IsActive()) return;
    if (RewardController::GetStateNewPlace(machine.GetMachineType()) == MACHINE_PLACE_STATE::CLOSED) {
        RewardController::ActivateNewPlace(machine.GetMachineType());
    }
    if (LocationUtils::GetStateMachinePlace(machine.GetSubType()) == MACHINE_PLACE_STATE::UNLOCKED) {
        LocationUtils::SetMachinePlaceState(machine.GetSubType(), MACHINE_PLACE_STATE::OPEN);
    }
}

/// Takes the slot's next milestone if it is due, which may retire the machine.
void ReceiveRewardSimple(const Machine& machine, int lead) {
    const UpgradesReward* reward = RewardController::GetNextUpgradeReward(machine.GetSubType());
    // With a milestone at level 25, a lead of 1 gives it at displayed level 24 and a lead of 0 at
    // 25. At most one milestone is taken per call, even when several levels were added.
    if (!reward || machine.GetDisplayedLVL() < reward->GetRewardLVL() - lead) return;
    RewardController::ActivateReward(*reward, true);
    LocationUtils::RefreshMiningCount();
}

void SpawnMachine(MACHINE_SUB_TYPE slot) {
    // Updates the view of the slot in the scene. The stored place state is set by the caller, so
    // nothing is lost if no such place is found.
    for (AddMachineDialog* place : Scene::FindAll<AddMachineDialog>()) {
        if (place->GetMachineSubType() == slot) place->SetPlaceViewState(MACHINE_PLACE_STATE::OPEN);
    }
}

// Sets the machine up at level 1 whatever number of levels the order names, and takes no payment.
// Level and state are stored before the mining count is refreshed and the place is shown open.
void Install(const Machine& machine, double energyGift) {
    const MACHINE_TYPE type = machine.GetMachineType();
    EnergyUtils::AppendEnergy(energyGift);
    CountForTask(TASK_TYPE::BUY_SECONDARY_MACHINE, 1);
    MachineUtils::SetMachineLVL(type, 1);
    MachineUtils::SetSecondaryMachineOnPlace(type, MACHINE_STATE::ACTIVE);
    LocationUtils::RefreshMiningCount();
    LocationUtils::SetMachinePlaceState(machine.GetSubType(), MACHINE_PLACE_STATE::OPEN);
    RewardController::ActivateNewPlace(type);
    SpawnMachine(machine.GetSubType());
    Messenger::Broadcast(MessengerKeys::REFRESH_BOTTOM_PANEL_ENERGY_MINING);
}

void MaybeShowInterstitial() {
    // The advertisement is left to chance: with a coefficient of 30, a draw of 29 asks for one and
    // a draw of 30 does not. The helper may be absent.
    const bool isDue = Constants::GetRandomValue(0, 100) < Constants::COEFFICIENTS_VIEW_ADS_BUY_MACHINE;
    if (isDue && Context::AdsHelper) Context::AdsHelper->ShowInterstitialIfNeed("upgrade_machine");
}

void DeliverMachine(const Machine& machine) {
    if (machine.GetTypePriceMoney() == MONEY_TYPE::DIAMOND)
        Messenger::Broadcast(MessengerKeys::BUY_MACHINE_FOR_DIAMOND);
    Install(machine, kEnergyGift);
    if (machine.GetMachineType() == kTutorialMachine)
        Context::Instance->SignalBus.Fire<BuyFirstSecondaryMachineSignal>();
    AnalyticsUtils::SendEvent(FirebaseEvents::MachineAddBuy, {{EventParameters::Location, machine.GetLocation()},
                                                              {EventParameters::Machine, machine.GetMachineType()}});
    MaybeShowInterstitial();
}

// The price must already be paid. The level is announced last, after the milestone, so that
// listeners see the machine as the reward has left it.
void DeliverLevels(const Machine& machine, int levels) {
    AddLevels(machine, levels);
    ReportUpgrade(machine, levels, Places::UpgradeShop);
    OpenEarnedPlaces(machine);
    if (machine.GetMachineType() == kTutorialMachine) {
        Context::Instance->SignalBus.Fire<BuyFirstSecondaryMachineSignal>();
        Context::Instance->SignalBus.Fire<UpgradeSecondaryMachineToLevel2Signal>();
    }
    ReceiveRewardSimple(machine, kMilestoneLeadInDialog);
    AnnounceLevel();
}

bool BuyMainStepQuickly(double price) {
    if (!GameUtils::TrySpend(MONEY_TYPE::MONEY, price)) return false;
    MachineUtils::SetSubLevelMainMachine(Places::QuickUpgrade);
    // Comes after the step, because it reads the main machine's level to choose the signals.
    FireMainStepSignals();
    Messenger::Broadcast(MessengerKeys::MACHINE_REFRESH_LVL);
    return true;
}

}  // namespace

bool CanAfford(MachineOrder order) {
    const Machine* machine = MachineUtils::FindMachine(order.type);
    // A type that has no machine counts as not affordable.
    return machine && GameUtils::CanSpend(machine->GetTypePriceMoney(), order.price);
}

int NearestRewardLevel(const Machine& machine) {
    const UpgradesReward* reward = RewardController::GetNextUpgradeReward(machine.GetSubType());
    return reward ? reward->GetRewardLVL() : 0;
}

bool IsFullyUpgraded(const Machine& machine) {
    // Both parts are needed: a machine that leads to itself is the last generation, but it may
    // still have a milestone to take.
    return machine.GetNextLVLMachineType() == machine.GetMachineType() && NearestRewardLevel(machine) == 0;
}

bool Buy(MachineOrder order) {
    const Machine& machine = MachineUtils::GetSecondaryMachine(order.type);
    // Charges the price in the order and does not work it out again. If that fails, nothing below
    // runs.
    if (!Spend(machine.GetTypePriceMoney(), order.price)) return false;
    IsOwned(machine) ? DeliverLevels(machine, order.levels) : DeliverMachine(machine);
    return true;
}

void UpgradeMachine(MachineOrder order) {
    const Machine& machine = MachineUtils::GetSecondaryMachine(order.type);
    // A machine that is not owned gets only the installation: the order's levels are not used.
    if (!IsOwned(machine)) return Install(machine, kEnergyGiftAfterShortfall);
    AddLevels(machine, order.levels);
    OpenEarnedPlaces(machine);
    ReceiveRewardSimple(machine, kMilestoneLeadInDialog);
    AnnounceLevel();
}

MachineOrder NextMainStep() {
    return NextLevelOf(MachineUtils::GetSecondaryMachine(kMainMachine));
}

void FireMainStepSignals() {
    SignalBus& bus = Context::Instance->SignalBus;
    bus.Fire<UpgradeMainMachineSignal>();
    // Fires at every step from level 2 on, not just on reaching it. At level 1 only the first
    // signal goes out.
    if (MachineUtils::GetMachineLVL(kMainMachine) >= 2) bus.Fire<UpgradeMainMachineToLevel2Signal>();
}

MachineOrder FindCheapest(LOCATION_TYPE location) {
    if (std::ranges::count(kQuickUpgradeLocations, location) == 0) return {};
    // The first of equal prices wins, so the main machine goes first.
    const bool mainCompetes =
        location == LOCATION_TYPE::DESERT && MachineUtils::GetMachineLVL(kMainMachine) < kMaxMainLevel;
    // The search starts from the main machine's step or from an empty order, which any machine
    // paid with money replaces. If the main step costs 500, a machine at 500 does not replace it
    // and one at 400 does.
    MachineOrder cheapest = mainCompetes ? NextMainStep() : MachineOrder{};
    for (const SecondaryMachine* machine : MachineUtils::GetAllOpenSecondaryMachines(location)) {
        if (machine->GetTypePriceMoney() != MONEY_TYPE::MONEY) continue;
        if (const MachineOrder order = NextLevelOf(*machine); !cheapest || order.price < cheapest.price)
            cheapest = order;
    }
    return cheapest;
}

bool BuyQuickly(MachineOrder order) {
    if (order.type == kMainMachine) return BuyMainStepQuickly(order.price);
    const Machine& machine = MachineUtils::GetSecondaryMachine(order.type);
    // Delivery is handed to TrySpend with the payment. The levels are copied into it, while the
    // machine is held by reference. Charging in money fits the offers of FindCheapest, which skips
    // other currencies. Unlike Buy, this path has no branch for a machine that is not owned.
    return GameUtils::TrySpend(MONEY_TYPE::MONEY, order.price, [&machine, levels = order.levels] {
        AddLevels(machine, levels);
        ReportUpgrade(machine, levels, Places::QuickUpgrade);
        AnnounceLevel();
        ReceiveRewardSimple(machine, kMilestoneLeadOnQuickButton);
    });
}

}  // namespace ferrowind::MachinePurchase
