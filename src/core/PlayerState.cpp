/*
 * Loads, forgets and wipes the game's state by walking one table, `kStores`, in which each row
 * holds the functions of one store. Loading and forgetting follow the order of the rows and first
 * reset the state of the run; the wipe follows the rows' own step numbers instead. Checks at
 * compile time hold the table to its rules, so the loops can call what they find without further
 * tests. A new store therefore needs a row that says how it is wiped or why it is kept, and how
 * its memory is cleared.
 */
#include "core/PlayerState.h"

#include <algorithm>

#include "core/analytics/AnalyticsUtils.h"
#include "core/analytics/PlayTrackers.h"
#include "core/audio/PlaySound.h"
#include "core/config/GameRemoteConfig.h"
#include "core/session/SessionUtils.h"
#include "engine/content/Preferences.h"
#include "locations/hud/LocationCanvasController.h"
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
#include "state/text/TextUtils.h"
#include "state/tick/GameTimeController.h"
#include "state/tower/TowerUtils.h"
#include "state/wallet/GameUtils.h"
#include "tutorials/progress/TutorialUtils.h"
#include "tutorials/runtime/TutorialSceneContainer.h"
#include "tutorials/views/FAQController.h"

namespace ferrowind {
namespace {

using Store = PlayerState::Store;

// These texts are more than remarks: a `keptBecause` that is not empty is what marks a row as
// spared in `WipeIsWhole`, so none of them may be emptied.
constexpr std::string_view kNotProgress = "holds no progress of the player";
constexpr std::string_view kEvents = "the timed events keep their own clocks and tasks, which a wipe does not restart";
constexpr std::string_view kOwned = "what the player bought or was given stays theirs";
constexpr std::string_view kSessions = "counts the player's days, starts and adverts, not the game's progress";
// The rows with this reason fill `resetRun`, so they start afresh at each load. Those with the
// next reason fill only `forget`, so their values last through a load and go only in `ForgetGame`.
constexpr std::string_view kRunOnly = "saves nothing; memory of this run only";
constexpr std::string_view kProcessOnly = "saves nothing; memory of this process only";
// Each row names its columns (`PlayerState::Store` says what each means), and names them in that order, which the
// build holds it to. The rows load in their order, the start-up's, and `wipeStep` gives the wipe's. Run state without
// an initialiser comes last.
constexpr Store kStores[] = {
    {.name = "statistics",
     .initialize = StatisticUtils::InitializeGameStats,
     .wipeStep = 9,
     .clearProgress = StatisticUtils::ClearProgress,
     .forget = StatisticUtils::Forget},
    {.name = "remote configuration",
     .initialize = GameRemoteConfig::Initialize,
     .keptBecause = kNotProgress,
     .forget = GameRemoteConfig::Forget},
    {.name = "event tasks",
     .initialize = EventTasksMachinesUpgrades::InitializeTasks,
     .keptBecause = kEvents,
     .forget = EventTasksMachinesUpgrades::Forget},
    {.name = "machine event clock",
     .initialize = TimeEventMachines::InitializeEventTime,
     .keptBecause = kEvents,
     .forget = TimeEventMachines::Forget},
    {.name = "ladder event clock and rewards",
     .initialize = TimeEvent::Initialize,
     .keptBecause = kEvents,
     .forget = TimeEvent::Forget},
    {.name = "balance tables",
     .initialize = GameBalance::Initialize,
     .keptBecause = kNotProgress,
     .forget = PlayerState::HoldsNothing},
    {.name = "laboratory blueprints",
     .initialize = ConstructorItemUtils::Initialize,
     .wipeStep = 15,
     .clearProgress = ConstructorItemUtils::ClearProgress,
     .forget = ConstructorItemUtils::Forget},
    {.name = "energy buildings",
     .initialize = BuildingUtils::InitializeBuildings,
     .wipeStep = 13,
     .clearProgress = BuildingUtils::ClearProgress,
     .forget = BuildingUtils::Forget},
    {.name = "tower",
     .initialize = TowerUtils::Initialize,
     .wipeStep = 12,
     .clearProgress = TowerUtils::ClearProgress,
     .forget = TowerUtils::Forget},
    {.name = "energy",
     .initialize = EnergyUtils::Initialize,
     .wipeStep = 2,
     .clearProgress = EnergyUtils::ClearProgress,
     .forget = EnergyUtils::Forget},
    {.name = "machine places",
     .initialize = LocationUtils::InitializeLocations,
     .wipeStep = 3,
     .clearProgress = LocationUtils::ClearProgress,
     .forget = LocationUtils::Forget},
    {.name = "wallet",
     .initialize = GameUtils::InitializeResources,
     .wipeStep = 8,
     .clearProgress = GameUtils::ClearProgress,
     .resetRun = GameUtils::ResetRun,
     .forget = GameUtils::Forget},
    {.name = "map",
     .initialize = MapUtils::InitializeMap,
     .wipeStep = 4,
     .clearProgress = MapUtils::ClearProgress,
     .forget = MapUtils::Forget},
    {.name = "tasks",
     .initialize = TasksUtils::Initialize,
     .wipeStep = 5,
     .clearProgress = TasksUtils::ClearProgress,
     .resetRun = TasksUtils::ResetRun,
     .forget = TasksUtils::Forget},
    {.name = "character",
     .initialize = CharacterUtils::Initialize,
     .wipeStep = 6,
     .clearProgress = CharacterUtils::ClearProgress,
     .forget = CharacterUtils::Forget},
    {.name = "upgrade rewards",
     .initialize = RewardController::InitializeUpgradesRewards,
     .wipeStep = 11,
     .clearProgress = RewardController::ClearProgressUpgradesRewards,
     .forget = RewardController::Forget},
    {.name = "machines",
     .initialize = MachineUtils::InitializeMachines,
     .wipeStep = 7,
     .clearProgress = MachineUtils::ClearProgress,
     .forget = MachineUtils::Forget},
    {.name = "tutorial steps",
     .initialize = TutorialUtils::InitializeTutor,
     .wipeStep = 1,
     .clearProgress = TutorialUtils::ClearProgress,
     .resetRun = TutorialUtils::ResetRun},
    {.name = "tutorial rewards",
     .initialize = TutorialUtils::InitializeTutorialReward,
     .keptBecause = "a lesson's reward is given once",
     .forget = TutorialUtils::ForgetTutorialReward},
    {.name = "mine",
     .initialize = MineUtils::Initialize,
     .wipeStep = 14,
     .clearProgress = MineUtils::ClearProgress,
     .resetRun = MineUtils::ResetRun,
     .forget = MineUtils::Forget},
    {.name = "daily rewards",
     .initialize = DailyRewardsUtils::Initialize,
     .wipeStep = 16,
     .clearProgress = DailyRewardsUtils::ClearProgress,
     .forget = DailyRewardsUtils::Forget},
    {.name = "offline income",
     .initialize = PassiveIncomeUtils::Initialize,
     .wipeStep = 17,
     .clearProgress = PassiveIncomeUtils::ClearProgress,
     .forget = PassiveIncomeUtils::Forget},
    {.name = "chests",
     .initialize = ChestUtils::Initialize,
     .wipeStep = 18,
     .clearProgress = ChestUtils::ClearProgress,
     .forget = ChestUtils::Forget},
    {.name = "premium packs",
     .initialize = PremiumPurchaseUtils::Initialize,
     .keptBecause = kOwned,
     .forget = PremiumPurchaseUtils::Forget},
    {.name = "mining multipliers",
     .initialize = MultipliersUtils::Initialize,
     .keptBecause = kOwned,
     .forget = MultipliersUtils::Forget},
    {.name = "timed bonuses",
     .initialize = BonusesUtils::Initialize,
     .wipeStep = 10,
     .clearProgress = BonusesUtils::ClearProgress,
     .forget = BonusesUtils::Forget},
    {.name = "session counters",
     .initialize = SessionUtils::Initialize,
     .keptBecause = kSessions,
     .forget = SessionUtils::Forget},
    {.name = "pointer hints, in the preferences",
     .wipeStep = 19,
     .clearProgress = PlayerState::ClearLearFinger,
     .forget = PlayerState::HoldsNothing},
    {.name = "feature gates", .keptBecause = kRunOnly, .resetRun = GameExtensionsUtils::ResetRun},
    {.name = "passive mining seconds of the tick", .keptBecause = kRunOnly, .resetRun = GameTimeController::ResetRun},
    {.name = "the voices' turns", .keptBecause = kRunOnly, .resetRun = PlaySound::ResetRun},
    {.name = "the tutorial view's current step", .keptBecause = kRunOnly, .resetRun = FAQController::ResetRun},
    {.name = "an event scene's catch-up seconds",
     .keptBecause = kRunOnly,
     .resetRun = LocationCanvasController::ResetRun},
    // A game loaded later does not start the service again.
    {.name = "whether analytics started",
     .keptBecause = kProcessOnly,
     .forget = [] { AnalyticsUtils::Initialized = false; }},
    // The timer that counts them goes on through a load.
    {.name = "minutes on screen", .keptBecause = kProcessOnly, .forget = TaskTimerController::ForgetScreenTime},
    // Only a test sets another.
    {.name = "the device's decimal separator",
     .keptBecause = kProcessOnly,
     .forget = TextUtils::ForgetDecimalSeparator},
};

// Counts the rows that have a step. As `WipeIsWhole` allows no gap, the count is also the number
// of the last step, 19 with the present rows.
constexpr int WipeSteps() {
    return static_cast<int>(std::ranges::count_if(kStores, [](const Store& store) { return store.wipeStep > 0; }));
}

/// A row says either how the wipe clears it or why it is spared, and the wipe's steps run 1, 2, 3 without a gap.
constexpr bool WipeIsWhole() {
    for (const Store& store : kStores) {
        const bool cleared = store.wipeStep > 0;
        // The first test wants a step and a function together or neither. The second refuses a row
        // that is both cleared and excused, and one that is neither. The wallet passes with step
        // 8, a function and no reason; the feature gates pass with a reason and nothing else.
        if (cleared != (store.clearProgress != nullptr) || cleared == !store.keptBecause.empty()) return false;
    }
    for (int step = 1; step <= WipeSteps(); ++step) {
        // With as many numbers to find as there are rows with a step, one match for each also
        // rules out a number beyond the count. Were two rows to have step 7 and none step 8, the
        // count for 7 would be 2 and the build would stop.
        if (std::ranges::count(kStores, step, &Store::wipeStep) != 1) return false;
    }
    return true;
}

// To put a store in the middle of the wipe, raise the step of each later row by one; to put it
// last, give it the next number. A number left out or used twice does not compile.
static_assert(WipeIsWhole(), "each store is cleared at one step of the wipe, or says why it is kept");

/// What a row holds in memory goes back to the program's start by one column or the other.
constexpr bool ForgettingIsWhole() {
    // One column is enough, and some rows fill both: the tutorial steps have only `resetRun`, the
    // statistics only `forget`, and the wallet, the tasks and the mine have the two. A store
    // without memory of its own still has to say so, as the balance tables do with `HoldsNothing`.
    return std::ranges::all_of(kStores, [](const Store& store) { return store.resetRun || store.forget; });
}

static_assert(ForgettingIsWhole(), "each store says how its memory goes back to the program's start");

// The part that loading and forgetting share. It goes through the whole table before either of
// them calls its own column, so no store is loaded while another still holds its run state from
// the game before.
void ResetRun() {
    for (const Store& store : kStores) {
        if (store.resetRun) store.resetRun();
    }
}

}  // namespace

// The table is a constant of the whole program, so the span stays valid for as long as the caller
// likes to keep it.
std::span<const PlayerState::Store> PlayerState::Stores() {
    return kStores;
}

// Does not call `forget`, so what only that column clears, such as the minutes on screen, carries
// over from the game before. A caller that wants the state of a fresh program calls `ForgetGame`
// first.
void PlayerState::InitializeGame() {
    ResetRun();
    for (const Store& store : kStores) {
        // The rows from the pointer hints down have nothing to load and are passed over.
        if (store.initialize) store.initialize();
    }
    // Last, as it judges an old save by the stores above; and here, not in a scene, since a location's HUD and
    // character panel read the step before its tutorial container starts.
    TutorialSceneContainer::InitializeOldTutor();
}

// Clears memory by both columns, since a row need fill only one: without `ResetRun` the tutorial
// steps, which have no `forget`, would keep theirs.
void PlayerState::ForgetGame() {
    ResetRun();
    for (const Store& store : kStores) {
        if (store.forget) store.forget();
    }
}

// Wipes by step and not by row: the tutorial steps go first, then the energy, then the machine
// places, although the statistics head the table. Neither `resetRun` nor `forget` is called from
// here, so each store's `clearProgress` has to deal with whatever must change at once.
void PlayerState::ClearAllProgress() {
    for (int step = 1; step <= WipeSteps(); ++step) {
        // The search cannot miss and the function cannot be null, as `WipeIsWhole` has proved both
        // for each step up to the last.
        std::ranges::find(kStores, step, &Store::wipeStep)->clearProgress();
    }

    // Both totals were recomputed while the tower and the buildings still stood.
    EnergyUtils::RefreshMaxEnergy();
    // The machines are cleared at step 7, but the tower only at 12 and the buildings at 13, so
    // this has to wait until the loop is done.
    MachineUtils::RefreshMachineEnergyConsumption();
}

// Step 19 of the wipe. The two hints are kept in the preferences and not in the save, so no other
// store's wipe reaches them.
void PlayerState::ClearLearFinger() {
    Preferences::SetInt("FINGER_IN_NUCLEAR_STATION", 0);
    Preferences::SetInt("FINGER_IN_BLACK_MARKET", 0);
}

}  // namespace ferrowind
