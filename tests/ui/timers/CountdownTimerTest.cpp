/*
 * Tests the wall-clock countdown and the in-game one by the text on their label and by how often
 * they report the end. Start makes a timer of a given type and hooks the shared finish counter to
 * it. Time then passes either by moving the clock in one jump or by running frames.
 */
#include "ui/timers/CountdownTimer.h"

#include "engine/ui/Label.h"
#include "support/EngineTest.h"
#include "ui/timers/InGameCountdownTimer.h"

namespace ferrowind {
namespace {

class CountdownTimerTest : public EngineTest {
protected:
    CountdownTimer& Start(const std::string& type, Ticks duration) {
        auto& timer = Make<CountdownTimer>("<node><Label/><CountdownTimer _timerType='" + type + "'/></node>");
        // A timer still active when it reports its end adds 100, so a total of 1 proves both a
        // single finish and a timer that was already inactive.
        timer.OnCountdownFinish.Add(kUnowned, [this, &timer] { _finishes += timer.IsActive() ? 100 : 1; });
        // The timer's own read of the clock takes a tick.
        timer.StartCountdown(Clock::UtcNow() + 1, duration);
        return timer;
    }

    static std::string TextOf(const Component& timer) { return timer.Require<Label>().PlainText(); }

    int _finishes = 0;
};

TEST_F(CountdownTimerTest, EachTypeHasItsLayout) {
    // Exactly an hour still reads as minutes and exactly a day as hours; the day count starts a
    // second later. In the DAYS row 245 seconds are 04:05. At ten million ticks a second
    // 753'000'000 is 75.3 seconds, cut to 75.
    const std::tuple<std::string, Ticks, std::string> cases[] = {
        {"NONE", kTicksPerHour, "60:00"},
        {"NONE", kTicksPerDay, "24:00:00"},
        {"NONE", kTicksPerDay + kTicksPerSecond, "1 d 00:00:01"},
        {"NONE", -5, "00:00"},
        {"DAYS", 51 * kTicksPerHour + 245 * kTicksPerSecond, "51:04:05"},
        {"HOURS", std::numeric_limits<Ticks>::max(), "256204778:48:05"},
        {"HOURS", -5, ""},
        {"MINUTES", 2 * kTicksPerHour, "120:00"},
        {"SECONDS", 753'000'000, "75s"},
    };
    for (const auto& [type, duration, text] : cases) EXPECT_EQ(TextOf(Start(type, duration)), text);
}

TEST_F(CountdownTimerTest, ItCatchesUpWithTheWallClockAndFinishesOnceUnlessStopped) {
    Start("NONE", kTicksPerMinute);
    auto& stopped = Start("NONE", kTicksPerMinute);
    stopped.StopCountdown();
    // The jump passes the end without a frame in between. Of the three frames after it, only one
    // may report the finish.
    Clock::Advance(61);
    Step(3);
    EXPECT_EQ(_finishes, 1);
    EXPECT_EQ(TextOf(stopped), "01:00");
}

TEST_F(CountdownTimerTest, ALargeChangeGlides) {
    auto& timer = Start("HOURS", kTicksPerHour);
    timer.ChangeTime(-20 * kTicksPerMinute);
    RunFor(1);
    // Halfway from 60 to 40 minutes, so the change takes about two seconds.
    EXPECT_NEAR(timer.GetMinutes(), 50, 1);
    RunFor(2);
    // Three seconds have passed as well, which leaves 39:57.
    EXPECT_EQ(timer.GetMinutes(), 39);
    timer.DisplayTimeScale = 2;
    // The scale applies to the time left and not to the argument: 39:57 doubled is 79:54, and less
    // 9 minutes it is 70:54.
    EXPECT_EQ(timer.GetChangedMinutes(9), 70);
}

TEST_F(CountdownTimerTest, TheInGameTimerKeepsWhatWasLeftWhenStopped) {
    auto& timer = Make<InGameCountdownTimer>("<node><Label/><InGameCountdownTimer/></node>");
    timer.OnCountdownFinish.Add(kUnowned, [this] { ++_finishes; });
    timer.StartCountdown(125.4);
    Step();
    EXPECT_EQ(TextOf(timer), "2:05");
    timer.StopCountdown();
    // Stopping moves the whole seconds left into the paused value and clears the running one.
    EXPECT_EQ(timer.TimeLeftPause(), 125);
    EXPECT_EQ(timer.TimeLeft(), 0);

    timer.StartCountdown(0.5);
    RunFor(1);
    EXPECT_EQ(TextOf(timer), "00:00");
    // The earlier stop did not count as a finish.
    EXPECT_EQ(_finishes, 1);
}

}  // namespace
}  // namespace ferrowind
