/*
 * Drives the game's advert helper from request to reward and checks when adverts are shown, paid
 * for, retried or held back. A test asks for an advert, then either makes a fake network answer
 * through its callbacks or runs the clock and presses the button of a placeholder. Showing a video
 * sets the time scale and the listener volume to zero, and its end has to restore both. The helper
 * serves nothing until InitAds is called.
 */
#include <gmock/gmock.h>

#include "core/ads/AdsHelper.h"
#include "core/analytics/AnalyticsUtils.h"
#include "core/session/SessionUtils.h"
#include "engine/audio/AudioMixer.h"
#include "engine/content/Content.h"
#include "engine/input/Input.h"
#include "engine/render/Image.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "progression/shop/PremiumPurchaseUtils.h"
#include "support/ExpectedErrors.h"
#include "support/FakeAdNetwork.h"
#include "support/GameTest.h"

namespace ferrowind {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::Pointwise;

class AdsFixture : public GameTest {
protected:
    static AdsHelper& Ads() { return *Context::AdsHelper; }
    static bool GameRuns() { return Time::Scale() == 1 && AudioMixer::listenerVolume == 1; }

    void AskForVideo() {
        Ads().PlayVideo([this] { ++_rewards; }, VideoPlace::MONEY_BONUS);
    }

    // Not reset within a test, so the expected values are running totals.
    int _rewards = 0;
};

class AdsTest : public AdsFixture {
protected:
    AdsTest() { Ads().InitAds(true); }

    // Member initialisers run before the constructor body, so the fake is installed by the time
    // InitAds is called.
    FakeAdNetwork& _network = FakeAdNetwork::Install();
};

TEST_F(AdsFixture, NothingPlaysBeforeConsent) {
    PremiumPurchaseUtils::AppendFreeRewardTickets(1);
    AskForVideo();
    EXPECT_FALSE(Ads().HasVideo());
    EXPECT_EQ(_rewards, 0);
    EXPECT_TRUE(GameRuns());
}

TEST_F(AdsTest, AVideoHoldsTheGameAndPaysOnce) {
    AskForVideo();
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_EQ(AudioMixer::listenerVolume, 0);
    EXPECT_EQ(_rewards, 0);
    // FinishVideo earns a reward on its own, as the next test shows, so the reward is signalled
    // twice here and must be paid once.
    _network.Video.Rewarded();
    _network.FinishVideo();
    EXPECT_EQ(_rewards, 1);
    EXPECT_TRUE(GameRuns());
}

TEST_F(AdsTest, AnAnswerInsideTheRequestDoesNotFreezeTheGame) {
    // Each answer arrives while the request is still being made. If the helper stopped the clock
    // only after the network returned, nothing would be left to start it again. The totals carry
    // over between cases: 0, 0, then 1.
    const std::pair<Action, int> answers[] = {{[&] { _network.Video.ShowFailed(); }, 0},
                                              {[&] { _network.Video.Closed(); }, 0},
                                              {[&] { _network.FinishVideo(); }, 1}};
    for (const auto& [answer, rewards] : answers) {
        _network.onShowVideo = answer;
        AskForVideo();
        EXPECT_TRUE(GameRuns());
        EXPECT_EQ(_rewards, rewards);
    }
}

TEST_F(AdsTest, AWatchedVideoPaysEvenAfterASceneChange) {
    AskForVideo();
    Scene::Load("restoring");
    Step();
    _network.FinishVideo();
    EXPECT_EQ(_rewards, 1);
    EXPECT_TRUE(GameRuns());
}

TEST_F(AdsTest, ATicketTakesTheVideosPlace) {
    PremiumPurchaseUtils::AppendFreeRewardTickets(2);
    AskForVideo();
    // The first ticket was spent although a video was ready. The second pays with no video at
    // hand, and the third request finds neither, so three requests give two rewards.
    _network.hasVideo = false;
    AskForVideo();
    AskForVideo();
    EXPECT_EQ(_rewards, 2);
    EXPECT_EQ(_network.videosShown, 0);
    EXPECT_EQ(PremiumPurchaseUtils::GetFreeRewardTicket(), 0);
}

TEST_F(AdsTest, EvenDroppedRequestsCountTowardTheMilestones) {
    std::vector<std::string> events;
    AnalyticsUtils::Composed.Add(&Ads(), [&](std::string_view name, const auto&) { events.emplace_back(name); });
    _network.hasVideo = false;
    for (int request = 0; request < 20; ++request) AskForVideo();
    // Twenty requests pass four multiples of five, but the events end at 15, while the saved
    // counter goes on to 20.
    EXPECT_THAT(events, ElementsAre("ADS_MULTIPLY5_5", "ADS_MULTIPLY5_10", "ADS_MULTIPLY5_15"));
    EXPECT_EQ(Save().GetLong("STATS_WATCH"), 20);
}

TEST_F(AdsTest, InterstitialsWaitForTheStartAndForTheLastAdvertOfEitherKind) {
    const auto shownAfter = [&](float seconds) {
        RunFor(seconds);
        Ads().ShowInterstitialIfNeed("map");
        return _network.interstitialsShown;
    };
    // The first interstitial becomes due between 150.5 and 151.5 seconds, the next between 120 and
    // 125 seconds after the one before.
    EXPECT_EQ(shownAfter(150.5f), 0);
    EXPECT_EQ(shownAfter(1), 1);
    EXPECT_EQ(shownAfter(120), 1);
    EXPECT_EQ(shownAfter(5), 2);

    // The video closes 100 seconds into the wait and starts it afresh: 220 seconds after the last
    // interstitial nothing shows, and 225 seconds after it one does.
    RunFor(100);
    AskForVideo();
    _network.Video.Closed();
    EXPECT_EQ(shownAfter(120), 2);
    EXPECT_EQ(shownAfter(5), 3);
    EXPECT_EQ(SessionUtils::GetAdsShown(), 3);
}

TEST_F(AdsTest, AnOfferFollowsAnInterstitialAndItsPackEndsBoth) {
    int offers = 0;
    AdsHelper::OnNoInterOfferDue.Add(&Ads(), [&] { ++offers; });
    RunFor(152);
    Ads().ShowInterstitialIfNeed("map");
    _network.Interstitial.Closed();
    EXPECT_EQ(offers, 1);

    PremiumPurchaseUtils::AppendNoAdsTimeInDay(1);
    RunFor(130);
    _network.Interstitial.Closed();
    EXPECT_EQ(offers, 1);
    EXPECT_FALSE(Ads().IsInterstitialAvailableToShow());
    EXPECT_TRUE(Ads().HasVideo());
}

TEST_F(AdsTest, FailedLoadsAreRetriedEverMoreSlowly) {
    _network.hasInterstitial = false;
    RunFor(102);
    // The gaps grow by five seconds, 5, 10, 15, 20, 25, and then stay at 25, which the last entry
    // shows.
    EXPECT_THAT(_network.loadTimes, Pointwise(DoubleNear(0.1), {5, 15, 30, 50, 75, 100}));
}

TEST_F(AdsTest, ClicksCountInTheFirstWeekOnly) {
    SessionUtils::AppendSessionsCount();
    // The days add up: the two clicks on day 6 count and the two on day 7 do not, so the total
    // stays at 2.
    for (const int daysLater : {6, 1}) {
        Clock::Advance(daysLater * 86400);
        _network.Video.Clicked();
        _network.Interstitial.Clicked();
        EXPECT_EQ(SessionUtils::GetAdsClicksInSevenDays(), 2);
    }
}

TEST_F(AdsTest, TheIdleBannerCountsDownToAnInterstitialUnlessTouched) {
    RunFor(152);
    Node& banner = Make(R"(<node template="adverts/idle_banner"/>)", &Make("<node><Canvas/></node>"));
    RunFor(32.5f);
    EXPECT_EQ(banner.AnchoredPosition().x, 0);
    EXPECT_EQ(banner.GetInChildren<Label>()->Text(), "Advert in 3");

    // A touch starts the idle count again: the advert that was about three seconds away now takes
    // between 35.5 and 36.5 seconds.
    Input::PointerDown({1, 1});
    Input::PointerUp({1, 1});
    RunFor(29);
    EXPECT_EQ(banner.AnchoredPosition().x, -300);
    RunFor(6.5f);
    EXPECT_EQ(_network.interstitialsShown, 0);
    RunFor(1);
    EXPECT_EQ(_network.interstitialsShown, 1);
    EXPECT_EQ(banner.AnchoredPosition().x, -300);
}

TEST_F(AdsTest, AButtonsIconBlinksWithoutAVideoAndShowsATicket) {
    _network.hasVideo = false;
    Make(R"(<node><AdsChecker _spriteAds="icons/video_advert" _spriteTicket="icons/ticket"/></node>)");
    auto& icon = Make<Image>(R"(<node template="adverts/icon"/>)");
    RunFor(1.5f);
    EXPECT_NEAR(icon.Alpha(), 0.5f, 0.05f);

    PremiumPurchaseUtils::AppendFreeRewardTickets(1);
    RunFor(1);
    EXPECT_EQ(icon.Alpha(), 1);
    EXPECT_EQ(icon.GetSprite(), Sprite("icons/ticket"));
}

class PlaceholderAdsTest : public AdsFixture {
protected:
    // No fake network is installed here, so the adverts are placeholders in the scene, with a
    // button that a test can click.
    PlaceholderAdsTest() { Ads().InitAds(true); }
};

TEST_F(PlaceholderAdsTest, AVideoRewardsAfterThreeSecondsUnlessCancelled) {
    AskForVideo();
    RunFor(2.9f);
    Scene::Find<Button>()->Click();
    RunFor(1);
    EXPECT_EQ(_rewards, 0);
    EXPECT_TRUE(GameRuns());

    AskForVideo();
    RunFor(3.1f);
    EXPECT_EQ(_rewards, 1);
    EXPECT_TRUE(GameRuns());
    EXPECT_EQ(Scene::Find<Button>(), nullptr);
}

TEST_F(PlaceholderAdsTest, TheBackKeyClosesAnAdvertAndReachesNothingBeneathIt) {
    int heardByTheGame = 0;
    Input::OnBack.Add(&Ads(), [&] { ++heardByTheGame; });
    AskForVideo();
    Input::Back();
    // Runs past the three seconds after which a video pays, so a reward still pending would show
    // up.
    RunFor(4);
    EXPECT_EQ(heardByTheGame, 0);
    EXPECT_EQ(_rewards, 0);
    EXPECT_TRUE(GameRuns());

    Input::Back();
    Step();
    EXPECT_EQ(heardByTheGame, 1);
}

TEST_F(PlaceholderAdsTest, ARewardThatFailsStillGivesTheGameBack) {
    const ExpectedErrors errors;
    Ads().PlayVideo([] { throw std::runtime_error("broken"); }, VideoPlace::MONEY_BONUS);
    RunFor(3.1f);
    EXPECT_THAT(errors.messages, ElementsAre("broken"));
    EXPECT_TRUE(GameRuns());
}

TEST_F(PlaceholderAdsTest, AnInterstitialStaysUntilItIsClosed) {
    RunFor(152);
    Ads().ShowInterstitialIfNeed("map");
    RunFor(10);
    // This advert has no timer: ten seconds do not end it, a click on its button does. No video is
    // on offer while it is up.
    EXPECT_FALSE(Ads().HasVideo());
    Scene::Find<Button>()->Click();
    EXPECT_TRUE(Ads().HasVideo());
    EXPECT_EQ(SessionUtils::GetInterstitialShown(), 1);
}

}  // namespace
}  // namespace ferrowind
