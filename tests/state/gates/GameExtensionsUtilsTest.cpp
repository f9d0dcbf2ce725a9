/*
 * Checks when features, buttons and locations become available, and how tasks catch up with what
 * is already owned. Availability depends on tutorial progress, the current location, visits and
 * open floors. CheckMapBtnState brings the map's states up to date and also finishes a tower
 * floor, while asking for a button's state can itself open a location. Tests therefore change the
 * progress first, run the check and only then ask.
 */
#include "state/gates/GameExtensionsUtils.h"

#include "locations/mine/MineUtils.h"
#include "progression/tasks/TasksUtils.h"
#include "state/character/CharacterUtils.h"
#include "state/map/MapUtils.h"
#include "state/statistics/StatisticUtils.h"
#include "state/tower/TowerUtils.h"
#include "state/wallet/GameUtils.h"
#include "support/GameTest.h"
#include "support/Machines.h"
#include "tutorials/progress/TutorialUtils.h"

namespace ferrowind {
namespace {

using GameExtensionsUtilsTest = GameTest;
using Gates = GameExtensionsUtils;
using enum EXTENSION_TYPE;

// The location is left as it was set, so later questions in the same test are asked from there.
bool IsOpenAt(LOCATION_TYPE location, EXTENSION_TYPE button) {
    GameUtils::CurrentLocation = location;
    return Gates::GetExtensionState(button);
}

TEST_F(GameExtensionsUtilsTest, AbsencePaysOnlyFromCertainTutorialSteps) {
    // The steps sit on both sides of the two limits: offline income begins at step 3 and daily
    // rewards at step 7.
    for (const int step : {2, 3, 6, 7}) {
        TutorialUtils::SetStepTutor(static_cast<TutorStep>(step));
        EXPECT_EQ(Gates::IsActiveOfflineIncome(), step > 2) << step;
        EXPECT_EQ(Gates::IsActiveDailyRewards(), step > 6) << step;
    }
}

TEST_F(GameExtensionsUtilsTest, ButtonsDependOnTheLocationAndOnProgress) {
    EXPECT_FALSE(IsOpenAt(LOCATION_TYPE::DESERT, BTN_BLACKMARKET));
    EXPECT_FALSE(IsOpenAt(LOCATION_TYPE::NUCLEAR, BTN_NUCLEAR_UPGRADE));
    StatisticUtils::SetVisitsCount(LOCATION_TYPE::NUCLEAR, 1);
    // Two conditions are met before the buttons are asked again, so this test doesn't tell which
    // of them opens which button.
    GameUtils::SetTutorStatus(false);
    const std::pair<LOCATION_TYPE, EXTENSION_TYPE> buttons[] = {{LOCATION_TYPE::DESERT, BTN_BLACKMARKET},
                                                                {LOCATION_TYPE::NUCLEAR, BTN_NUCLEAR_UPGRADE},
                                                                {LOCATION_TYPE::MINE, BTN_BUSTERS}};
    for (const auto& [location, button] : buttons) {
        EXPECT_TRUE(IsOpenAt(location, button)) << EnumName(button);
        // The same progress opens none of these buttons on the map, so the location has to match
        // as well.
        EXPECT_FALSE(IsOpenAt(LOCATION_TYPE::MAP, button)) << EnumName(button);
    }
}

TEST_F(GameExtensionsUtilsTest, TheTutorialsFirstStepsHoldTheMapAndTheRefuelButtonBack) {
    TutorialUtils::GetFirstActiveFAQ(TUTOR_SUBBRANCH::DESERT);
    Gates::InitializeExtensionsUtils();
    EXPECT_FALSE(Gates::GetExtensionState(BTN_MAP_OPENED_STATE));
    EXPECT_FALSE(Gates::GetExtensionState(BTN_ENERGY_RELOAD));
    TutorialUtils::CompleteAllTutor();
    // The refuel button is expected to follow the tutorial directly, while the map button is asked
    // only after its check has run.
    EXPECT_TRUE(Gates::GetExtensionState(BTN_ENERGY_RELOAD));
    Gates::CheckMapBtnState();
    EXPECT_TRUE(Gates::GetExtensionState(BTN_MAP_OPENED_STATE));
}

TEST_F(GameExtensionsUtilsTest, AskingForTheTowerOpensItOnceItsLessonIsOver) {
    EXPECT_FALSE(Gates::GetExtensionState(BTN_TOWNCITY_STATE));
    EXPECT_EQ(MapUtils::GetLocationState(LOCATION_TYPE::TOWNCITY), LOCATION_STATE::CLOSED);
    TutorialUtils::CompleteAllTutor();
    // Called for its side effect, so the result is dropped: the question itself opens the
    // location. The first question, asked before the lesson was over, left it closed.
    Gates::GetExtensionState(BTN_TOWNCITY_STATE);
    EXPECT_EQ(MapUtils::GetLocationState(LOCATION_TYPE::TOWNCITY), LOCATION_STATE::OPEN);
}

TEST_F(GameExtensionsUtilsTest, FloorsOpenTheLaboratoryTheMineAndTheWinter) {
    // The counts sit around the limits: the laboratory needs 2 floors, the mine 3 and the winter
    // 13.
    for (const int floors : {1, 2, 3, 12, 13}) {
        TowerUtils::SetOpenFloorCount(floors);
        Gates::CheckMapBtnState();
        EXPECT_EQ(Gates::GetExtensionState(BTN_LABORATORY_STATE), floors > 1) << floors;
        EXPECT_EQ(Gates::GetExtensionState(BTN_MINE_STATE), floors > 2) << floors;
        EXPECT_EQ(MapUtils::GetLocationState(LOCATION_TYPE::WINTER) == LOCATION_STATE::OPEN, floors > 12) << floors;
    }
}

TEST_F(GameExtensionsUtilsTest, AFloorIsFinishedAwayFromTheTowerAndSoonerForAVip) {
    // 10,000 of work at 28 a second for each of four robots, or of six.
    for (const auto& [vip, lastSecondOfWork] : {std::pair{false, 89}, {true, 59}}) {
        CharacterUtils::SetVIP(vip);
        // Starts the floor anew in each round, since the first round leaves it waiting to be
        // opened.
        TowerUtils::SetStateLastFloor(TOWER_STATE_LAST_FLOOR::BULDING);
        TowerUtils::SetStartBuild(Clock::UtcNow());
        PassTime(lastSecondOfWork);
        Gates::CheckMapBtnState();
        EXPECT_EQ(TowerUtils::GetStateLastFloor(), TOWER_STATE_LAST_FLOOR::BULDING);
        PassTime(1);
        Gates::CheckMapBtnState();
        EXPECT_EQ(TowerUtils::GetStateLastFloor(), TOWER_STATE_LAST_FLOOR::WAITING_OPENING);
    }
}

TEST_F(GameExtensionsUtilsTest, TasksCatchUpWithWhatIsOwnedAndNoFurther) {
    TasksUtils::AppendProgress(TASK_TYPE::UPGRADE_MAIN_MACHINE, 9);
    MachineUtils::SetMachineLVL(MACHINE_TYPE::MAIN_MACHINE_DESERT_001, 12);
    MineUtils::SetLvlBuildings(MINE_BUILDING_TYPE::MINE_FIRST_PLANT, 29);
    MineUtils::SetFullLvlBuildings(MINE_BUILDING_TYPE::MINE_SECOND_PLANT);
    Gates::CheckTaskBuySecondaryMachine();
    // Taken after a first check, so that the machines a new game already counts don't have to be
    // known here.
    const double machinesAtStart = TasksUtils::GetTaskProgress(TASK_TYPE::BUY_SECONDARY_MACHINE);
    OwnMachine(MACHINE_TYPE::MACHINE_DESERT_1a);
    // The second visit finds nothing new and must add nothing.
    for (int visit = 0; visit < 2; ++visit) {
        Gates::CheckTaskUpgradeMainMachine();
        Gates::CheckTaskBuySecondaryMachine();
        Gates::CheckTaskUpgradeMineBuildings();
    }
    // The progress of 9 is raised to the level of 12, not increased by it, which would give 21.
    EXPECT_EQ(TasksUtils::GetTaskProgress(TASK_TYPE::UPGRADE_MAIN_MACHINE), 12);
    EXPECT_EQ(TasksUtils::GetTaskProgress(TASK_TYPE::BUY_SECONDARY_MACHINE), machinesAtStart + 1);
    // Level 29 earns no progress at all, while the plant at its full level is credited with 30.
    EXPECT_EQ(TasksUtils::GetTaskProgress(TASK_TYPE::UPGRADE_PICKAXES_PLANT), 0);
    EXPECT_EQ(TasksUtils::GetTaskProgress(TASK_TYPE::UPGRADE_DYNAMITE_PLANT), 30);
}

}  // namespace
}  // namespace ferrowind
