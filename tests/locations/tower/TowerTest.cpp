/*
 * Checks the tower's build arithmetic on plain numbers, then plays the loaded tower scene in
 * simulated time. A scene test that needs a special start writes robot level, floor count or build
 * state before it calls Enter, so that the scene comes up from them. Purchases, broadcasts or
 * pointer input follow, and RunFor lets the time pass. Results are read from TowerUtils, from
 * scene nodes and from _ends, which counts the end-of-build signal.
 */
#include "core/Context.h"
#include "core/bus/Messenger.h"
#include "core/bus/Signals.h"
#include "engine/input/HitTest.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "locations/tower/BuildingDome.h"
#include "locations/tower/BuildingRobot.h"
#include "locations/tower/ButtonTower.h"
#include "locations/tower/Floor.h"
#include "locations/tower/FloorBuilderController.h"
#include "locations/tower/TowerDialogs.h"
#include "locations/tower/TowerRules.h"
#include "progression/shop/PremiumPurchaseUtils.h"
#include "state/tower/TowerUtils.h"
#include "support/GameTest.h"
#include "tutorials/progress/TutorialUtils.h"

namespace ferrowind {
namespace {

using enum TOWER_STATE_LAST_FLOOR;

TEST(TowerRulesTest, BuildTimesShowAllTheirHours) {
    EXPECT_EQ(TowerRules::FormatBuildTime(89.3), "0:01:29");
    // Days fold into the hours: 2 * 24 + 1 = 49 hours, and the rest of the 3661 seconds gives
    // 01:01.
    EXPECT_EQ(TowerRules::FormatBuildTime(2 * 86'400 + 3'661), "49:01:01");
}

TEST(TowerRulesTest, StrongerRobotsKeepTheShareThatIsDone) {
    // The 360 ticks already elapsed shrink by 28/36 to 280, so the start moves from 1000 to 1080
    // while the same share of the build stays done.
    EXPECT_EQ(TowerRules::RescaledStart(1'000, 1'360, 28, 36), 1'360 - 280);
}

TEST(TowerRulesTest, ASpeedUpInTheFirstSecondStillEndsTheBuild) {
    const Ticks now = 1'000 * kTicksPerSecond;
    // Strictly greater matters: the new start must lie more than 89.3 s back even though the build
    // began at this very tick.
    EXPECT_GT(SecondsBetween(TowerRules::FinishedStart(now, now, 89.3), now), 89.3);
}

class TowerSceneTest : public GameTest {
protected:
    // Subscribes before the scene loads, so a signal sent during the load or the two seconds after
    // it is counted too.
    void Enter() {
        Context::Instance->SignalBus.Subscribe<EndBuildingsFirstFloorSignal>(_listening.Token(), [this] { ++_ends; });
        Scene::Load("tower");
        RunFor(2);
    }

    static FloorBuilderController& Builder() { return *FloorBuilderController::InScene(); }
    static float CameraY() { return Camera::View().Centre().y; }

    // Gives each pointer event a frame of its own, so that a press and its release are not handled
    // in the same step.
    void Feed(void (*action)(Vec2), Vec2 pixel) {
        action(pixel);
        Step();
    }

    void Tap(Vec2 pixel) {
        Feed(Input::PointerDown, pixel);
        Feed(Input::PointerUp, pixel);
    }

    // Its token ties the subscription to the fixture; the handler captures this and writes _ends.
    LifetimeSource _listening;
    int _ends = 0;
};

TEST_F(TowerSceneTest, ABuildThatRunsOutOnScreenTellsTheTutorial) {
    // Four robots of level 50 take 5.8 s over the first floor, after 4 s of delivery.
    TowerUtils::UpgradeLevelRobots(50);
    Enter();
    Builder().StartPurchasedFloor();
    // The build is due 4 + 5.8 = 9.8 s after the start: 9.5 s falls just short of it and one more
    // second passes it.
    RunFor(9.5f);
    EXPECT_EQ(_ends, 0);
    RunFor(1);
    EXPECT_EQ(_ends, 1);
    EXPECT_EQ(TowerUtils::GetStateLastFloor(), WAITING_OPENING);
}

TEST_F(TowerSceneTest, AnUpgradeDuringTheDescentLeavesOneDomeAndOneRhythm) {
    TowerUtils::UpgradeLevelRobots(49);
    Enter();
    Builder().StartPurchasedFloor();
    RunFor(2);
    // Bought 2 s into the 4 s delivery, while the dome is still on its way. A second delivery or
    // build timer started by the upgrade would show up below as another dome or another end
    // signal.
    UpgradeRobotDialog::BuyUpgradeDrons();
    RunFor(12);
    EXPECT_EQ(Scene::FindAll<BuildingDome>().size(), 1u);
    EXPECT_EQ(_ends, 1);

    UpgradeRobotDialog::BuyUpgradeDrons();
    // The robots were at 50 after the first purchase, so this one must not take them further.
    EXPECT_EQ(TowerUtils::GetLevelRobots(), 50);
}

TEST_F(TowerSceneTest, AnUpgradeDuringTheDescentRaisesTheHookAndBringsBackTheRobotButton) {
    // From the fifth floor on the HUD offers robot upgrades, except while the crane is at work.
    TowerUtils::SetOpenFloorCount(5);
    Enter();
    const Node& robotButton = Scene::FindByTag("btnUpgradeDrone")->Child(0);
    const Node& hook = *Scene::Root().Find("hook");
    // The resting height is read before the crane moves; the hook has to come back to exactly this
    // value.
    const float raised = hook.LocalPosition().y;
    ASSERT_TRUE(robotButton.Active());

    Builder().StartPurchasedFloor();
    RunFor(2);
    ASSERT_FALSE(robotButton.Active());
    ASSERT_LT(hook.LocalPosition().y, raised);
    UpgradeRobotDialog::BuyUpgradeDrons();
    // No step runs between the purchase and this check, so the button has to return within the
    // call itself.
    EXPECT_TRUE(robotButton.Active());
    RunFor(3);
    EXPECT_FLOAT_EQ(hook.LocalPosition().y, raised);
    EXPECT_EQ(TowerUtils::GetStateLastFloor(), BULDING);
}

TEST_F(TowerSceneTest, GlassOpenedEarlyDoesNotFinishTheNextFloor) {
    // The last tile falls due within the second that the broken dome lingers.
    TowerUtils::UpgradeLevelRobots(50);
    TowerUtils::SetStateLastFloor(WAITING_OPENING);
    // Three seconds here and two in Enter make 5 s of the 5.8 s build, which leaves the last tile
    // due shortly after the taps.
    TowerUtils::SetStartBuild(Clock::UtcNow() - 3 * kTicksPerSecond);
    Enter();
    // The world point is converted again for every tap, so the taps stay on the glass even if the
    // camera moves in between.
    for (int tap = 0; tap < 4; ++tap) Tap(Camera::WorldToWindow({-2.5f, -0.68f}));
    ASSERT_EQ(TowerUtils::GetOpenFloorCount(), 2);
    RunFor(7);
    EXPECT_EQ(TowerUtils::GetStateLastFloor(), OPEN);
    for (const auto& robot : Builder().GetRobots()) EXPECT_TRUE(robot->IsHome());
}

TEST_F(TowerSceneTest, AWaitingFloorIsNotOfferedAgainWhenTheWalletChanges) {
    const auto isOffered = [] { return Builder().GetLastFloor().GetNode().Find("buy_money")->Active(); };
    Enter();
    ASSERT_TRUE(isOffered());
    ButtonTower::BuyFloor();
    // Brings the bought floor to WAITING_OPENING without running any time, as the next line makes
    // sure.
    Builder().UpdateTimeADS();
    ASSERT_EQ(TowerUtils::GetStateLastFloor(), WAITING_OPENING);

    Messenger::Broadcast(MessengerKeys::MONEY_CHANGED);
    EXPECT_FALSE(isOffered());
    ButtonTower::BuyFloor();
    EXPECT_EQ(TowerUtils::GetStateLastFloor(), WAITING_OPENING);
}

TEST_F(TowerSceneTest, TheStarterOfferOpensOnlyAboveTheThirdFloor) {
    Enter();
    // Three comes before four on purpose: a start time set at four floors would still be there
    // when three is checked, as nothing here clears it.
    for (const int floors : {3, 4}) {
        TowerUtils::SetOpenFloorCount(floors);
        Messenger::Broadcast(MessengerKeys::CHANGE_TIME_OFFER);
        EXPECT_EQ(PremiumPurchaseUtils::GetTimeStartVipPack() != 0, floors == 4);
    }
}

TEST_F(TowerSceneTest, AFlickGlidesOnAndALaterTapDoesNot) {
    // A player past the lessons, below the starter offer: nothing of the interface covers the view, which a press
    // on it would not drag.
    TutorialUtils::SetStepTutor(TutorStep::FinishTutor);
    TowerUtils::SetOpenFloorCount(3);
    Enter();
    // Guards the premise of the test: an interface node under this pixel would take the press, and
    // the camera would stay put for the wrong reason.
    ASSERT_EQ(HitTest::InterfaceAt(Camera::WindowToWorld({20, 600})), nullptr);
    const float start = CameraY();
    Feed(Input::PointerDown, {20, 600});
    Feed(Input::PointerMove, {20, 620});
    Feed(Input::PointerUp, {20, 620});
    RunFor(1);
    // The finger moved only 20 pixels and then let go; the glide has to bring the camera 2.6 units
    // up within the second.
    EXPECT_NEAR(CameraY(), start + 13 * 0.2f, 0.01f);

    // Pressing and releasing at one spot must not replay the speed of the earlier flick, so the
    // camera stays at the same height.
    Tap({20, 600});
    RunFor(1);
    EXPECT_NEAR(CameraY(), start + 13 * 0.2f, 0.01f);
}

}  // namespace
}  // namespace ferrowind
