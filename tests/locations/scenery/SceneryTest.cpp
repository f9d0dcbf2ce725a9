/*
 * Builds scenery from short node descriptions, lets simulated seconds pass and checks position,
 * look, payment and messages. Time spans are mostly chosen just before and just after an expected
 * change, which pins down when it happens. Forced random values fix waits and payments, and the
 * rain's state goes through a preference that is set before the scene is made. Critters pay into
 * the wallet, while the effects are judged by their nodes alone or by pointer input.
 */
#include <gmock/gmock.h>

#include "engine/base/Random.h"
#include "engine/content/Preferences.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "locations/scenery/BezierAnimation.h"
#include "locations/scenery/Critters.h"
#include "locations/scenery/DoMoveYoyo.h"
#include "locations/scenery/Weather.h"
#include "locations/scenery/YoYoEffect.h"
#include "state/wallet/GameUtils.h"
#include "support/BusLog.h"
#include "support/GameTest.h"
#include "support/PointerTest.h"

namespace ferrowind {
namespace {

class CritterTest : public GameTest {
protected:
    // The location is set before the spawner is made, so the spawner finds it in place from its
    // first moment.
    static void Enter(LOCATION_TYPE location) {
        GameUtils::CurrentLocation = location;
        Make(R"(<node template="scenery/critters/spawner"/>)");
    }

    static std::size_t Critters() { return Scene::FindAll<ClickOnObjects>().size(); }
    static double Caesium() { return GameUtils::GetProduct(PRODUCT_TYPE::PRODUCT_D); }
};

TEST_F(CritterTest, EachKindOfTheLocationComesOnceAVisit) {
    constexpr std::pair<LOCATION_TYPE, std::size_t> kCases[] = {
        {LOCATION_TYPE::DESERT, 3}, {LOCATION_TYPE::JUNGLE, 2}, {LOCATION_TYPE::SWAMP, 0}};
    for (const auto& [location, kinds] : kCases) {
        // Critters and spawners of the earlier cases stay in the scene, hence the count relative
        // to this one. It also shows that an earlier spawner adds no second critter of a kind.
        const std::size_t before = Critters();
        Enter(location);
        // Nothing may come in the first 29.9 seconds, and all kinds must be there after 179.9.
        RunFor(29.9f);
        EXPECT_EQ(Critters(), before);
        RunFor(150);
        EXPECT_EQ(Critters(), before + kinds) << EnumName(location);
    }
}

TEST_F(CritterTest, PaysOnceInSilenceLeavesNothingBehindAndComesBack) {
    // The swamp has no kinds of its own, so the five critters counted at the end can be none but
    // those that came back.
    Enter(LOCATION_TYPE::SWAMP);
    const BusLog bus{MessengerKeys::PRODUCT_CHANGED, MessengerKeys::TASK_UPDATE};
    for (const std::string kind : {"snake", "camel", "tumbleweed", "ladybug", "butterfly"}) {
        const Ref<Node> critter = Instantiate(Template("scenery/critters/" + kind));
        const double before = Caesium();
        Step();
        // The highest draw pays 3. The second tap, a tenth of a second later, hits a critter that
        // has already paid and must add nothing.
        Random::Force({1, 1, 1});
        critter->GetInChildren<ClickOnObjects>()->ClickOnObject();
        RunFor(0.1f);
        critter->GetInChildren<ClickOnObjects>()->ClickOnObject();
        RunFor(0.15f);
        EXPECT_EQ(Caesium(), before + 3) << kind;
        EXPECT_FALSE(critter) << kind;
    }
    // The wallet grew five times, yet neither the product message nor the task message was sent.
    EXPECT_THAT(bus.Heard(), testing::IsEmpty());
    RunFor(180);
    EXPECT_EQ(Critters(), 5);
}

TEST_F(CritterTest, OneOfNoKindPaysAtEveryTapAndStays) {
    Enter(LOCATION_TYPE::SWAMP);
    const Node& stray =
        Make(R"(<node><node name="x"><ClickOnObjects _clickObjectType="NONE"/><BoxCollider size="1"/></node></node>)");
    const double before = Caesium();
    // The lowest draw pays 1 and the highest 3, so two taps on the same stray give 4. It neither
    // shrinks nor leaves particles.
    Random::Force({0, 1});
    for (int tap = 0; tap < 2; ++tap) stray.Find("x")->Require<ClickOnObjects>().ClickOnObject();
    RunFor(1);
    EXPECT_EQ(Caesium(), before + 4);
    EXPECT_EQ(stray.Find("x")->Scale().x, 1);
    EXPECT_EQ(Scene::FindAll<ParticleSystem>().size(), 0);
}

TEST_F(CritterTest, TheSmallButterfliesComeOneByOneAndAreNeverReplaced) {
    Node& flower = Make(R"(<node><ButterfliesSpawner butterfyPrefabs="scenery/jungle/butterfly" startDelay="1"
        delay="2" maxCont="2"/></node>)");
    RunFor(0.9f);
    EXPECT_EQ(flower.ChildCount(), 0);
    RunFor(0.2f);
    ASSERT_EQ(flower.ChildCount(), 1);
    flower.Child(0).Destroy();
    // The destroyed butterfly still counts towards maxCont. Ten seconds at a delay of 2 would
    // allow several more, but just the second one comes.
    RunFor(10);
    ASSERT_EQ(flower.ChildCount(), 1);
    const auto looks = flower.Child(0).Find("looks")->Children();
    // A butterfly carries several looks, of which exactly one may be switched on.
    EXPECT_EQ(std::ranges::count_if(looks, [](const Ref<Node>& look) { return look->Active(); }), 1);
}

// Watches one weather controller. The preference under kKey holds 1 during a storm and 0 in a dry
// spell, and a test sets it before Enter.
class RainTest : public EngineTest {
protected:
    static constexpr std::string_view kKey = "START_IN_DESERT_RAIN_";

    void Enter() {
        _weather = Make<CloudsController>(R"(<node template="scenery/weather/rain" sky="sky">
            <node name="sky"><SpriteRenderer/></node></node>)");
        Step(3);
    }

    Node& Part(std::string_view name) const { return *_weather->GetNode().Find(name); }
    Color Sky() const { return Part("sky").Require<SpriteRenderer>().GetColor(); }

    float SecondsUntilItTurns() {
        int frames = 0;
        // The state at the start is kept in was, and frames are counted until it flips. The limit
        // of 10,000 frames ends the wait if the weather does not turn.
        for (const bool was = _weather->IsRain(); _weather->IsRain() == was && frames < 10'000; ++frames) Step();
        return static_cast<float>(frames) * kFrame;
    }

    Ref<CloudsController> _weather;
};

TEST_F(RainTest, DrySpellsAndStormsTakeTurnsAndAreNoted) {
    // A stored value that is neither 0 nor 1 begins as a dry spell.
    Preferences::SetInt(kKey, 7);
    Enter();
    // The dry spell may last from 59.9 to 89.1 seconds.
    EXPECT_NEAR(SecondsUntilItTurns(), 74.5, 14.6);
    EXPECT_EQ(Preferences::GetInt(kKey), 1);
    RunFor(1);
    EXPECT_THAT(Part("water").Scale().x, testing::AllOf(testing::Gt(0), testing::Lt(1)));

    // The second that has just been run belongs to the storm and is added back. The storm may last
    // from 21.9 to 63.1 seconds.
    EXPECT_NEAR(1 + SecondsUntilItTurns(), 42.5, 20.6);
    EXPECT_EQ(Preferences::GetInt(kKey), 0);
    RunFor(2.1f);
    EXPECT_EQ(Sky(), Color{});
    EXPECT_FALSE(Part("water").Active());
    EXPECT_FALSE(Part("downpour").Require<ParticleSystem>().Emitting());
}

TEST_F(RainTest, AStormThatWasLeftIsShownAtOnce) {
    Preferences::SetInt(kKey, 1);
    Enter();
    // Enter runs just three frames, too few for a gradual change, so colour, water and downpour
    // must start in their full state.
    EXPECT_EQ(Sky(), Color::Hex(0xb0b6de));
    EXPECT_EQ(Part("water").Scale().x, 1);
    EXPECT_TRUE(Part("downpour").Require<ParticleSystem>().Emitting());
}

using SnowTest = EngineTest;

TEST_F(SnowTest, TheSnowStopsAndStartsAgainAfterHalfAMinuteToAMinute) {
    // The lowest and the highest draw make the waits 30 and 60 seconds. The checks fall at 29.9,
    // 32.1, 89.8 and 92.1 seconds: the snow is gone soon after 30 and back soon after 90.
    Random::Force({0, 1});
    const auto& snow =
        Make<SpriteRenderer>(R"(<node><SpriteRenderer sprite="winter/snow_sheet"/><SnowController/></node>)");
    const auto alphaAfter = [&](float seconds) {
        RunFor(seconds);
        return snow.GetColor().a;
    };
    EXPECT_EQ(alphaAfter(29.9f), 1);
    EXPECT_EQ(alphaAfter(2.2f), 0);
    EXPECT_EQ(alphaAfter(57.7f), 0);
    EXPECT_EQ(alphaAfter(2.3f), 1);
}

using EffectTest = PointerTest;

TEST_F(EffectTest, DisablingAYoYoEndsItsOwnMotionAndNoOther) {
    auto& bobbing = Make<YoYoEffect>(R"(<node><YoYoEffect _amplitude="1" _withScale="true" _maxScale="2"/></node>)");
    auto& waiting = Make<YoYoEffect>(R"(<node><YoYoEffect _amplitude="1" _delay="2"/></node>)");
    Node& bystander = Make("<node/>");
    Tweens::MoveX(bystander, 5, 2);
    RunFor(1);
    // After one second the first effect is moving, the second is still in its delay and the
    // bystander is on its way. Disabling must stop the motion, cancel the pending start and leave
    // the foreign tween alone.
    bobbing.SetEnabled(false);
    waiting.SetEnabled(false);
    const float height = bobbing.GetNode().Position().y;
    RunFor(3);
    EXPECT_GT(height, 0);
    // The height stays where the motion was cut off, while the scale goes back to 1.
    EXPECT_EQ(bobbing.GetNode().Position().y, height);
    EXPECT_EQ(bobbing.GetNode().Scale().x, 1);
    EXPECT_EQ(waiting.GetNode().Position().y, 0);
    EXPECT_EQ(bystander.Position().x, 5);
}

TEST_F(EffectTest, AClickCanEndAYoYo) {
    auto& effect = MakeUi<YoYoEffect>(R"(<node size="200"><Button/><YoYoEffect/></node>)");
    effect.DisableByClick();
    Tap({0, 0});
    EXPECT_FALSE(effect.Enabled());
}

TEST_F(EffectTest, ASwingResumesFromWhereItStoppedAndInDebugStepsOn) {
    auto& swing = Make<DoMoveYoyo>(R"(<node><DoMoveYoyo offset="2 0"/></node>)");
    const Node& stepper = Make(R"(<node><DoMoveYoyo offset="2 0" debug="true"/></node>)");
    RunFor(0.5f);
    swing.SetEnabled(false);
    RunFor(0.5f);
    swing.SetEnabled(true);
    RunFor(1);
    // Half a second brought the swing to about 1, which becomes its new starting point: one second
    // out to 3, another back to 1. The stepper does not turn round but adds 2 a second, so three
    // seconds take it to 6.
    EXPECT_NEAR(swing.GetNode().Position().x, 3, 0.1);
    RunFor(1);
    EXPECT_NEAR(swing.GetNode().Position().x, 1, 0.1);
    EXPECT_NEAR(stepper.Position().x, 6, 0.1);
}

TEST_F(EffectTest, APathGoesOnWhileDisabledButStopsFacing) {
    const Node& course = Make(R"(<node><node name="a"/><node name="b" at="4 0"/>
        <node name="rider"><BezierAnimation duration="4" rotate="true"><wayPoints>
          <to previousOutPoint="a" inPoint="b" point="b"/><to previousOutPoint="b" inPoint="a" point="a"/>
        </wayPoints></BezierAnimation></node></node>)");
    Node& rider = *course.Find("rider");
    RunFor(1);
    EXPECT_NEAR(rider.Rotation(), -90, 0.1);
    rider.Require<BezierAnimation>().SetEnabled(false);
    RunFor(2.5f);
    // Both legs together take 4 seconds. After 3.5 the rider is on its way back at x 1, but it
    // still has the angle of the outward leg.
    EXPECT_NEAR(rider.Position().x, 1, 0.1);
    EXPECT_NEAR(rider.Rotation(), -90, 0.1);
}

TEST_F(EffectTest, EveryPressIsAnnouncedOnceAlsoOnTheInterface) {
    Make(R"(<node template="scenery/finger"/>)");
    MakeUi(R"(<node size="200"><Button/></node>)");
    const BusLog bus{MessengerKeys::CLICK_ON_SCREEN};
    Tap({0, 0});
    Down({200, 300});
    Step(10);
    // One press hits a button and the other empty ground, and the second is not released. Two
    // messages therefore mean one for each press and none for a release.
    EXPECT_EQ(bus.Heard().size(), 2);
    EXPECT_LT(glm::distance(Scene::Find<ParticleSystem>()->ShapePosition(), Vec2{200, 300}), 1);
}

TEST_F(EffectTest, ThePlaneReturnsMirroredBehindTheSceneryAndThenInFrontAgain) {
    const Node& sky = Make(R"(<node><node name="one" at="6 4"/><node name="two" at="-6 5"/>
        <node name="plane"><SpriteRenderer/><ParticleSystem/>
          <PlaneFlight _endPositionOne="one" _endPositionTwo="two" _duration="10" _smoke="."/></node></node>)");
    const Node& plane = *sky.Find("plane");
    RunFor(10.1f);
    // Each check comes just after a turn. The heights lie 1.5 below the markers: 4 - 1.5 at the
    // first turn and 5 - 1.5 at the second.
    EXPECT_NEAR(plane.Position().y, 2.5, 0.05);
    EXPECT_EQ(plane.Turn(), 180);
    EXPECT_EQ(plane.Require<SpriteRenderer>().Order(), -30);
    RunFor(10);
    EXPECT_NEAR(plane.Position().y, 3.5, 0.05);
    EXPECT_EQ(plane.Turn(), 0);
    EXPECT_EQ(plane.Require<SpriteRenderer>().Order(), 47);
}

TEST_F(EffectTest, APlanetCirclesTheSatellitesThatItHasLapAfterLap) {
    const Node& planet = Make(R"(<node><PlanetEffect _light="glow" _sputnikThree="moon"/>
        <node name="glow"/><node name="moon"><SpriteRenderer/></node></node>)");
    const Node& moon = *planet.Find("moon");
    // Just one satellite is given, and the missing ones must do no harm. The checks fall at 3.5,
    // 10.5, 17.5 and 24.5 seconds, where the moon passes the same x with alternating order, so two
    // full laps are seen.
    for (const int order : {6, 8, 6, 8}) {
        RunFor(3.5f);
        EXPECT_EQ(moon.Require<SpriteRenderer>().Order(), order);
        EXPECT_NEAR(moon.Position().x, -0.5, 0.05);
        RunFor(3.5f);
    }
}

TEST_F(EffectTest, LeavesFallBlowAwayAndAreClearedForTheNextCycle) {
    const Node& tree = Make(R"(<node template="scenery/swamp/leaves"/>)");
    RunFor(16);
    // The reference turns false when its node is destroyed, which tells the old holder from the
    // new one of the same name.
    const Ref<Node> holder = tree.Find("liefsParrent");
    ASSERT_EQ(holder->ChildCount(), 5);
    EXPECT_NEAR(holder->Child(4).Position().x, tree.Find("ground")->Position().x, 0.4);
    RunFor(8.4f);
    EXPECT_FLOAT_EQ(holder->Child(4).Position().x, tree.Find("away")->Position().x);
    RunFor(1);
    EXPECT_FALSE(holder);
    EXPECT_TRUE(tree.Find("liefsParrent"));
}

}  // namespace
}  // namespace ferrowind
