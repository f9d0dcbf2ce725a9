/*
 * Pins the numbers that the balance formulas return for prices, tile orders, sales, tool times,
 * chest draws, bonus output and daily rewards. Each test first sets the state its formulas depend
 * on, such as purchases, open floors or owned machines, and then compares results with literals,
 * mostly on both sides of a limit. Where mining counts, the rate is refreshed after the machines
 * change and before the formula is asked.
 */
#include "state/balance/GameBalance.h"

#include <numeric>

#include "engine/base/Random.h"
#include "locations/mine/MineUtils.h"
#include "progression/shop/PremiumPurchaseUtils.h"
#include "state/character/CharacterUtils.h"
#include "state/map/LocationUtils.h"
#include "state/tower/TowerUtils.h"
#include "support/GameTest.h"
#include "support/Machines.h"

namespace ferrowind {
namespace {

using GameBalanceTest = GameTest;

constexpr MINE_BUILDING_TYPE kBombPlant = MINE_BUILDING_TYPE::MINE_THIRD_PLANT;

// The levels lie around the ends of the tables. Outside its table a price reads 1, and the tables
// end at different levels: at 50 the plant already answers 1 while the main machine and the robot
// still have prices. The diamond price has no such neutral value: at -1, 30, 50 and 51 it is the
// level times 1'000'000'000.
TEST_F(GameBalanceTest, TablesEndWhereTheyShouldAndAnswerNeutrallyBeyond) {
    const struct {
        int level;
        std::int64_t mainPrice;
        std::int64_t robotPrice;
        std::int64_t plantPrice;
        std::int64_t floorDiamonds;
    } cases[] = {
        {-1, 1, 1, 1, -1'000'000'000},
        {0, 1, 1000, 1, 0},
        {1, 20, 1000, 650'000, 10},
        {25, 108'000'000, 708'588'000, 13'360'200'000, 300},
        {30, 195'000'000, 3'945'949'425, 24'748'900'000, 30'000'000'000},
        {50, 55'000'000'000, 24'133'067'779, 1, 50'000'000'000},
        {51, 1, 1, 1, 51'000'000'000},
    };
    for (const auto& [level, mainPrice, robotPrice, plantPrice, floorDiamonds] : cases) {
        SCOPED_TRACE(level);
        EXPECT_EQ(GameBalance::GetStartPriceMainMachine(level), mainPrice);
        EXPECT_EQ(GameBalance::GetPriceBuildingRobot(level), robotPrice);
        EXPECT_EQ(GameBalance::GetPriceMineBuildind(kBombPlant, level), plantPrice);
        EXPECT_EQ(GameBalance::GetPriceFloorForDiamond(level), floorDiamonds);
    }
}

// The levels come in pairs around each change of curve: 14 and 15, 21 and 22, 43 and 44. Step 9 is
// the last with a factor, and step 10 gives 1, which leaves a price unchanged.
TEST_F(GameBalanceTest, TheMainMachinesStepsFollowTheCurveOfItsLevel) {
    const std::pair<int, float> lastSteps[] = {{14, 1.435f}, {15, 1.77f}, {21, 1.77f},
                                               {22, 1.12f},  {43, 1.12f}, {44, 1.77f}};
    for (const auto& [level, factor] : lastSteps) {
        // The comparison is exact, so the f suffix in the table matters: 1.435f is not the same
        // number as the double 1.435.
        EXPECT_EQ(GameBalance::GetSubCoefficientPriceMainMachine(level, 9), factor) << level;
        EXPECT_EQ(GameBalance::GetSubCoefficientPriceMainMachine(level, 10), 1) << level;
    }
}

TEST_F(GameBalanceTest, EveryDomeBreaksEachOfItsTilesOnce) {
    for (int row = 0; row < 5; ++row) {
        // Row 0 has 18 tiles and row 4 has 54. Comparing with 0 to n-1 as a permutation leaves the
        // order free but catches a missing, repeated or foreign tile.
        std::vector<int> tiles((row + 2) * 9);
        std::iota(tiles.begin(), tiles.end(), 0);
        EXPECT_TRUE(std::ranges::is_permutation(GameBalance::GetQueueTile(row), tiles)) << row;
    }
    EXPECT_EQ(GameBalance::GetTile(0, 17), 12);
    // Index 18 is one past the end of row 0. The answer 0 is also a real tile, so a caller can't
    // recognise a bad row or index by the result.
    EXPECT_EQ(GameBalance::GetTile(0, 18), 0);
    EXPECT_EQ(GameBalance::GetTile(5, 0), 0);
}

TEST_F(GameBalanceTest, SalePricesRiseWithTheStockTheFloorsAndVip) {
    const auto price = GameBalance::GetBonusCoefficientSellProduct;
    // The upper limit of a band belongs to it: a stock of 1000 still pays 38 and 1001 pays 40,
    // just as 1e10 pays 41 and one more pays 42.
    const std::pair<double, int> bands[] = {{1000, 38}, {1001, 40}, {1e7, 40}, {1e10, 41}, {1e10 + 1, 42}};
    for (const auto& [stock, money] : bands) EXPECT_EQ(price(PRODUCT_TYPE::PRODUCT_C, stock), money) << stock;
    PremiumPurchaseUtils::SetPurchased(PREMIUM_PURCHASE_TYPE::VIP, true);
    EXPECT_EQ(price(PRODUCT_TYPE::PRODUCT_A, 500), 10);
    EXPECT_EQ(price(PRODUCT_TYPE::PRODUCT_D, 500), 69);
    // VIP is still owned here, so this last price is taken with both VIP and the six floors in
    // force.
    TowerUtils::SetOpenFloorCount(6);
    EXPECT_EQ(price(PRODUCT_TYPE::PRODUCT_EVENT, 500), 2);
}

TEST_F(GameBalanceTest, VipSavesAShadeLessThanHalfOfAToolsTime) {
    MineUtils::SetLvlBuildings(MINE_BUILDING_TYPE::MINE_FIRST_PLANT, 3);
    EXPECT_EQ(GameBalance::GetTimeCreateMineTools(MineGameToolType::PICK), 3'600'000'000);
    CharacterUtils::SetVIP(true);
    // Exactly half would be 1'800'000'000. The 41 left over show that the factor falls slightly
    // short of a half, so this literal must not be rounded.
    EXPECT_EQ(GameBalance::GetTimeCreateMineTools(MineGameToolType::PICK), 1'800'000'041);
}

TEST_F(GameBalanceTest, ChestDrawsStayWithinTheirRanges) {
    // Forces the random source to its two ends, so that the two calls give the lowest and the
    // highest count. Braces evaluate their elements from left to right, which ties the first count
    // to the forced 0.
    const auto extremes = [](CHEST_PRIZE_TYPE prize, CHEST_TYPE chest) {
        Random::Force({0, 1});
        return std::vector{GameBalance::GetCountRandomRewardInChest(prize, chest),
                           GameBalance::GetCountRandomRewardInChest(prize, chest)};
    };
    using Counts = std::vector<std::int64_t>;
    LocationUtils::RefreshMiningCount();
    EXPECT_EQ(extremes(CHEST_PRIZE_TYPE::DIAMOND, CHEST_TYPE::NORMAL_ADS), (Counts{1, 2}));
    EXPECT_EQ(extremes(CHEST_PRIZE_TYPE::DIAMOND, CHEST_TYPE::UNIQUE), (Counts{2, 4}));
    EXPECT_EQ(extremes(CHEST_PRIZE_TYPE::DIAMOND, CHEST_TYPE::RARE), (Counts{3, 6}));
    // In the starting state the money comes from a fixed range whose upper end, 50'000, is not
    // reached.
    EXPECT_EQ(extremes(CHEST_PRIZE_TYPE::MONEY, CHEST_TYPE::RARE), (Counts{10'000, 49'999}));

    OwnMachine(MACHINE_TYPE::MACHINE_DESERT_6c, 1000);
    LocationUtils::RefreshMiningCount();
    // The rate is made an integer before it is multiplied, so both expected counts are exact
    // multiples of a whole number. From here on the prize follows the desert's mining instead of
    // the fixed range.
    const auto mining = Saturate<std::int64_t>(LocationUtils::GetMiningInSecond(LOCATION_TYPE::DESERT));
    EXPECT_EQ(extremes(CHEST_PRIZE_TYPE::MONEY, CHEST_TYPE::RARE), (Counts{10 * mining, 19 * mining}));
}

// Asks twice, with the starting machines and with a strong one. The extra output leaves its
// minimum of 10, while the passive share falls from 4 to 2 per cent.
TEST_F(GameBalanceTest, BonusOutputFollowsTheMachinesAndTapersOff) {
    LocationUtils::RefreshMiningCount();
    EXPECT_EQ(GameBalance::GetExtraMachineExtraction(), 10);
    EXPECT_DOUBLE_EQ(GameBalance::GetProductPassiveIncomePerSeconds(),
                     MachineUtils::GetMiningInSecondForPassiveIncome() * 0.04);

    OwnMachine(MACHINE_TYPE::MACHINE_DESERT_6c, 1000);
    LocationUtils::RefreshMiningCount();
    const double mining = std::floor(LocationUtils::GetGlobalMiningInSecond());
    // The factors below are expected for a high rate. If the machine no longer reached it, they
    // would be compared with the wrong case, so the test stops here.
    ASSERT_GT(mining, 50'000);
    // The factor is the float 1.3 widened to double. At a rate of 100'000 it gives 129'999 after
    // truncation, where a plain 1.3 would give 130'000.
    EXPECT_EQ(GameBalance::GetExtraMachineExtraction(), std::trunc(mining * 1.2999999523162842));
    EXPECT_DOUBLE_EQ(GameBalance::GetProductPassiveIncomePerSeconds(),
                     MachineUtils::GetMiningInSecondForPassiveIncome() * 0.02);
}

TEST_F(GameBalanceTest, DailyRewardsAlternateAfterTheFirstWeek) {
    using enum REWARD_TYPE;
    using Rewards = std::vector<GameBalance::DailyReward>;
    // A day without rewards gives an empty list, not an entry with a count of zero.
    EXPECT_EQ(GameBalance::GetDailyRewardNew(1), Rewards{});
    EXPECT_EQ(GameBalance::GetDailyRewardNew(7), (Rewards{{MONEY, 1e11}, {COSTUME_WHITE_PART_6, 1}}));
    EXPECT_EQ(GameBalance::GetDailyRewardNew(8), (Rewards{{MONEY, 1e11}, {PICK, 3}, {DYNAMITE, 2}, {BOMB, 1}}));
    EXPECT_EQ(GameBalance::GetDailyRewardNew(9), (Rewards{{MONEY, 1e11}, {DIAMOND, 10}}));

    // MONEY and PRODUCT_A are REWARD_TYPE values here. This lookup takes the day and the type
    // together and answers 0 when that day has nothing of the type.
    EXPECT_EQ(GameBalance::GetDailyReward(1, PRODUCT_A), 0);
    EXPECT_EQ(GameBalance::GetDailyReward(7, MONEY), 700);
    EXPECT_EQ(GameBalance::GetDailyReward(20, PRODUCT_A), 1000);
    EXPECT_EQ(GameBalance::GetDailyReward(21, PRODUCT_A), 0);
}

}  // namespace
}  // namespace ferrowind
