#include "core/PlayerState.h"

#include "core/config/GameRemoteConfig.h"
#include "core/session/SessionUtils.h"
#include "engine/content/Preferences.h"
#include "locations/laboratory/ConstructorItemUtils.h"
#include "locations/mine/MineUtils.h"
#include "machines/catalogue/MachineUtils.h"
#include "progression/events/EventTasksMachinesUpgrades.h"
#include "progression/events/TimeEvent.h"
#include "progression/events/TimeEventMachines.h"
#include "progression/rewards/RewardController.h"
#include "progression/shop/PremiumPurchaseUtils.h"
#include "progression/tasks/TasksUtils.h"
#include "state/absence/DailyRewardsUtils.h"
#include "state/absence/PassiveIncomeUtils.h"
#include "state/balance/GameBalance.h"
#include "state/boosts/BonusesUtils.h"
#include "state/boosts/MultipliersUtils.h"
#include "state/buildings/BuildingUtils.h"
#include "state/character/CharacterUtils.h"
#include "state/chests/ChestUtils.h"
#include "state/energy/EnergyUtils.h"
#include "state/map/LocationUtils.h"
#include "state/map/MapUtils.h"
#include "state/statistics/StatisticUtils.h"
#include "state/tower/TowerUtils.h"
#include "state/wallet/GameUtils.h"
#include "tutorials/progress/TutorialUtils.h"
#include "tutorials/runtime/TutorialSceneContainer.h"

namespace ferrowind {

// The order matters: a store may read those above it while it loads.
void PlayerState::InitializeGame() {
    StatisticUtils::InitializeGameStats();
    GameRemoteConfig::Initialize();
    EventTasksMachinesUpgrades::InitializeTasks();
    TimeEventMachines::InitializeEventTime();
    TimeEvent::Initialize();
    GameBalance::Initialize();
    ConstructorItemUtils::Initialize();
    BuildingUtils::InitializeBuildings();
    TowerUtils::Initialize();
    EnergyUtils::Initialize();
    LocationUtils::InitializeLocations();
    GameUtils::InitializeResources();
    MapUtils::InitializeMap();
    TasksUtils::Initialize();
    CharacterUtils::Initialize();
    RewardController::InitializeUpgradesRewards();
    MachineUtils::InitializeMachines();
    TutorialUtils::InitializeTutor();
    TutorialUtils::InitializeTutorialReward();
    MineUtils::Initialize();
    DailyRewardsUtils::Initialize();
    PassiveIncomeUtils::Initialize();
    ChestUtils::Initialize();
    PremiumPurchaseUtils::Initialize();
    MultipliersUtils::Initialize();
    BonusesUtils::Initialize();
    SessionUtils::Initialize();
    // Last, as it judges an old save by the stores above; and here, not in a scene, since a location's HUD and
    // character panel read the step before its tutorial container starts.
    TutorialSceneContainer::InitializeOldTutor();
}

void PlayerState::ClearAllProgress() {
    TutorialUtils::ClearProgress();
    EnergyUtils::ClearProgress();
    LocationUtils::ClearProgress();
    MapUtils::ClearProgress();
    TasksUtils::ClearProgress();
    CharacterUtils::ClearProgress();
    MachineUtils::ClearProgress();
    GameUtils::ClearProgress();
    StatisticUtils::ClearProgress();
    BonusesUtils::ClearProgress();
    RewardController::ClearProgressUpgradesRewards();
    TowerUtils::ClearProgress();
    BuildingUtils::ClearProgress();
    MineUtils::ClearProgress();
    ConstructorItemUtils::ClearProgress();
    DailyRewardsUtils::ClearProgress();
    PassiveIncomeUtils::ClearProgress();
    ChestUtils::ClearProgress();
    ClearLearFinger();

    // Both totals were recomputed while the tower and the buildings still stood.
    EnergyUtils::RefreshMaxEnergy();
    MachineUtils::RefreshMachineEnergyConsumption();
}

void PlayerState::ClearLearFinger() {
    Preferences::SetInt("FINGER_IN_NUCLEAR_STATION", 0);
    Preferences::SetInt("FINGER_IN_BLACK_MARKET", 0);
}

}  // namespace ferrowind
