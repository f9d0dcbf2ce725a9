/*
 * Checks that play statistics hold their values when a game is quit and started again. Each test
 * feeds counters through StatisticUtils or writes a save key directly, calls Restart() so that the
 * stores load afresh, and compares what comes back.
 */
#include "state/statistics/StatisticUtils.h"

#include <gmock/gmock.h>

#include "core/analytics/AnalyticsUtils.h"
#include "support/GameTest.h"

namespace ferrowind {
namespace {

using StatisticUtilsTest = GameTest;

// Adding 1e30 twice gives 2e30, and the NaN after it adds nothing. The whole-number counter stops
// at the largest 64-bit value instead of wrapping round, and infinity is kept as the largest
// finite double.
TEST_F(StatisticUtilsTest, HugeOutputNeverTurnsACounterNegative) {
    for (const double count : {1e30, 1e30, std::nan("")}) {
        StatisticUtils::AppendProductUniq(count);
        StatisticUtils::SetProductA(count);
    }
    StatisticUtils::AppendProductEvent(std::numeric_limits<double>::infinity());
    Restart();
    EXPECT_EQ(StatisticUtils::GetProductUniq(), 2e30);
    EXPECT_EQ(StatisticUtils::GetProductA(), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(StatisticUtils::GetProductEvent(), std::numeric_limits<double>::max());
}

TEST_F(StatisticUtilsTest, OnlyTheFirstVisitIsReported) {
    const LifetimeSource listening;
    int reports = 0;
    AnalyticsUtils::Composed.Add(listening.Token(), [&reports](auto, const auto&) { ++reports; });
    StatisticUtils::SetVisitsCount(LOCATION_TYPE::LABORATORY, 1);
    StatisticUtils::SetVisitsCount(LOCATION_TYPE::WINTER, 1);
    Restart();
    StatisticUtils::SetVisitsCount(LOCATION_TYPE::LABORATORY, 1);
    EXPECT_EQ(reports, 1);
    // Two calls with 1 make 2, so SetVisitsCount adds to what the save holds rather than replacing
    // it.
    EXPECT_EQ(Save().GetLong("STATS_VISITS_FORGE"), 2);
    EXPECT_EQ(StatisticUtils::GetVisitsCount(LOCATION_TYPE::WINTER), 0);
}

TEST_F(StatisticUtilsTest, LowEnergyAndTheMineShareOneCountARun) {
    // Seeded before the restart, so that the store loads 7. The three calls that follow raise it
    // by one between them.
    Save().SetLong("STATS_LOW_ENERGY_COUNT", 7);
    Restart();
    StatisticUtils::AppendLowEnergyCount(1);
    StatisticUtils::AppendLowEnergyCount(1);
    StatisticUtils::AppendEnteringMine();
    EXPECT_EQ(Save().GetLong("STATS_LOW_ENERGY_COUNT"), 8);
}

TEST_F(StatisticUtilsTest, TheFirstRunDateIsWrittenOnce) {
    const std::int64_t firstRun = Save().GetLong("STATS_DEALS_COUNT");
    EXPECT_NE(firstRun, 0);
    // Moves the clock on so that a second write of the date would give a different number.
    Clock::Advance(1000);
    Restart();
    EXPECT_EQ(Save().GetLong("STATS_DEALS_COUNT"), firstRun);
}

}  // namespace
}  // namespace ferrowind
