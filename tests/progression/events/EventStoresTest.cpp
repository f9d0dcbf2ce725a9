/*
 * Checks what the event stores keep and how they count: two separate event clocks, the ladder of
 * rewards, and the asteroid tasks with their claims. Restart reloads the game from its save, so a
 * value read after it must have been written there. Ladder progress comes from collected event
 * product, while tasks depend on machine levels and on the milestones taken for them.
 */
#include "core/PlayerState.h"
#include "progression/events/EventSceneStay.h"
#include "progression/events/EventTasksMachinesUpgrades.h"
#include "progression/events/TimeEvent.h"
#include "progression/events/TimeEventMachines.h"
#include "progression/rewards/RewardController.h"
#include "state/wallet/GameUtils.h"
#include "support/GameTest.h"
#include "support/Machines.h"

namespace ferrowind {
namespace {

using testing::ElementsAre;

class EventStoresTest : public GameTest {
protected:
    static constexpr double kHour = 3600;

    static void Collect(double amount) { GameUtils::AppendProduct(PRODUCT_TYPE::PRODUCT_EVENT, amount, false); }

    // Ids come out in table order, which the ElementsAre checks rely on.
    static std::vector<int> ReachedTasks() {
        std::vector<int> ids;
        for (const MachineUpgradeTask& task : EventTasksMachinesUpgrades::GetTasks()) {
            if (task.IsReached()) ids.push_back(task.taskID);
        }
        return ids;
    }
};

TEST_F(EventStoresTest, EachClockRunsOnItsOwnAcrossRestarts) {
    TimeEvent::SetTimeEvent(0, 1);
    // This clock waits 20 hours and then runs for 120, so it is not active yet and its text counts
    // down the full 140 hours.
    TimeEventMachines::SetTimeEvent(20, 120);
    Restart();
    EXPECT_TRUE(TimeEvent::IsEventActive());
    EXPECT_FALSE(TimeEventMachines::IsEventActive());
    EXPECT_EQ(TimeEventMachines::GetTimeString(), "139:59:59");

    // At 21 hours the one-hour event is over, while the other has been open for an hour.
    Clock::Advance(21 * kHour);
    EXPECT_FALSE(TimeEvent::IsEventActive());
    EXPECT_TRUE(TimeEventMachines::IsEventActive());

    TimeEventMachines::ClearEventTime();
    Restart();
    EXPECT_FALSE(TimeEventMachines::IsEventActive());
    // Clearing one clock leaves the stored times of the other in place, still one hour apart.
    EXPECT_EQ(Save().GetLong("STR_END_EVENT_TIME") - Save().GetLong("STR_START_EVENT_TIME"), kTicksPerHour);
}

TEST(EventTimeLeftTextTest, CountsWholeHoursAndIsEmptyPastTheEnd) {
    EXPECT_EQ(EventTimeLeftText(5 * kTicksPerHour + 3 * kTicksPerMinute + 7 * kTicksPerSecond), "05:03:07");
    // Hours do not roll over into days, so two days and a second read as 48 hours. Zero still
    // gives a text, and only a negative rest gives an empty one.
    EXPECT_EQ(EventTimeLeftText(2 * kTicksPerDay + kTicksPerSecond), "48:00:01");
    EXPECT_EQ(EventTimeLeftText(0), "00:00:00");
    EXPECT_EQ(EventTimeLeftText(-1), "");
}

TEST_F(EventStoresTest, TheLadderMeasuresEachStepFromTheOneBefore) {
    EventRewards& ladder = TimeEvent::Rewards;
    // The first step needs 15, so 14 is not enough and one more reaches it.
    Collect(14);
    EXPECT_FALSE(TimeEvent::IsNeedShowNotificatorRewards());
    Collect(1);
    EXPECT_TRUE(TimeEvent::IsNeedShowNotificatorRewards());
    EXPECT_EQ(ladder.GetCurrentEventValuePercentForSlider(), 100);

    ladder.AppendCurrentRewardLvl();
    Restart();
    Collect(17);
    EXPECT_EQ(ladder.GetCurrentRewardType(), REWARD_TYPE::ENERGY);
    // The 17 units collected since the first step are measured against the 85 that the second step
    // needs beyond it: 17 / 85 is 20 percent. Counting from zero would show more. Any surplus
    // stops at 100.
    EXPECT_DOUBLE_EQ(ladder.GetCurrentEventValuePercentForSlider(), 20);
    Collect(1000);
    EXPECT_EQ(ladder.GetCurrentEventValuePercentForSlider(), 100);
}

TEST_F(EventStoresTest, ASavedStepOutsideTheLadderIsClamped) {
    // A negative step is read as the first one, whose goal is 15.
    Save().SetLong("REWARD_LVL", -2);
    Restart();
    EXPECT_EQ(TimeEvent::Rewards.GetMaxEventValueForReward(), 15);

    Save().SetLong("REWARD_LVL", 40);
    Restart();
    // Far more than any step could need, so the missing notification comes from the finished
    // ladder and not from a lack of product. At step 15 there is no reward left, and moving on
    // stays at 15.
    Collect(1e12);
    TimeEvent::Rewards.AppendCurrentRewardLvl();
    EXPECT_EQ(TimeEvent::Rewards.GetCurrentRewardLvl(), 15);
    EXPECT_EQ(TimeEvent::Rewards.GetCurrentRewardType(), REWARD_TYPE::NONE);
    EXPECT_FALSE(TimeEvent::IsNeedShowNotificatorRewards());
}

TEST_F(EventStoresTest, ClearingTheLadderStartsItOverWithFourDaysToGo) {
    Collect(500);
    TimeEvent::Rewards.AppendCurrentRewardLvl();
    // Set to a real time first, so the 0 read below shows that clearing the ladder resets it too.
    EventSceneStay::SetLastActiveEventSceneTime(Clock::UtcNow());
    TimeEvent::Rewards.ClearProgress();
    Restart();

    EXPECT_EQ(TimeEvent::Rewards.GetCurrentRewardLvl(), 0);
    EXPECT_EQ(TimeEvent::Rewards.GetCurrentEventValue(), 0);
    EXPECT_EQ(GameUtils::GetProduct(PRODUCT_TYPE::PRODUCT_EVENT), 0);
    EXPECT_EQ(EventSceneStay::GetLastActiveEventSceneTime(), 0);
    // Clearing also restarts the event clock, with 96 hours to go.
    EXPECT_EQ(TimeEvent::GetTimeString(), "95:59:59");
}

TEST_F(EventStoresTest, AsteroidTasksGoByTheDisplayedLevelAndStayReached) {
    const auto takeMilestone = [] {
        // Taking a milestone moves the slot on to its next generation. The result is dereferenced,
        // so the slot must still have a milestone left.
        RewardController::ActivateReward(*RewardController::GetNextUpgradeReward(MACHINE_SUB_TYPE::ASTEROID_2), true);
    };
    OwnMachine(MACHINE_TYPE::MACHINE_ASTEROID_2a);
    EXPECT_THAT(ReachedTasks(), ElementsAre(304));

    MachineUtils::SetMachineLVL(MACHINE_TYPE::MACHINE_ASTEROID_2a, 99);
    takeMilestone();
    MachineUtils::SetMachineLVL(MACHINE_TYPE::MACHINE_ASTEROID_2b, 399);
    // Task 304 stays reached although the slot has moved on from 2a to 2b. Task 334 joins only
    // after level 400 and the next milestone.
    EXPECT_THAT(ReachedTasks(), ElementsAre(304, 315));

    MachineUtils::SetMachineLVL(MACHINE_TYPE::MACHINE_ASTEROID_2b, 400);
    takeMilestone();
    EXPECT_THAT(ReachedTasks(), ElementsAre(304, 315, 334));
}

TEST_F(EventStoresTest, AsteroidClaimsOutlastAWipe) {
    EventTasksMachinesUpgrades::SetTaskState(341, true);
    EventTasksMachinesUpgrades::SetTaskState(305, true);
    // A number written straight under the key of task 304 adds no claim, so the count below is 2
    // and not 3.
    Save().SetLong("STR_TASK_MACHINE_COMPLETE_304", 1);
    PlayerState::ClearAllProgress();
    Restart();
    EXPECT_EQ(EventTasksMachinesUpgrades::GetCountCompletedTasks(), 2);

    // Only this call removes the claims; the wipe above left them alone.
    EventTasksMachinesUpgrades::ClearTasksState();
    Restart();
    EXPECT_EQ(EventTasksMachinesUpgrades::GetCountCompletedTasks(), 0);
}

}  // namespace
}  // namespace ferrowind
