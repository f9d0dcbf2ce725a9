/*
 * Tests what the game grants for time away: the daily reward, decided by calendar days, and
 * offline income, measured in seconds. The clock is simulated, and state is loaded again by
 * Restart or Initialize, since that is when the absence is worked out.
 */
#include <cstdlib>
#include <ctime>

#include "state/absence/DailyRewardsUtils.h"
#include "state/absence/PassiveIncomeUtils.h"
#include "state/balance/GameBalance.h"
#include "support/GameTest.h"
#include "support/Machines.h"

namespace ferrowind {
namespace {

using AbsenceTest = GameTest;

TEST_F(AbsenceTest, TheFirstStartPaysNothing) {
    EXPECT_FALSE(DailyRewardsUtils::IsRewardAvailable());
    EXPECT_EQ(Save().GetLong("DAY_REWARD_COUNT"), 1);
    EXPECT_EQ(PassiveIncomeUtils::GetTimeOutSeconds(), 0);
}

TEST_F(AbsenceTest, ARewardIsDueOnAnyLaterDay) {
    // Days count, not elapsed hours: 20 minutes across midnight make a reward due, 12 hours within
    // one day do not. A last reward dated after the present gives none.
    const struct {
        DateTime taken;
        DateTime now;
        bool due;
    } cases[] = {
        {{2030, 1, 14, 23, 50}, {2030, 1, 15, 0, 10}, true},
        {{2030, 1, 15, 8}, {2030, 1, 15, 20}, false},
        {{2030, 1, 8, 12}, {2030, 1, 15, 12, 1}, true},
        {{2030, 1, 16, 12}, {2030, 1, 15, 12}, false},
    };
    for (const auto& [taken, now, due] : cases) {
        Save().SetLong("LAST_REWARD_TIME", taken.ToTicks());
        Clock::Simulate(now.ToTicks());
        DailyRewardsUtils::Initialize();
        EXPECT_EQ(DailyRewardsUtils::IsRewardAvailable(), due) << taken.day;
        EXPECT_EQ(DailyRewardsUtils::GetDay(), due ? 2 : 1) << taken.day;
    }
}

TEST_F(AbsenceTest, TheDayTurnsAtLocalMidnightAndItsRewardIsTakenOnce) {
    // POSIX writes the offset with its sign reversed, so this zone is 11 hours ahead of UTC; tzset
    // puts it into effect.
    setenv("TZ", "EAST-11", 1);
    tzset();
    DailyRewardsUtils::SaveTakedDay();
    Clock::Advance(2 * 3600);
    Restart();
    ASSERT_TRUE(DailyRewardsUtils::IsRewardAvailable());
    DailyRewardsUtils::TakeCurrentDayReward();
    // The next day's reward is taken early, so the day stands at 3 after the restart.
    DailyRewardsUtils::TakeNextDayReward();
    DailyRewardsUtils::SaveTakedDay();
    Restart();
    EXPECT_FALSE(DailyRewardsUtils::IsRewardAvailable());
    EXPECT_EQ(DailyRewardsUtils::GetDay(), 3);
}

TEST_F(AbsenceTest, OfflineIncomeRunsFromTheLastCollectionForThreeHoursAtMost) {
    OwnMachine(MACHINE_TYPE::MACHINE_DESERT_1a, 50);
    // The restart after two hours must not reset the count: 2 and 3 hours add up to 18,000
    // seconds, of which only 3 hours, 10,800 seconds, are paid.
    for (const double hours : {2, 3}) {
        Clock::Advance(hours * 3600);
        Restart();
    }
    const double rate = GameBalance::GetProductPassiveIncomePerSeconds();
    EXPECT_EQ(PassiveIncomeUtils::GetAllTimeOutSeconds(), 18'000);
    EXPECT_EQ(PassiveIncomeUtils::GetPruductCount(), std::floor(rate * 10'800));
    PassiveIncomeUtils::SetTimeOutSecondsZero();
    // Collecting leaves one second, not zero; after the restart that pays no product.
    EXPECT_EQ(PassiveIncomeUtils::GetTimeOutSeconds(), 1);
    Restart();
    EXPECT_EQ(PassiveIncomeUtils::GetPruductCount(), 0);
}

}  // namespace
}  // namespace ferrowind
