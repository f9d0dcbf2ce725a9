/*
 * Checks chest stocks, the cells in which chests open, and the times at which advert chests were
 * taken. Each test reloads the game before it judges, so the values have to come through the save.
 */
#include "state/chests/ChestUtils.h"

#include "support/GameTest.h"

namespace ferrowind {
namespace {

using ChestUtilsTest = GameTest;

TEST_F(ChestUtilsTest, OnlyStockChestsAreCounted) {
    ChestUtils::AppendChests(CHEST_TYPE::RARE, 2);
    ChestUtils::DecreaseChests(CHEST_TYPE::RARE);
    // Appending advert chests has no effect on the count, which stays 0, while RARE keeps 2 less
    // 1.
    ChestUtils::AppendChests(CHEST_TYPE::NORMAL_ADS, 2);
    Restart();
    for (const CHEST_TYPE type : EnumValues<CHEST_TYPE>()) {
        EXPECT_EQ(ChestUtils::GetCountChests(type), type == CHEST_TYPE::RARE ? 1 : 0) << EnumName(type);
    }
}

TEST_F(ChestUtilsTest, CellsFillInOrderAndTheVipCellStartsLocked) {
    for (const CELL_TYPE cell : {CELL_TYPE::FIRST_CELL, CELL_TYPE::SECOND_CELL}) {
        EXPECT_EQ(ChestUtils::GetFirstFreeCell(), cell);
        ChestUtils::SetStateCellChest(cell, STATE_CELL_CHEST::OPPENING);
        // The reload shows that the cell just filled is still taken before the next one is sought.
        Restart();
    }
    EXPECT_EQ(ChestUtils::GetFirstFreeCell(), CELL_TYPE::NONE);
    EXPECT_EQ(Save().GetLong("STATE_CELL_CHEST_10"), 2);
}

TEST_F(ChestUtilsTest, AnAdvertChestNeverTakenWasTakenADayAgo) {
    ChestUtils::SetTimeTakeAdsChest(CHEST_TYPE::NORMAL_ADS, Clock::UtcNow());
    PassTime(60);
    Restart();
    EXPECT_EQ(Clock::SecondsSince(ChestUtils::GetTimeTakeAdsChest(CHEST_TYPE::NORMAL_ADS)), 60);
    // The default is a day before the game first started, plus the minute passed: 86'400 + 60. A
    // default renewed by the restart would give 86'400.
    EXPECT_EQ(Clock::SecondsSince(ChestUtils::GetTimeTakeAdsChest(CHEST_TYPE::UNIQUE_ADS)), 86'460);
    EXPECT_EQ(Clock::SecondsSince(ChestUtils::GetTimeTakeAdsChest(CHEST_TYPE::NORMAL)), 0);
    EXPECT_EQ(ChestUtils::GetTimeTakeAdsChest(CHEST_TYPE::NONE), 0);
}

}  // namespace
}  // namespace ferrowind
