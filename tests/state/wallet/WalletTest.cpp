/*
 * Checks how the wallet keeps money, products and diamonds, and what a change to them passes on to
 * tasks, statistics, the save and the message bus. Restart() separates what is only in memory from
 * what was saved, and a BusLog records which announcements went out and in what order. The last
 * tests cover the tutorial flag and the choice of the active event.
 */
#include <gmock/gmock.h>

#include "progression/events/TimeEvent.h"
#include "progression/events/TimeEventMachines.h"
#include "progression/tasks/TasksUtils.h"
#include "state/statistics/StatisticUtils.h"
#include "state/wallet/GameUtils.h"
#include "support/BusLog.h"
#include "support/GameTest.h"

namespace ferrowind {
namespace {

using WalletTest = GameTest;
using testing::ElementsAre;
using enum MessengerKeys;

// In memory the money goes 2.5, 3.5, 2.5, shown and saved as 2 and then 4. The restart loads the
// rounded 2, so adding 0.25 still shows 2; had the fraction been saved, 2.75 would show as 3.
TEST_F(WalletTest, MoneyKeepsItsFractionUntilItIsSavedRoundedHalfToEven) {
    GameUtils::AppendMoney(2.5, false);
    EXPECT_EQ(GameUtils::GetMoney(), 2);
    GameUtils::AppendMoney(1, false);
    EXPECT_EQ(Save().GetDouble("PlayerState.MONEY"), 4);
    ASSERT_TRUE(GameUtils::TrySpend(MONEY_TYPE::MONEY, 1));
    Restart();
    GameUtils::AppendMoney(0.25, false);
    EXPECT_EQ(GameUtils::GetMoney(), 2);
}

TEST_F(WalletTest, SilentIncomeStillCountsForTasksAndStatistics) {
    const BusLog bus{MONEY_CHANGED, PRODUCT_CHANGED, DIAMOND_CHANGE, TASK_UPDATE};
    GameUtils::AppendMoney(30, false);
    GameUtils::AppendProduct(PRODUCT_TYPE::PRODUCT_B, 2.9, false);
    GameUtils::AppendDiamond(3, false);
    // The false silences the balance messages but not the task update, which is heard once for the
    // three calls.
    EXPECT_THAT(bus.Heard(), ElementsAre(TASK_UPDATE));
    EXPECT_EQ(TasksUtils::GetTaskProgress(TASK_TYPE::GET_MONEY), 30);
    EXPECT_EQ(TasksUtils::GetTaskProgress(TASK_TYPE::GET_PRODUCT_B), 2.9);
    Restart();
    EXPECT_EQ(StatisticUtils::GetAllMoney(), 30);
    // The statistic keeps only the whole part of 2.9, while the wallet and the task keep the
    // fraction.
    EXPECT_EQ(StatisticUtils::GetProductB(), 2);
    EXPECT_EQ(GameUtils::GetProduct(PRODUCT_TYPE::PRODUCT_B), 2.9);
    EXPECT_EQ(GameUtils::GetDiamond(), 3);
}

// Only 4 of the 10 can leave the stock, but the selling task is credited with all 10.
TEST_F(WalletTest, ProductsStopAtZeroWhileTheWholeAmountCountsAsSold) {
    GameUtils::SetProduct(PRODUCT_TYPE::PRODUCT_C, 4);
    GameUtils::DecreaseProduct(PRODUCT_TYPE::PRODUCT_C, 10, false);
    EXPECT_EQ(GameUtils::GetProduct(PRODUCT_TYPE::PRODUCT_C), 0);
    EXPECT_EQ(Save().GetDouble("PlayerState.PRODUCT_C"), 0);
    EXPECT_EQ(TasksUtils::GetTaskProgress(TASK_TYPE::SELL_PRODUCT_C), 10);
}

TEST_F(WalletTest, AProductWithoutASlotIsOnlyAnnounced) {
    const BusLog bus{PRODUCT_CHANGED};
    GameUtils::AppendProduct(PRODUCT_TYPE::PRODUCT_E, 5, true);
    EXPECT_EQ(GameUtils::GetProduct(PRODUCT_TYPE::PRODUCT_E), 0);
    EXPECT_THAT(bus.Heard(), ElementsAre(PRODUCT_CHANGED));
}

TEST_F(WalletTest, TheFirstChestMarkerGoesOutBelowFiveDiamonds) {
    GameUtils::AppendDiamond(10, false);
    const BusLog bus{DIAMOND_CHANGE, NOTIFICATION_FIRST_BUY_CHEST_OFF};
    ASSERT_TRUE(GameUtils::TrySpend(MONEY_TYPE::DIAMOND, 5));
    ASSERT_TRUE(GameUtils::TrySpend(MONEY_TYPE::DIAMOND, 1));
    // The spends leave 5 and then 4, and the marker is expected once, between the two balance
    // messages. Reordering the broadcasts within a spend would break this list.
    EXPECT_THAT(bus.Heard(), ElementsAre(DIAMOND_CHANGE, NOTIFICATION_FIRST_BUY_CHEST_OFF, DIAMOND_CHANGE));
}

TEST_F(WalletTest, TheTutorialIsOnUntilItIsSavedAsOff) {
    EXPECT_TRUE(GameUtils::GetTutorStatus());
    // The value a new game starts with, written to the save without any sale.
    EXPECT_EQ(Save().GetDouble("LAST_COST_SELL_PRODUCT"), 10'000);
    GameUtils::SetTutorStatus(false);
    Restart();
    EXPECT_FALSE(GameUtils::GetTutorStatus());
}

TEST_F(WalletTest, TheAsteroidEventWinsOverTheOcean) {
    EXPECT_EQ(GameUtils::GetCurrentActiveEvent(), GAME_EVENT_TYPE::NONE);
    TimeEvent::SetTimeEvent(0, 2);
    EXPECT_EQ(GameUtils::GetCurrentActiveEvent(), GAME_EVENT_TYPE::OCEAN);
    // The ocean event is not ended first, so both are set when the asteroid is returned.
    TimeEventMachines::SetTimeEvent(0, 1);
    EXPECT_EQ(GameUtils::GetCurrentActiveEvent(), GAME_EVENT_TYPE::ASTEROID);
}

}  // namespace
}  // namespace ferrowind
