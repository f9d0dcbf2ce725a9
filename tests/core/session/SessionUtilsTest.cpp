/*
 * Checks how sessions, days and breaks are counted, by moving a simulated clock and then comparing
 * the getters with the values stored in the save. Time passes only when a test sets or advances
 * the clock, so each expected number follows from the offsets given. Most counters live in the
 * save; the interstitial counter goes to the device preferences instead.
 */
#include "core/session/SessionUtils.h"

#include <gmock/gmock.h>

#include "core/bus/Messenger.h"
#include "engine/content/Preferences.h"
#include "support/SaveTest.h"

namespace ferrowind {
namespace {

using SessionUtilsTest = SaveTest;

TEST_F(SessionUtilsTest, AStartCountsAtMostOneDayAndOnlyAfterAWholeOne) {
    const struct {
        Ticks sinceLastCounted;
        // Days expected after this start. Exactly one day adds nothing, one tick more adds one,
        // seven days still add one, and a repeated or backward time adds none.
        int days;
    } starts[] = {{kTicksPerDay, 1}, {kTicksPerDay + 1, 2}, {7 * kTicksPerDay, 3}, {0, 3}, {-2 * kTicksPerDay, 3}};

    SessionUtils::Initialize();
    EXPECT_EQ(DateTime::FromTicks(Save().GetLong("LastLoadGame")), kStartTime);
    for (const auto& [sinceLastCounted, days] : starts) {
        const Ticks now = Save().GetLong("LastLoadGame") + sinceLastCounted;
        Clock::Simulate(now);
        SessionUtils::Initialize();
        EXPECT_EQ(SessionUtils::GetCountGameDay(), days);
        EXPECT_EQ(Save().GetLong("DayCount"), days);
    }
    // One call before the loop and five in it: sessions count even when the day does not.
    EXPECT_EQ(SessionUtils::GetCountGameSession(), 6);
    EXPECT_EQ(Save().GetLong("SessionCount"), 6);
}

TEST_F(SessionUtilsTest, DaysCountFromTheLocalMidnightBeforeTheFirstSession) {
    setenv("TZ", "EAST-5:30", 1);
    tzset();
    // With local time at UTC+5:30 this is 14:20:59. Only hours and minutes are taken off, so the
    // stored day start keeps its 59 seconds.
    Clock::Simulate(DateTime{2030, 1, 15, 8, 50, 59}.ToTicks());
    SessionUtils::AppendSessionsCount();
    EXPECT_EQ(Save().GetLong("SessionUtils.FIRST_SESSION_DAY"), (DateTime{2030, 1, 14, 18, 30, 59}.ToTicks()));
    // Ten hours later, 24 h 20 min have passed since that day start, which makes one day.
    Clock::Advance(10 * 3600);
    EXPECT_EQ(SessionUtils::GetDaysAfterInstallation(), 1);
}

TEST_F(SessionUtilsTest, ANewSessionKeepsTheLongestOfTheDay) {
    int announced = 0;
    Messenger::AddListener(MessengerKeys::SESSIONS_COUNT_CHANGED, Context::Instance, [&] { ++announced; });
    SessionUtils::AppendSessionsCount();
    for (const int minutes : {5, 20, 10}) {
        Clock::Advance(minutes * 60 + 30);
        SessionUtils::SetPauseStartTime();
        // The break is not part of the session: 20 min 30 s gives 20, where adding these 150
        // seconds would give 23. The break itself rounds down to 2 minutes.
        Clock::Advance(150);
        EXPECT_EQ(SessionUtils::GetPauseDurationMinutes(), 2);
        SessionUtils::AppendSessionsCount();
    }
    EXPECT_EQ(Save().GetLong("SessionUtils.LONGEST_SESSION_DAY_0"), 20);
    EXPECT_EQ(SessionUtils::GetLongestSession(3), 0);
    EXPECT_EQ(SessionUtils::GetSessionsCount(), 4);
    EXPECT_EQ(announced, 4);
}

TEST_F(SessionUtilsTest, InterstitialsAreCountedOnTheDeviceAtOnce) {
    SessionUtils::AppendInterstitialShown();
    SessionUtils::AppendInterstitialShown();
    // The file is read straight from disk, so the pending write has to finish first.
    Preferences::AwaitSaved();
    EXPECT_THAT(ReadFile(_dataFolder.Path() / "preferences.json").value_or(""),
                testing::ContainsRegex(R"("SessionUtils.INTERSTITITAL_SHOWN": ?2)"));
    EXPECT_TRUE(Save().GetData().empty());
}

}  // namespace
}  // namespace ferrowind
