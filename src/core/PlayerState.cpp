#include "core/PlayerState.h"

#include <algorithm>

#include "core/analytics/AnalyticsUtils.h"
#include "core/audio/PlaySound.h"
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
#include "state/gates/GameExtensionsUtils.h"
#include "state/map/LocationUtils.h"
#include "state/map/MapUtils.h"
#include "state/statistics/StatisticUtils.h"
#include "state/tick/GameTimeController.h"
#include "state/tower/TowerUtils.h"
#include "state/wallet/GameUtils.h"
#include "tutorials/progress/TutorialUtils.h"
#include "tutorials/runtime/TutorialSceneContainer.h"
#include "tutorials/views/FAQController.h"

namespace ferrowind {
namespace {

using Store = PlayerState::Store;

constexpr std::string_view kNotProgress = "holds no progress of the player";
constexpr std::string_view kEvents = "the timed events keep their own clocks and tasks, which a wipe does not restart";
constexpr std::string_view kOwned = "what the player bought or was given stays theirs";
constexpr std::string_view kSessions = "counts the player's days, starts and adverts, not the game's progress";
constexpr std::string_view kRunOnly = "saves nothing; memory of this run only";

// A row: name, initialize, wipeStep, clearProgress, keptBecause, resetRun (`PlayerState::Store` says what each means).
// The rows load in their order, the start-up's, and `wipeStep` gives the wipe's. Run state without an initialiser
// comes last.
constexpr Store kStores[] = {
    {"statistics", StatisticUtils::InitializeGameStats, 9, StatisticUtils::ClearProgress},
    {"remote configuration", GameRemoteConfig::Initialize, 0, nullptr, kNotProgress, GameRemoteConfig::ResetRun},
    {"event tasks", EventTasksMachinesUpgrades::InitializeTasks, 0, nullptr, kEvents},
    {"machine event clock", TimeEventMachines::InitializeEventTime, 0, nullptr, kEvents},
    {"ladder event clock and rewards", TimeEvent::Initialize, 0, nullptr, kEvents},
    {"balance tables", GameBalance::Initialize, 0, nullptr, kNotProgress},
    {"laboratory blueprints", ConstructorItemUtils::Initialize, 15, ConstructorItemUtils::ClearProgress},
    {"energy buildings", BuildingUtils::InitializeBuildings, 13, BuildingUtils::ClearProgress},
    {"tower", TowerUtils::Initialize, 12, TowerUtils::ClearProgress},
    {"energy", EnergyUtils::Initialize, 2, EnergyUtils::ClearProgress},
    {"machine places", LocationUtils::InitializeLocations, 3, LocationUtils::ClearProgress},
    {"wallet", GameUtils::InitializeResources, 8, GameUtils::ClearProgress, {}, GameUtils::ResetRun},
    {"map", MapUtils::InitializeMap, 4, MapUtils::ClearProgress},
    {"tasks", TasksUtils::Initialize, 5, TasksUtils::ClearProgress, {}, TasksUtils::ResetRun},
    {"character", CharacterUtils::Initialize, 6, CharacterUtils::ClearProgress},
    {"upgrade rewards", RewardController::InitializeUpgradesRewards, 11,
     RewardController::ClearProgressUpgradesRewards},
    {"machines", MachineUtils::InitializeMachines, 7, MachineUtils::ClearProgress},
    {"tutorial steps", TutorialUtils::InitializeTutor, 1, TutorialUtils::ClearProgress, {}, TutorialUtils::ResetRun},
    {"tutorial rewards", TutorialUtils::InitializeTutorialReward, 0, nullptr, "a lesson's reward is given once"},
    {"mine", MineUtils::Initialize, 14, MineUtils::ClearProgress},
    {"daily rewards", DailyRewardsUtils::Initialize, 16, DailyRewardsUtils::ClearProgress},
    {"offline income", PassiveIncomeUtils::Initialize, 17, PassiveIncomeUtils::ClearProgress},
    {"chests", ChestUtils::Initialize, 18, ChestUtils::ClearProgress},
    {"premium packs", PremiumPurchaseUtils::Initialize, 0, nullptr, kOwned},
    {"mining multipliers", MultipliersUtils::Initialize, 0, nullptr, kOwned},
    {"timed bonuses", BonusesUtils::Initialize, 10, BonusesUtils::ClearProgress},
    {"session counters", SessionUtils::Initialize, 0, nullptr, kSessions},
    {"pointer hints, in the preferences", nullptr, 19, PlayerState::ClearLearFinger},
    {"feature gates", nullptr, 0, nullptr, kRunOnly, GameExtensionsUtils::ResetRun},
    {"passive mining seconds of the tick", nullptr, 0, nullptr, kRunOnly, GameTimeController::ResetRun},
    {"the voices' turns", nullptr, 0, nullptr, kRunOnly, PlaySound::ResetRun},
    {"the tutorial view's current step", nullptr, 0, nullptr, kRunOnly, FAQController::ResetRun},
    {"whether analytics started", nullptr, 0, nullptr, kRunOnly, [] { AnalyticsUtils::Initialized = false; }},
};

constexpr int WipeSteps() {
    return static_cast<int>(std::ranges::count_if(kStores, [](const Store& store) { return store.wipeStep > 0; }));
}

/// A row says either how the wipe clears it or why it is spared, and the wipe's steps run 1, 2, 3 without a gap.
constexpr bool WipeIsWhole() {
    for (const Store& store : kStores) {
        const bool cleared = store.wipeStep > 0;
        if (cleared != (store.clearProgress != nullptr) || cleared == !store.keptBecause.empty()) return false;
    }
    for (int step = 1; step <= WipeSteps(); ++step) {
        if (std::ranges::count(kStores, step, &Store::wipeStep) != 1) return false;
    }
    return true;
}

static_assert(WipeIsWhole(), "each store is cleared at one step of the wipe, or says why it is kept");

}  // namespace

std::span<const PlayerState::Store> PlayerState::Stores() {
    return kStores;
}

void PlayerState::InitializeGame() {
    for (const Store& store : kStores) {
        if (store.initialize) store.initialize();
    }
    // Last, as it judges an old save by the stores above; and here, not in a scene, since a location's HUD and
    // character panel read the step before its tutorial container starts.
    TutorialSceneContainer::InitializeOldTutor();
}

void PlayerState::ClearAllProgress() {
    for (int step = 1; step <= WipeSteps(); ++step) {
        std::ranges::find(kStores, step, &Store::wipeStep)->clearProgress();
    }

    // Both totals were recomputed while the tower and the buildings still stood.
    EnergyUtils::RefreshMaxEnergy();
    MachineUtils::RefreshMachineEnergyConsumption();
}

void PlayerState::ClearLearFinger() {
    Preferences::SetInt("FINGER_IN_NUCLEAR_STATION", 0);
    Preferences::SetInt("FINGER_IN_BLACK_MARKET", 0);
}

}  // namespace ferrowind
