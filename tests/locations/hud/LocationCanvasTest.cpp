/*
 * Checks what the location HUD does on arrival and on a change message, along with the catch-up
 * time, retention marks, camera width and developer operations around it. Tests that need a scene
 * set the saved state, build the HUD and camera through Arrive, then change state and broadcast so
 * that the HUD reads it again. The other tests call the static functions directly.
 */
#include "core/analytics/AnalyticsUtils.h"
#include "core/bus/Messenger.h"
#include "engine/render/Camera.h"
#include "locations/hud/DeveloperOperations.h"
#include "locations/hud/LocationCanvasController.h"
#include "locations/hud/RetentionMarks.h"
#include "locations/scenery/CamResizer.h"
#include "progression/shop/PremiumPurchaseUtils.h"
#include "state/character/CharacterUtils.h"
#include "state/map/MapUtils.h"
#include "state/wallet/GameUtils.h"
#include "support/GameTest.h"
#include "tutorials/progress/TutorialUtils.h"

namespace ferrowind {
namespace {

class LocationCanvasTest : public GameTest {
protected:
    // Steps one frame, so the arrival logic of the HUD and camera has run before the caller looks.
    // State that should affect the arrival has to be set before this call.
    Node& Arrive(const std::string& location) {
        Node& scene = Make("<node><node template='hud/hud' location='" + location +
                           "'/><node template='locations/camera'/></node>");
        Step();
        return scene;
    }
};

TEST_F(LocationCanvasTest, CatchUpIsRoundedToEvenAndKeptWithinAnHour) {
    const Ticks now = Clock::UtcNow();
    // Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. Two hours are cut to 3600,
    // and a last visit 50 seconds in the future gives 0, not a negative time.
    for (const auto& [away, seconds] : {std::pair{2.5, 2}, {3.5, 4}, {7200., 3600}, {-50., 0}}) {
        EXPECT_EQ(LocationCanvasController::CatchUpSeconds(now - Saturate<Ticks>(away * kTicksPerSecond), now),
                  seconds);
    }
    // A last time of 0 gives no catch-up, although the span since then would otherwise reach the
    // cap.
    EXPECT_EQ(LocationCanvasController::CatchUpSeconds(0, now), 0);
}

TEST_F(LocationCanvasTest, TheTutorialEarnsTheMarketAndThenTheReactor) {
    const Node& scene = Arrive("DESERT");
    for (const auto& [step, market, reactor] : {std::tuple{TutorStep::SellUranus, false, false},
                                                {TutorStep::RefuleEnergy, true, false},
                                                {TutorStep::UpgradeSecondaryMachine, true, true}}) {
        TutorialUtils::SetStepTutor(step);
        // The message makes the HUD compare the tutorial step again; the scene is built once and
        // reused for all three steps.
        Messenger::Broadcast(MessengerKeys::EXTENSION_UTILS_CHANGED);
        EXPECT_EQ(scene.Find("market")->Active(), market);
        EXPECT_EQ(scene.Find("reactor")->Active(), reactor);
    }
}

TEST_F(LocationCanvasTest, LevelThirtyOpensAClosedVolcanoButNotABlockedOne) {
    CharacterUtils::SetLVL(30);
    // Blocked before arriving, at a level that is already high enough, so the arrival has its
    // chance to open the location and must not take it.
    MapUtils::ChangeLocationState(LOCATION_TYPE::VOLCANO, LOCATION_STATE::BLOCKED);
    Arrive("MAP");
    EXPECT_EQ(MapUtils::GetLocationState(LOCATION_TYPE::VOLCANO), LOCATION_STATE::BLOCKED);
    MapUtils::ChangeLocationState(LOCATION_TYPE::VOLCANO, LOCATION_STATE::CLOSED);
    Messenger::Broadcast(MessengerKeys::EXTENSION_UTILS_CHANGED);
    EXPECT_EQ(MapUtils::GetLocationState(LOCATION_TYPE::VOLCANO), LOCATION_STATE::OPEN);
}

TEST_F(LocationCanvasTest, EachRetentionMarkIsSentOnceWhenItsDayHasPassed) {
    int sent = 0;
    // Ends the subscription when the test does. Declared after the counter, it is destroyed first,
    // so the listener cannot outlive the variable it captures.
    const LifetimeSource listening;
    AnalyticsUtils::Composed.Add(listening.Token(), [&](auto, const auto&) { ++sent; });
    // The waits add up to 0, 86,399, 86,400, 172,800, 259,200 and 345,600 seconds. One mark goes
    // out after exactly one day and another after three; the second and fourth days send nothing.
    for (const auto& [wait, total] : {std::pair{0, 0}, {86'399, 0}, {1, 1}, {86'400, 1}, {86'400, 2}, {86'400, 2}}) {
        PassTime(wait);
        RetentionMarks::SendEventStartGame();
        EXPECT_EQ(sent, total);
    }
}

TEST_F(LocationCanvasTest, TheCameraFitsEachShapeOfScreen) {
    // The ratio is height to width. Rows sit close to the limits between factors, and the desert
    // differs from other locations only in the last four.
    for (const auto& [aspect, desert, elsewhere] : {std::tuple{1.8f, 0.5f, 0.5f},
                                                    {1.67f, 0.55f, 0.55f},
                                                    {1.61f, 0.62f, 0.62f},
                                                    {1.53f, 0.6f, 0.6f},
                                                    {1.52f, 0.65f, 0.6f},
                                                    {1.45f, 0.65f, 0.6f},
                                                    {1.4f, 0.7f, 0.65f},
                                                    {1.39f, 0.75f, 0.65f}}) {
        EXPECT_EQ(CamResizer::WidthFactor(aspect, true), desert) << aspect;
        EXPECT_EQ(CamResizer::WidthFactor(aspect, false), elsewhere) << aspect;
    }
    Arrive("DESERT");
    EXPECT_NEAR(Camera::View().Size().x, 7.2, 0.001);
    Screen::SetWindowSize({960, 1280});
    // 1280 / 960 is about 1.33, below the last row, so the desert factor is 0.75 and 1.5 is twice
    // that. The view must follow the new window without another frame.
    EXPECT_NEAR(Camera::View().Size().x, 1.5 * 6.545, 0.001);
}

TEST_F(LocationCanvasTest, DeveloperOperationsGrantAndClear) {
    const std::int64_t diamonds = GameUtils::GetDiamond();
    // Grants first what the operations below take away, so that clearing has something to clear.
    PremiumPurchaseUtils::SetPurchased(PREMIUM_PURCHASE_TYPE::NO_ADS, true);
    CharacterUtils::OpenAllCostume();

    DeveloperOperations::AddDiamonds();
    DeveloperOperations::ClearNoAdsPass();
    DeveloperOperations::ClearSkipRewardsTime();
    DeveloperOperations::SetClearCostumeStates();
    // The checks come after a restart, so they see only what was really saved.
    Restart();

    EXPECT_EQ(GameUtils::GetDiamond(), diamonds + 1000);
    EXPECT_EQ(PremiumPurchaseUtils::GetFreeRewardTicket(), 3);
    EXPECT_FALSE(PremiumPurchaseUtils::IsActiveNoADS());
    EXPECT_EQ(CharacterUtils::GetCostumeState(COSTUME_TYPE::YELLOW), COSTUME_STATE::OPEN);
    EXPECT_EQ(CharacterUtils::GetCostumeState(COSTUME_TYPE::GOLD), COSTUME_STATE::CLOSED);
}

}  // namespace
}  // namespace ferrowind
