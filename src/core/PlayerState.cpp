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
constexpr std::string_view kProcessOnly = "saves nothing; memory of this process only";
/// No reason to keep it: the wipe clears it.
constexpr std::string_view kWiped;

// A row: name, initialize, wipeStep, clearProgress, keptBecause, resetRun, forget (`PlayerState::Store` says what each
// means). The rows load in their order, the start-up's, and `wipeStep` gives the wipe's. Run state without an
// initialiser comes last.
constexpr Store kStores[] = {
    {"statistics", StatisticUtils::InitializeGameStats, 9, StatisticUtils::ClearProgress, kWiped, nullptr,
     StatisticUtils::Forget},
    {"remote configuration", GameRemoteConfig::Initialize, 0, nullptr, kNotProgress, nullptr, GameRemoteConfig::Forget},
    {"event tasks", EventTasksMachinesUpgrades::InitializeTasks, 0, nullptr, kEvents, nullptr,
     EventTasksMachinesUpgrades::Forget},
    {"machine event clock", TimeEventMachines::InitializeEventTime, 0, nullptr, kEvents, nullptr,
     TimeEventMachines::Forget},
    {"ladder event clock and rewards", TimeEvent::Initialize, 0, nullptr, kEvents, nullptr, TimeEvent::Forget},
    {"balance tables", GameBalance::Initialize, 0, nullptr, kNotProgress, nullptr, PlayerState::HoldsNothing},
    {"laboratory blueprints", ConstructorItemUtils::Initialize, 15, ConstructorItemUtils::ClearProgress, kWiped,
     nullptr, ConstructorItemUtils::Forget},
    {"energy buildings", BuildingUtils::InitializeBuildings, 13, BuildingUtils::ClearProgress, kWiped, nullptr,
     BuildingUtils::Forget},
    {"tower", TowerUtils::Initialize, 12, TowerUtils::ClearProgress, kWiped, nullptr, TowerUtils::Forget},
    {"energy", EnergyUtils::Initialize, 2, EnergyUtils::ClearProgress, kWiped, nullptr, EnergyUtils::Forget},
    {"machine places", LocationUtils::InitializeLocations, 3, LocationUtils::ClearProgress, kWiped, nullptr,
     LocationUtils::Forget},
    {"wallet", GameUtils::InitializeResources, 8, GameUtils::ClearProgress, kWiped, GameUtils::ResetRun,
     GameUtils::Forget},
    {"map", MapUtils::InitializeMap, 4, MapUtils::ClearProgress, kWiped, nullptr, MapUtils::Forget},
    {"tasks", TasksUtils::Initialize, 5, TasksUtils::ClearProgress, kWiped, TasksUtils::ResetRun, TasksUtils::Forget},
    {"character", CharacterUtils::Initialize, 6, CharacterUtils::ClearProgress, kWiped, nullptr,
     CharacterUtils::Forget},
    {"upgrade rewards", RewardController::InitializeUpgradesRewards, 11, RewardController::ClearProgressUpgradesRewards,
     kWiped, nullptr, RewardController::Forget},
    {"machines", MachineUtils::InitializeMachines, 7, MachineUtils::ClearProgress, kWiped, nullptr,
     MachineUtils::Forget},
    {"tutorial steps", TutorialUtils::InitializeTutor, 1, TutorialUtils::ClearProgress, kWiped,
     TutorialUtils::ResetRun},
    {"tutorial rewards", TutorialUtils::InitializeTutorialReward, 0, nullptr, "a lesson's reward is given once",
     nullptr, TutorialUtils::ForgetTutorialReward},
    {"mine", MineUtils::Initialize, 14, MineUtils::ClearProgress, kWiped, MineUtils::ResetRun, MineUtils::Forget},
    {"daily rewards", DailyRewardsUtils::Initialize, 16, DailyRewardsUtils::ClearProgress, kWiped, nullptr,
     DailyRewardsUtils::Forget},
    {"offline income", PassiveIncomeUtils::Initialize, 17, PassiveIncomeUtils::ClearProgress, kWiped, nullptr,
     PassiveIncomeUtils::Forget},
    {"chests", ChestUtils::Initialize, 18, ChestUtils::ClearProgress, kWiped, nullptr, ChestUtils::Forget},
    {"premium packs", PremiumPurchaseUtils::Initialize, 0, nullptr, kOwned, nullptr, PremiumPurchaseUtils::Forget},
    {"mining multipliers", MultipliersUtils::Initialize, 0, nullptr, kOwned, nullptr, MultipliersUtils::Forget},
    {"timed bonuses", BonusesUtils::Initialize, 10, BonusesUtils::ClearProgress, kWiped, nullptr, BonusesUtils::Forget},
    {"session counters", SessionUtils::Initialize, 0, nullptr, kSessions, nullptr, SessionUtils::Forget},
    {"pointer hints, in the preferences", nullptr, 19, PlayerState::ClearLearFinger, kWiped, nullptr,
     PlayerState::HoldsNothing},
    {"feature gates", nullptr, 0, nullptr, kRunOnly, GameExtensionsUtils::ResetRun},
    {"passive mining seconds of the tick", nullptr, 0, nullptr, kRunOnly, GameTimeController::ResetRun},
    {"the voices' turns", nullptr, 0, nullptr, kRunOnly, PlaySound::ResetRun},
    {"the tutorial view's current step", nullptr, 0, nullptr, kRunOnly, FAQController::ResetRun},
    // A game loaded later does not start the service again.
    {"whether analytics started", nullptr, 0, nullptr, kProcessOnly, nullptr,
     [] { AnalyticsUtils::Initialized = false; }},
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

/// What a row holds in memory goes back to the program's start by one column or the other.
constexpr bool ForgettingIsWhole() {
    return std::ranges::all_of(kStores, [](const Store& store) { return store.resetRun || store.forget; });
}

static_assert(ForgettingIsWhole(), "each store says how its memory goes back to the program's start");

void ResetRun() {
    for (const Store& store : kStores) {
        if (store.resetRun) store.resetRun();
    }
}

}  // namespace

std::span<const PlayerState::Store> PlayerState::Stores() {
    return kStores;
}

void PlayerState::InitializeGame() {
    ResetRun();
    for (const Store& store : kStores) {
        if (store.initialize) store.initialize();
    }
    // Last, as it judges an old save by the stores above; and here, not in a scene, since a location's HUD and
    // character panel read the step before its tutorial container starts.
    TutorialSceneContainer::InitializeOldTutor();
}

void PlayerState::ForgetGame() {
    ResetRun();
    for (const Store& store : kStores) {
        if (store.forget) store.forget();
    }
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
