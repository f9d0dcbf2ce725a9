/*
 * Tests the bookkeeping behind tasks: counters, levels, goals, accents and reward factors.
 * Progress enters through AppendProgress and a level is closed by CompleteTask, which leaves the
 * counter running towards the next goal. Several tests write or read save entries directly, and
 * use Restart to see what is stored and what loading corrects. The board's choice of task and the
 * answers for types without a task are covered as well.
 */
#include "progression/tasks/TasksUtils.h"

#include "core/PlayerState.h"
#include "core/analytics/AnalyticsUtils.h"
#include "locations/laboratory/ConstructorItemUtils.h"
#include "state/wallet/GameUtils.h"
#include "support/BusLog.h"
#include "support/GameTest.h"

namespace ferrowind {
namespace {

using enum TASK_TYPE;

using TasksUtilsTest = GameTest;

TEST_F(TasksUtilsTest, AReachedGoalIsRecordedOnceByTheNextReport) {
    std::vector<AnalyticsValue> levels;
    // Declared after levels and so destroyed before it, which ends the subscription while the
    // vector it writes to still exists.
    const LifetimeSource listening;
    AnalyticsUtils::Composed.Add(listening.Token(), [&levels](std::string_view name, const EventProperties& values) {
        if (name == "task_complete") levels.push_back(values.at("lvl"));
    });
    GameUtils::SetTutorStatus(true);
    const BusLog bus{MessengerKeys::NOTIFICATION_TASK_ON};

    // This report alone passes the goal, but it only stores the counter; the record and the
    // notification are left to the next report.
    TasksUtils::AppendProgress(SELL_PRODUCT_B, 1'000'003);
    EXPECT_EQ(Save().GetDouble("TASK_PROGRESS11"), 1'000'003);
    EXPECT_EQ(Save().GetLong("TaskCompleteEvent110"), 0);
    EXPECT_THAT(bus.Heard(), testing::IsEmpty());

    TasksUtils::AppendProgress(SELL_PRODUCT_B, 1);
    TasksUtils::AppendProgress(SELL_PRODUCT_B, 1);
    EXPECT_EQ(Save().GetLong("TaskCompleteEvent110"), 1);
    EXPECT_THAT(levels, testing::ElementsAre(AnalyticsValue(1)));
    // Both later reports send a notification, while the completion event above was composed only
    // once.
    EXPECT_EQ(bus.Heard().size(), 2u);
}

TEST_F(TasksUtilsTest, ClaimingKeepsTheCounterAndEndsAtTheLastLevel) {
    TasksUtils::AppendProgress(DIVE_IN_MINES, 35);
    EXPECT_EQ(TasksUtils::GetTaskProgressInPercent(DIVE_IN_MINES), 100);
    TasksUtils::CompleteTask(DIVE_IN_MINES);
    Restart();
    // The counter is still 35 after the claim. It filled the first goal and is now half of the
    // second.
    EXPECT_EQ(TasksUtils::GetTaskProgressInPercent(DIVE_IN_MINES), 50);

    TasksUtils::AppendProgress(DIVE_IN_MINES, 5000);
    // The level is already 1 and 5035 exceeds the last goal of 2500, so four claims reach level 5
    // and the fifth has no effect.
    for (int claim = 0; claim < 5; ++claim) TasksUtils::CompleteTask(DIVE_IN_MINES);
    EXPECT_EQ(TasksUtils::GetTaskLVL(DIVE_IN_MINES), 5);
    EXPECT_EQ(TasksUtils::GetFinishLVLProgress(DIVE_IN_MINES), 2500);
    EXPECT_FALSE(TasksUtils::IsActivTask(DIVE_IN_MINES));
    EXPECT_FALSE(TasksUtils::GetIsCompleteTask());
}

TEST_F(TasksUtilsTest, LoadingRepairsLevelsAndCounters) {
    // These entries are deliberately out of range: counters that are too high, a negative level
    // and a level beyond the last.
    Save().SetDouble("TASK_PROGRESS115", 34);
    Save().SetLong("TASK_GETTING_LVL50", 2);
    Save().SetDouble("TASK_PROGRESS50", 300);
    Save().SetDouble("TASK_PROGRESS170", 40);
    Save().SetLong("TASK_GETTING_LVL1", -3);
    Save().SetLong("TASK_GETTING_LVL2", 99);
    // One found part is the truth for FIND_DRAWINGS, so its stored 40 must give way to 1.
    ConstructorItemUtils::SetPartState(CONSTRUCTOR_ITEM_TYPE::DRON, CONSTRUCTOR_PART_TYPE::PART_02,
                                       CONSTRUCTOR_PART_STATE::FOUND);
    Restart();

    // The stored 34 is read back as 30, and 300 as 250.
    EXPECT_EQ(TasksUtils::GetTaskProgress(UPGRADE_BOMBS_PLANT), 30);
    EXPECT_EQ(TasksUtils::GetTaskProgress(DIVE_IN_MINES), 250);
    EXPECT_EQ(TasksUtils::GetTaskProgress(FIND_DRAWINGS), 1);
    // Levels are brought into the range 0 to 5: -3 becomes 0 and 99 becomes 5.
    EXPECT_EQ(TasksUtils::GetTaskLVL(GET_PRODUCT_A), 0);
    EXPECT_EQ(TasksUtils::GetTaskLVL(GET_PRODUCT_B), 5);
    // The correction applies to the loaded value only; the save keeps its 34.
    EXPECT_EQ(Save().GetDouble("TASK_PROGRESS115"), 34);
}

TEST_F(TasksUtilsTest, TheBoardShowsTheFirstActiveTaskAndMarksTheNearest) {
    EXPECT_EQ(TasksUtils::GetFirstActiveTask(), GET_PRODUCT_A);
    // Without any progress no task is marked, which is expressed as NONE.
    EXPECT_TRUE(TasksUtils::IsMainTaskType(NONE));

    TasksUtils::AppendProgress(GET_PRODUCT_A, 100'000);
    TasksUtils::AppendProgress(SELL_PRODUCT_C, 200'000);
    TasksUtils::AppendProgress(SELL_PRODUCT_D, 200'000);
    // The board keeps to the first active task even though another one is nearer its goal, so the
    // described and the marked task can differ.
    EXPECT_EQ(TasksUtils::GetCurrentTaskDescription(), "TASK_GET_PRODUCT_A");
    EXPECT_TRUE(TasksUtils::IsMainTaskType(SELL_PRODUCT_C));

    // The reference must be to the live task that CompleteTask advances; with a copy the inner
    // loop would not end.
    for (const Task& task : TasksUtils::GetTaskList()) {
        while (task.IsTaskActive()) TasksUtils::CompleteTask(task.GetTaskType());
    }
    EXPECT_EQ(TasksUtils::GetFirstActiveTask(), NONE);
    EXPECT_EQ(TasksUtils::GetCurrentTaskProgressInPercent(), 0);
}

TEST_F(TasksUtilsTest, ATypeWithoutATaskIsIgnored) {
    TasksUtils::AppendProgress(GET_PRODUCT_EVENT, 5);
    TasksUtils::CompleteTask(GET_PRODUCT_EVENT);
    EXPECT_EQ(TasksUtils::GetTaskProgress(GET_PRODUCT_EVENT), 0);
    // The goal falls back to 1, not 0, while progress falls back to 0 and the description to an
    // empty text.
    EXPECT_EQ(TasksUtils::GetFinishLVLProgress(NONE), 1);
    EXPECT_EQ(TasksUtils::GetTaskDescription(OPEN_COSTUME), "");
    EXPECT_FALSE(TasksUtils::IsActivTask(NEW_FLOOR_WAIT_OPENNING));
    EXPECT_FALSE(TasksUtils::CheckAccentValue(OPEN_COSTUME));
}

TEST_F(TasksUtilsTest, TheAccentMovesInTenthsOfTheGoal) {
    // The goal is 1,000,000 and the tenth is the float 0.1, which is slightly above 0.1 and leaves
    // these decimals. The 200,000.00298 below comes from the float 0.2 in the same way.
    EXPECT_EQ(TasksUtils::GetAccentValue(GET_PRODUCT_A), 100'000.00149011612);
    TasksUtils::AppendProgress(GET_PRODUCT_A, 150'000);
    // 150,000 has passed the first accent, so the check succeeds and moves the accent to 200,000;
    // repeating it therefore fails.
    EXPECT_TRUE(TasksUtils::CheckAccentValue(GET_PRODUCT_A));
    EXPECT_FALSE(TasksUtils::CheckAccentValue(GET_PRODUCT_A));
    Restart();
    EXPECT_EQ(TasksUtils::GetAccentValue(GET_PRODUCT_A), 200'000.00298023224);

    TasksUtils::AppendProgress(GET_PRODUCT_A, 2'000'000);
    TasksUtils::UpdateAccentValue(GET_PRODUCT_A);
    // Progress is now 2,150,000, but the accent stops at the goal.
    EXPECT_EQ(TasksUtils::GetAccentValue(GET_PRODUCT_A), 1'000'000);
}

TEST_F(TasksUtilsTest, TheMultiplierSparesExperienceAndLastsUntilAWipe) {
    // The reference is kept across two restarts and a wipe, so the task must be reset in place and
    // not replaced.
    const Task& held = TasksUtils::GetTask(GET_PRODUCT_A);
    TasksUtils::SetCoefficientReward(GET_PRODUCT_A, 2);
    TasksUtils::AppendProgress(GET_PRODUCT_A, 7);
    Restart();
    // 4000 is twice the basic 2000, and the factor has survived the restart. The 6 experience
    // points are not multiplied.
    EXPECT_EQ(TasksUtils::GetReward1Count(GET_PRODUCT_A), 4000);
    EXPECT_EQ(TasksUtils::GetReward2Count(GET_PRODUCT_A), 6);
    EXPECT_EQ(TasksUtils::GetRewardVIPCount(GET_PRODUCT_A), 2);

    PlayerState::ClearAllProgress();
    Restart();
    EXPECT_EQ(held.GetCoefficientReward(), 1);
    EXPECT_EQ(held.GetProgress(), 0);
}

}  // namespace
}  // namespace ferrowind
