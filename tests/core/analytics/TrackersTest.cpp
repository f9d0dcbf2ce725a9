/*
 * Checks the components that measure play: time spent, sessions begun and advert milestones
 * reached. Each is made as a scene node, fed by the clock, by pauses or by advert impressions, and
 * judged by what it saves or reports. Restarting on the same save shows which results outlive the
 * process.
 */
#include <gmock/gmock.h>

#include "core/analytics/PlayTrackers.h"
#include "core/cloud/SavingHalper.h"
#include "core/session/SessionUtils.h"
#include "engine/services/AdNetwork.h"
#include "engine/services/AppEvents.h"
#include "engine/services/Services.h"
#include "support/SaveTest.h"

namespace ferrowind {
namespace {

using testing::ElementsAre;

class TrackersTest : public SaveTest {
protected:
    static std::int64_t SavedPlayTime() { return Save().GetLong("TaskTimerController.TOTAL_TIME"); }
};

TEST_F(TrackersTest, PlayTimeCountsWholeStepsOnceAndNotWhilePaused) {
    Make("<node><TaskTimerController/></node>");
    // Time is saved in steps of five seconds: 7 seconds save 5, the 20 paused ones nothing, and
    // the last 60.1 another 60, which makes 65.
    RunFor(7);
    _engine->SetPaused(true);
    EXPECT_EQ(SavedPlayTime(), 5);
    RunFor(20);
    _engine->SetPaused(false);
    RunFor(60.1f);
    RestartOnSameSave();
    EXPECT_EQ(SavedPlayTime(), 65);
    EXPECT_EQ(Save().GetLong("TaskTimerController.TASK_TIME"), 65);
}

TEST_F(TrackersTest, AResumeWithoutAPauseStartsNoSecondCounter) {
    _engine->SetPaused(true);
    Make("<node><TaskTimerController/></node>");
    RunFor(6);
    _engine->SetPaused(false);
    // 6 and 11 seconds of play save 5 and 10. A second counter beside the first would save the
    // last stretch twice.
    RunFor(11);
    _engine->SetPaused(true);
    EXPECT_EQ(SavedPlayTime(), 15);
}

TEST_F(TrackersTest, PlayTimeGoesOnFromACloudCopy) {
    Make("<node><TaskTimerController/></node>");
    RunFor(11);
    Save().SetLong("TaskTimerController.TOTAL_TIME", 1000);
    // Tells the counter to read the save again; going on from its own 10 seconds it would not
    // arrive at 1005.
    SavingHalper::OnDataApplied();
    RunFor(5);
    _engine->SetPaused(true);
    EXPECT_EQ(SavedPlayTime(), 1005);
}

TEST_F(TrackersTest, ANewSessionNeedsABreakOfOverAWholeMinute) {
    // Whole minutes are what counts: 119 seconds hold one, which is not enough, and 121 hold two.
    for (const auto& [secondsAway, sessions] : {std::pair{0, 1}, {119, 1}, {121, 2}}) {
        RestartOnSameSave();
        Clock::Advance(secondsAway);
        Make("<node><AnalyticsHelper/></node>");
        EXPECT_EQ(SessionUtils::GetSessionsCount(), sessions);
    }
}

TEST_F(TrackersTest, AnAdvertMilestoneIsReportedOnceForGood) {
    // Static because a local class cannot use the automatic variables of the function around it.
    static std::vector<std::string> reported;
    // What a run of this test before, in the same process, left.
    reported.clear();
    struct Recorder final : AppEvents {
        void Init() override {}
        bool IsInitialized() const override { return true; }
        void LogEvent(std::string_view, float total, const Parameters& parameters) override {
            for (const auto& [name, value] : parameters)
                reported.push_back(fmt::format("{} {}: {:.1f}", name, value, total));
        }
    };
    Services::appEvents = std::make_unique<Recorder>();

    Make("<node><ImpressionAchivements/></node>");
    Services::adverts->Impression({"banner", 50});
    Services::adverts->Impression({"interstitial", 0.6});
    RunFor(1.1f);
    ASSERT_EQ(reported.size(), 10);
    // The banner's 50 is left out of every total: 0.6 from one impression makes an eCPM of 0.6 *
    // 1000 = 600. After the restart 0.6 + 0.5 = 1.1 passes only the next revenue mark.
    EXPECT_EQ(reported[0], "Ad Revenue > 0.5$: 0.6");
    EXPECT_EQ(reported[8], "eCPM > 100$: 600.0");
    EXPECT_EQ(reported[9], "Ad Impressions > 1: 1.0");

    reported.clear();
    RestartOnSameSave();
    Make("<node><ImpressionAchivements/></node>");
    Services::adverts->Impression({"interstitial", 0.5});
    RunFor(1.1f);
    EXPECT_THAT(reported, ElementsAre("Ad Revenue > 1$: 1.1"));
}

}  // namespace
}  // namespace ferrowind
