/*
 * Checks that the stores of a player's progress replace one another cleanly when a save is loaded,
 * the progress is wiped, a new game begins in the running program or a new test starts. The tests
 * share one pattern: take a snapshot, disturb the state with `MakeProgress`, `PlayARun` or
 * `SpendTheProcess`, cause the change, and compare a second snapshot with the first. The snapshots
 * are split by lifetime: `ReadProgress` for what a save can restore, `ReadRun` for what belongs to
 * one run, `ReadProcess` for what outlives a load. The last test pins the orders in which the
 * table of stores is loaded and wiped.
 */
#include "core/PlayerState.h"

#include <gmock/gmock.h>

#include "core/analytics/PlayTrackers.h"
#include "core/cloud/SavingHalper.h"
#include "core/config/GameRemoteConfig.h"
#include "core/session/SessionUtils.h"
#include "engine/content/Preferences.h"
#include "locations/hud/LocationCanvasController.h"
#include "locations/laboratory/ConstructorItemUtils.h"
#include "locations/mine/MineUtils.h"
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
#include "state/text/TextUtils.h"
#include "state/tick/GameTimeController.h"
#include "state/tower/TowerUtils.h"
#include "state/wallet/GameUtils.h"
#include "support/GameTest.h"
#include "support/Machines.h"
#include "tutorials/progress/TutorialUtils.h"
#include "ui/debug/Cheats.h"

namespace ferrowind {
namespace {

using Progress = std::map<std::string_view, double>;

// Shared by `MakeProgress` and `ReadProgress`, so that the blueprint changed is the one read back.
constexpr auto kBlueprint = CONSTRUCTOR_ITEM_TYPE::DRON;

// Must move every entry of `ReadProgress` away from its value in a new game, since the first test
// checks this name by name. An entry added there therefore needs a change here, made directly or
// as a side effect: nothing here sets the lifetime money by name, for example.
void MakeProgress() {
    GameUtils::AppendMoney(500, false);
    GameUtils::AppendDiamond(5, false);
    GameUtils::AppendProduct(PRODUCT_TYPE::PRODUCT_UNIQ, 9, false);
    TowerUtils::SetOpenFloorCount(20);
    TowerUtils::SetRobotsType(ROBOT_TYPE::PREMIUM);
    BuildingUtils::BuyBuilding(BUILDING_TYPE::PUMP);
    EnergyUtils::IncreaseLVLEnergyStorage(3);
    EnergyUtils::RefreshMaxEnergy();
    EnergyUtils::SetEnergy(900);
    EnergyUtils::SetEnergyBeforeEnergyMachine(40);
    CharacterUtils::SetLVL(12);
    CharacterUtils::SetAccumulatedExperience(30);
    CharacterUtils::SetName("Ada");
    CharacterUtils::OpenCostume(COSTUME_TYPE::GOLD);
    CharacterUtils::SetCurrentCostume(COSTUME_TYPE::GOLD);
    CharacterUtils::AddCostumePart(COSTUME_TYPE::WHITE, COSTUME_PART::HELMET);
    ChestUtils::AppendChests(CHEST_TYPE::RARE, 2);
    ChestUtils::SetStateCellChest(CELL_TYPE::FIRST_CELL, STATE_CELL_CHEST::OPPENING);
    BonusesUtils::SetStartBonusTime(BONUSES::MONEY_BONUS);
    MapUtils::ChangeLocationState(LOCATION_TYPE::SWAMP, LOCATION_STATE::OPEN);
    LocationUtils::SetMachinePlaceState(MACHINE_SUB_TYPE::SWAMP_1, MACHINE_PLACE_STATE::OPEN);
    OwnMachine(MACHINE_TYPE::MACHINE_SWAMP_1a, 30);
    LocationUtils::RefreshMiningCount();
    RewardController::ActivateRewards(REWARD_UPGRADE_TYPE::MAIN_LVL_1, true);
    TasksUtils::CompleteTask(TASK_TYPE::GET_MONEY);
    MineUtils::SetLvlBuildings(MINE_BUILDING_TYPE::MINE_FIRST_PLANT, 2);
    ConstructorItemUtils::SetPartState(kBlueprint, CONSTRUCTOR_PART_TYPE::PART_02, CONSTRUCTOR_PART_STATE::FOUND);
    ConstructorItemUtils::SetItemState(kBlueprint, CONSTRUCTOR_ITEM_STATE::COLLECT);
    ConstructorItemUtils::SetStartCollectCollection(kBlueprint, 77);
}

/// What the stores hold in memory of everything that `MakeProgress` changes.
Progress ReadProgress() {
    // Every value becomes a double, so that one map comparison covers amounts, enums and flags: a
    // true flag reads as 1, a false one as 0. Each label must be unique, because a map built from
    // a list keeps just one entry per key and the other value would go unchecked. The keys are
    // views of string literals, which live as long as the program.
    return {
        {"money", GameUtils::GetMoney()},
        {"diamonds", GameUtils::GetDiamond()},
        {"product", GameUtils::GetProduct(PRODUCT_TYPE::PRODUCT_UNIQ)},
        {"lifetime money", StatisticUtils::GetAllMoney()},
        {"floors", TowerUtils::GetOpenFloorCount()},
        {"robots", EnumValue(TowerUtils::GetRobotsType())},
        {"buildings", BuildingUtils::GetAllPurchasedBuildings().size()},
        {"storage", EnergyUtils::GetLVLEnergyStorage()},
        {"maximum energy", EnergyUtils::GetMaxEnergy()},
        {"energy", EnergyUtils::GetEnergy()},
        {"energy to give back", EnergyUtils::GetEnergyBeforeEnergyMachine()},
        {"level", CharacterUtils::GetLVL()},
        {"experience", CharacterUtils::GetAccumulatedExperience()},
        {"named", CharacterUtils::GetName() == "Ada"},
        {"costumes", CharacterUtils::GetOpenCostumesCount()},
        {"costume", EnumValue(CharacterUtils::GetCurrentCostume())},
        {"parts", CharacterUtils::GetCostumeParts(COSTUME_TYPE::WHITE).size()},
        {"chests", ChestUtils::GetCountChests(CHEST_TYPE::RARE)},
        {"free cell", EnumValue(ChestUtils::GetFirstFreeCell())},
        {"bonus", BonusesUtils::IsBonusActive(BONUSES::MONEY_BONUS)},
        {"swamp", EnumValue(MapUtils::GetLocationState(LOCATION_TYPE::SWAMP))},
        {"place", EnumValue(LocationUtils::GetStateMachinePlace(MACHINE_SUB_TYPE::SWAMP_1))},
        {"machine", MachineUtils::GetMachineLVL(MACHINE_TYPE::MACHINE_SWAMP_1a)},
        {"consumption", MachineUtils::GetEnergyConsumption()},
        {"main steps", RewardController::GetFirstRewardUpgrade().GetRewardLVL()},
        {"task level", TasksUtils::GetTaskLVL(TASK_TYPE::GET_MONEY)},
        {"task counter", TasksUtils::GetTaskProgress(TASK_TYPE::GET_MONEY)},
        {"plant", MineUtils::GetLvlBuildings(MINE_BUILDING_TYPE::MINE_FIRST_PLANT)},
        {"blueprint parts", ConstructorItemUtils::GetAllFoundParts()},
        {"blueprint", EnumValue(ConstructorItemUtils::GetItemState(kBlueprint))},
        {"assembly start", ConstructorItemUtils::GetStartCollectCollection(kBlueprint)},
    };
}

/// What memory alone holds of a run.
Progress ReadRun() {
    // The first task of a main type in the order of the list. A list without one is read as 0
    // below, so the end iterator is never dereferenced.
    const auto mainTask = std::ranges::find_if(
        TasksUtils::GetTaskList(), [](const Task& task) { return TasksUtils::IsMainTaskType(task.GetTaskType()); });
    return {
        {"desert's seconds away", GameTimeController::GetPassiveMining(LOCATION_TYPE::DESERT)},
        {"jungle's seconds away", GameTimeController::GetPassiveMining(LOCATION_TYPE::JUNGLE)},
        {"swamp's seconds away", GameTimeController::GetPassiveMining(LOCATION_TYPE::SWAMP)},
        {"winter's seconds away", GameTimeController::GetPassiveMining(LOCATION_TYPE::WINTER)},
        {"location on screen", EnumValue(GameUtils::CurrentLocation)},
        {"nearest task", mainTask == TasksUtils::GetTaskList().end() ? 0 : EnumValue(mainTask->GetTaskType())},
        {"tutorial's current step", EnumValue(TutorialUtils::GetCurrentFAQType())},
        {"event scene's catch-up seconds", LocationCanvasController::secondsOfIncame},
    };
}

/// What memory alone holds of the process, which a load keeps.
Progress ReadProcess() {
    // The separator is read through its effect: 2.5 written as `2,5` gives 1, any other text gives
    // 0.
    return {
        {"minutes on screen", TaskTimerController::_screenTime},
        {"a comma for a decimal point", TextUtils::FormatShort(2.5) == "2,5"},
    };
}

// The two helpers mirror the two snapshots of memory: `PlayARun` disturbs what `ReadRun` reads and
// another game must reset, `SpendTheProcess` disturbs what `ReadProcess` reads and only a new
// program resets.
class PlayerStateTest : public GameTest {
protected:
    /// Plays a while in the nuclear station with the storage full, so that the four base locations mine unseen, and
    /// looks at the tasks and the lessons.
    void PlayARun() {
        GameUtils::CurrentLocation = LOCATION_TYPE::NUCLEAR;
        EnergyUtils::SetEnergy(EnergyUtils::GetMaxEnergy());
        // Comes after the filling, so that the check meets a full storage.
        EnergyUtils::CheckChangeEnergyState();
        Node& tick = Make("<node><GameTimeController/></node>");
        RunFor(5);
        // The controller lives for these five seconds only. Left in place, it would go on ticking
        // when a test steps again after the new game has begun.
        tick.Destroy();
        TasksUtils::AppendProgress(TasksUtils::GetFirstActiveTask(), 1);
        // The results of this lookup and of the next are dropped; the calls are made for what
        // looking leaves in memory.
        TasksUtils::GetFirstActiveTask();
        TutorialUtils::GetFirstActiveFAQ(TUTOR_SUBBRANCH::DESERT);
        // As an arrival in an event scene after a minute and a half away does.
        LocationCanvasController::secondsOfIncame = 90;
    }

    /// Counts the minutes on screen for a while, and formats numbers as a device with a comma does.
    void SpendTheProcess() {
        Node& timer = Make("<node><TaskTimerController/></node>");
        // The extra tenth makes it 60.1 seconds, so that a whole minute is passed even if the
        // steps add up to slightly less than asked.
        RunFor(kMinute + 0.1f);
        timer.Destroy();
        // Left set on purpose: undoing it is the job of whatever starts the next test.
        TextUtils::SetDecimalSeparator(",");
    }

    static constexpr float kMinute = 60;
};

TEST_F(PlayerStateTest, LoadingAnotherSaveReplacesEverythingInMemory) {
    // Taken before any progress is made; the matching snapshot of memory follows at once, so that
    // the two describe the same moment.
    const SaveData newGame = Save().GetData();
    const Progress atStart = ReadProgress();
    MakeProgress();
    const SaveData playedGame = Save().GetData();
    const Progress played = ReadProgress();
    // Guards the comparisons below: an entry that the progress had not changed would pass them
    // even if its store ignored the load.
    for (const auto& [name, value] : played) EXPECT_NE(value, atStart.at(name)) << name;

    // The load runs over memory still full of the played game, so a store that keeps an old value
    // when the save has none shows up here.
    Save().ApplyData(newGame);
    PlayerState::InitializeGame();
    EXPECT_EQ(ReadProgress(), atStart);

    // The opposite direction: from a new game in memory, each value must come back from the save.
    Save().ApplyData(playedGame);
    PlayerState::InitializeGame();
    EXPECT_EQ(ReadProgress(), played);
}

TEST_F(PlayerStateTest, TheWipeLeavesANewGameInMemoryAndInTheSave) {
    const Progress atStart = ReadProgress();
    MakeProgress();
    PlayerState::ClearAllProgress();
    // Read before the restart, which would hide a store that cleared its save but not its memory.
    EXPECT_EQ(ReadProgress(), atStart);
    // The robots' level is not part of `ReadProgress`, so it is checked on its own.
    EXPECT_EQ(TowerUtils::GetLevelRobots(), 1);
    // Loads the stores again, so that the second comparison speaks for what the wipe left in the
    // save.
    Restart();
    EXPECT_EQ(ReadProgress(), atStart);
}

TEST_F(PlayerStateTest, TheWipeKeepsPacksAndMultipliersAndBringsTheHintsBack) {
    PremiumPurchaseUtils::ApplyPurchase(PREMIUM_PURCHASE_TYPE::VIP, false);
    MultipliersUtils::SetAmountMultiplier(MULTIPLIERS_TYPE::MULTIPLIER_X6, 2);
    StatisticUtils::AppendCostumeChangingCount();
    Preferences::SetInt("FINGER_IN_BLACK_MARKET", 1);
    PlayerState::ClearAllProgress();
    Restart();
    EXPECT_TRUE(CharacterUtils::GetVIP());
    EXPECT_EQ(MultipliersUtils::GetAmountMultiplier(MULTIPLIERS_TYPE::MULTIPLIER_X6), 2);
    // `StatisticUtils` is among the stores wiped, yet this count stays at 1: its wipe is
    // selective, as is that of `CharacterUtils`, which leaves the VIP state.
    EXPECT_EQ(StatisticUtils::GetCostumeChangingCount(), 1);
    EXPECT_EQ(Preferences::GetInt("FINGER_IN_BLACK_MARKET"), 0);
}

// The debug panel's wipe and a cloud load begin another game in the running program. It is played as if the program had
// just started on it: nothing of the run before, such as the unseen mining time, is carried over. The offline income
// and the daily reward are still offered once a process.
TEST_F(PlayerStateTest, AGameBegunInARunningProgramRunsAsInANewOne) {
    // Raised before either way is tried, so that the check at the end of the loop can tell whether
    // one of them lowered it.
    Context::IsTakePassiveMining = true;
    const Progress fresh = ReadRun();
    // Saved before the first run is played, so that the cloud load brings back an unplayed game.
    Context::SavingHalper->SaveGame([](bool) {});
    const std::pair<std::string_view, std::function<void()>> ways[] = {
        {"a cloud load", [] { Context::SavingHalper->LoadCloudData([](bool) {}); }},
        {"the wipe", [] { Cheats::Wipe(true); }},
    };
    for (const auto& [way, begin] : ways) {
        SCOPED_TRACE(way);
        PlayARun();
        // Without a difference the check after `begin` would prove nothing, so the test stops
        // here. One differing entry is enough, as whole maps are compared.
        ASSERT_NE(ReadRun(), fresh);
        begin();
        // The state is read one step into the new game, so the first step must not bring anything
        // of the old run back either.
        Step();
        EXPECT_EQ(ReadRun(), fresh);
        EXPECT_TRUE(Context::IsTakePassiveMining);
    }
}

// The test that follows one that played, on a save of its own that no store has loaded yet.
TEST_F(PlayerStateTest, EveryTestBeginsWithTheStoresOfANewProgram) {
    // Google Test needs a body to create a fixture. Building the object by hand runs its
    // constructor but not `SetUp`, which the framework alone would call.
    struct NextTest final : SaveTest {
        void TestBody() override {}
    };
    // The load computes the first and builds the milestones of the second.
    Progress beforeLoading = ReadProgress();
    // `ReadProgress` ran after this test's own load, so these two entries are put back to what
    // memory holds before one.
    beforeLoading["maximum energy"] = 10'000;
    beforeLoading["main steps"] = 0;
    const Progress runAtStart = ReadRun();
    const Progress processAtStart = ReadProcess();
    MakeProgress();
    PlayARun();
    SpendTheProcess();
    for (const auto& [name, value] : ReadProcess()) ASSERT_NE(value, processAtStart.at(name)) << name;
    // The engine goes before the next fixture is built, in the order in which one test follows
    // another.
    _engine.reset();
    const NextTest next;
    EXPECT_EQ(ReadProgress(), beforeLoading);
    EXPECT_EQ(ReadRun(), runAtStart);
    EXPECT_EQ(ReadProcess(), processAtStart);
}

// The saved keys as a game from before the lessons left them, on a start with nothing of them in memory yet.
TEST_F(PlayerStateTest, AnOldSaveHasItsStepOnceEveryStoreItIsJudgedByHasLoaded) {
    // Setting the marker to 0 has the save judged again at the restart. Keys from an earlier call
    // stay in the save, so the cases build on each other. With no active reward the pair holds
    // `UNKNOWN` instead of following a null pointer.
    const auto migrated = [this](std::initializer_list<std::pair<const char*, std::int64_t>> keys) {
        Save().SetLong("InitializeOldTutorial", 0);
        for (const auto& [key, value] : keys) Save().SetLong(key, value);
        Restart();
        const RewardsTutorial* active = TutorialUtils::GetActiveTutorialReward();
        return std::pair{TutorialUtils::GetStepTutor(), active ? active->TutorMain : TUTOR_MAIN::UNKNOWN};
    };
    EXPECT_EQ(migrated({{"OPEN_FLOOR_COUNT", 2}, {"BUILDING_STATE_70", 1}}),
              std::pair(TutorStep::BuySecondFloor, TUTOR_MAIN::BUY_SECOND_FLOOR));
    // Adds the mine's plant to the two keys above. `MineUtils` loads after both tutorial steps, so
    // a judgement made while the tutorial loads would miss it and not give `FinishTutor`.
    EXPECT_EQ(migrated({{"LVL_BUILDINGS_MINE_FIRST_PLANT", 1}}).first, TutorStep::FinishTutor);
}

// The debug panel loads the stores again right after a wipe. The lessons stay where they were, and the save, judged
// once already, is not taken for one from before the lessons, though nothing of its progress is left.
TEST_F(PlayerStateTest, TheWipeLeavesTheLessonsWhereTheyWere) {
    // `TutorialUtils::ClearProgress` is the first step of the wipe, yet the step, the index and
    // the reward's state set here must all outlast it.
    TutorialUtils::SetStepTutor(TutorStep::BuySecondFloor);
    TutorialUtils::SetStepIndexTutor(TutorStep::UpgradeNuclearStation, 1);
    TutorialUtils::SetStateTutorialReward(TUTOR_MAIN::NUCLEAR_DIALOG_BUILD_MANAGER_FLOOR);
    PlayerState::ClearAllProgress();
    Restart();
    EXPECT_EQ(TutorialUtils::GetStepTutor(), TutorStep::BuySecondFloor);
    EXPECT_EQ(TutorialUtils::GetStepIndexTutor(TutorStep::UpgradeNuclearStation), 1);
    const RewardsTutorial* active = TutorialUtils::GetActiveTutorialReward();
    EXPECT_EQ(active ? active->TutorMain : TUTOR_MAIN::UNKNOWN, TUTOR_MAIN::BUY_SECOND_FLOOR);
}

// Needs no fixture: it reads the table of stores and compares function pointers, without running
// any step.
TEST(PlayerStateOrderTest, TheStoresLoadAndAreWipedInTheirFixedOrders) {
    using Step = void (*)();
    // The expected order is spelled out rather than derived from the table, so moving a row there
    // fails until the same move is made here.
    const Step loads[] = {
        StatisticUtils::InitializeGameStats,
        GameRemoteConfig::Initialize,
        EventTasksMachinesUpgrades::InitializeTasks,
        TimeEventMachines::InitializeEventTime,
        TimeEvent::Initialize,
        GameBalance::Initialize,
        ConstructorItemUtils::Initialize,
        BuildingUtils::InitializeBuildings,
        TowerUtils::Initialize,
        EnergyUtils::Initialize,
        LocationUtils::InitializeLocations,
        GameUtils::InitializeResources,
        MapUtils::InitializeMap,
        TasksUtils::Initialize,
        CharacterUtils::Initialize,
        RewardController::InitializeUpgradesRewards,
        MachineUtils::InitializeMachines,
        TutorialUtils::InitializeTutor,
        TutorialUtils::InitializeTutorialReward,
        MineUtils::Initialize,
        DailyRewardsUtils::Initialize,
        PassiveIncomeUtils::Initialize,
        ChestUtils::Initialize,
        PremiumPurchaseUtils::Initialize,
        MultipliersUtils::Initialize,
        BonusesUtils::Initialize,
        SessionUtils::Initialize,
    };
    // The wipe has an order of its own: the tutorial is cleared first though it loads eighteenth.
    // Of the 27 loading steps 9 are spared, which leaves 18 stores to wipe; `ClearLearFinger`,
    // with no loading step in the list above, makes 19.
    const Step wipes[] = {
        TutorialUtils::ClearProgress,
        EnergyUtils::ClearProgress,
        LocationUtils::ClearProgress,
        MapUtils::ClearProgress,
        TasksUtils::ClearProgress,
        CharacterUtils::ClearProgress,
        MachineUtils::ClearProgress,
        GameUtils::ClearProgress,
        StatisticUtils::ClearProgress,
        BonusesUtils::ClearProgress,
        RewardController::ClearProgressUpgradesRewards,
        TowerUtils::ClearProgress,
        BuildingUtils::ClearProgress,
        MineUtils::ClearProgress,
        ConstructorItemUtils::ClearProgress,
        DailyRewardsUtils::ClearProgress,
        PassiveIncomeUtils::ClearProgress,
        ChestUtils::ClearProgress,
        PlayerState::ClearLearFinger,
    };
    // The balance has nothing to clear.
    const Step spared[] = {GameRemoteConfig::Initialize,
                           EventTasksMachinesUpgrades::InitializeTasks,
                           TimeEventMachines::InitializeEventTime,
                           TimeEvent::Initialize,
                           GameBalance::Initialize,
                           TutorialUtils::InitializeTutorialReward,
                           PremiumPurchaseUtils::Initialize,
                           MultipliersUtils::Initialize,
                           SessionUtils::Initialize};

    // Each step by the name of the row that holds it, so that a failure reads as a list of stores.
    const auto rowsOf = [](std::span<const Step> steps) {
        std::vector<std::string_view> rows;
        for (const Step step : steps) {
            // Matches a row by either of its functions, so that the same lookup serves the loads,
            // the wipes and the spared stores.
            const auto holds = [&](const PlayerState::Store& store) {
                return store.initialize == step || store.clearProgress == step;
            };
            const auto row = std::ranges::find_if(PlayerState::Stores(), holds);
            // A function missing from the table gets a text of its own, which shows up in the
            // failed comparison instead of reading past the end.
            rows.push_back(row == PlayerState::Stores().end() ? "a step of no row" : row->name);
        }
        return rows;
    };

    std::vector<std::string_view> loaded;
    // Keyed by step number, so walking it gives the wipes in ascending order wherever their rows
    // stand: steps 3, 1, 2 come out as 1, 2, 3. Two rows with the same number would leave one
    // name, and the list would come out too short.
    std::map<int, std::string_view> wiped;
    std::vector<std::string_view> kept;
    for (const PlayerState::Store& store : PlayerState::Stores()) {
        if (store.initialize) loaded.push_back(store.name);
        if (store.wipeStep > 0) wiped[store.wipeStep] = store.name;
        // A store that loads but has step 0 is spared by the wipe. Listing these makes a new store
        // without a wipe fail the test until it is named among the spared ones.
        if (store.initialize && store.wipeStep == 0) kept.push_back(store.name);
    }
    EXPECT_THAT(loaded, testing::ElementsAreArray(rowsOf(loads)));
    std::vector<std::string_view> wipedInOrder;
    for (const auto& [step, name] : wiped) wipedInOrder.push_back(name);
    EXPECT_THAT(wipedInOrder, testing::ElementsAreArray(rowsOf(wipes)));
    EXPECT_THAT(kept, testing::ElementsAreArray(rowsOf(spared)));
}

}  // namespace
}  // namespace ferrowind
