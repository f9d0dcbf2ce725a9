/*
 * Sends reward icons to a target node and checks where they end, how often arrival is reported and
 * when the counter rolls. Fly starts a flight to the node tagged "goal" and counts its arrivals,
 * while the icons themselves are read as children of the dialog pool. Icons that have landed stay
 * there, inactive, until a later flight removes them, and several tests depend on this.
 */
#include "ui/flights/AnimationSource.h"

#include "engine/ui/Label.h"
#include "state/wallet/GameUtils.h"
#include "support/HubTest.h"
#include "ui/flights/FlyReward.h"

namespace ferrowind {
namespace {

class AnimationSourceTest : public HubTest {
protected:
    // Overwrites the object name and the completion handler of the given flight, so tests set only
    // the other fields.
    void Fly(Flight flight) {
        flight.objectName = REWARD_TYPE::MONEY;
        flight.onComplete = [this] { ++_arrivals; };
        Context::AnimationSource->AnimateObject("goal", flight);
    }

    // Makes the node a sibling of the dialog pool, so that both lie on the same canvas.
    Node& MakeOnCanvas(std::string_view xml) { return Make(xml, DialogPool().Parent()); }

    // The canvas position 200, 500 is 2, 5 in world units, which is where the icons are expected
    // to land.
    Node& _goal = MakeOnCanvas(R"(<node><node tag="goal" at="200 500" size="100 50"/></node>)").Child(0);
    int _arrivals = 0;
};

TEST_F(AnimationSourceTest, EveryPathEndsOnTheTargetAndReportsItsArrival) {
    for (const auto& [name, value] : EnumTable::Of<AnimationType>().Entries()) {
        for (const bool flyOut : {false, true}) {
            SCOPED_TRACE(std::string(name) + (flyOut ? ", flying out" : ""));
            const auto type = static_cast<AnimationType>(value);
            _arrivals = 0;
            Fly({.animType = type, .startPos = {-1, -2}, .amount = 7, .flyOutOfDialog = flyOut});
            Step();
            // Taken while the icons are in flight and read again after landing, which works
            // because they are only removed by the next flight.
            const auto icons = DialogPool().Children();
            EXPECT_EQ(_arrivals, 0);
            RunFor(5);

            // FlyInTurns reports each of its 7 icons, the other types report once for the whole
            // flight.
            EXPECT_EQ(_arrivals, type == AnimationType::FlyInTurns ? 7 : 1);
            ASSERT_EQ(icons.size(), 7u);
            for (const auto& icon : icons) EXPECT_LT(glm::distance(icon->Position(), Vec2(2, 5)), 0.01f);
        }
    }
}

TEST_F(AnimationSourceTest, AtMostFortyIconsFlySizedAfterTheTarget) {
    Fly({.amount = 0});
    Fly({.amount = 100, .resizer = 2});
    ASSERT_EQ(DialogPool().ChildCount(), 40);
    // The target measures 100 by 50 and the resizer doubles it. The scale is separate and starts
    // at 0.
    EXPECT_EQ(DialogPool().Child(0).Size(), Vec2(200, 100));
    EXPECT_EQ(DialogPool().Child(0).Scale(), Vec2(0));
    RunFor(2);
    EXPECT_EQ(_arrivals, 1);
}

TEST_F(AnimationSourceTest, ANewFlightDestroysOnlyTheIconsThatHaveLanded) {
    Fly({});
    const Ref<Node> first = DialogPool().Child(0);
    // The first flight is still under way when the second starts, so its icons must be spared and
    // both arrivals counted.
    RunFor(0.3f);
    Fly({});
    RunFor(2);
    EXPECT_EQ(_arrivals, 2);
    EXPECT_FALSE(first->Active());

    Fly({});
    Step();
    EXPECT_FALSE(first);
}

TEST_F(AnimationSourceTest, ClosingTheDialogBringsTheArrivalForward) {
    auto& dialog = Make<Dialog>("<node><Dialog/></node>", &DialogPool());
    dialog.Show(DialogPool());
    Fly({.amount = 3, .dialogParent = &dialog});
    RunFor(0.2f);
    dialog.Hide();
    // The arrival is reported within Hide, without waiting for a frame, and must not be repeated
    // when the flight time has passed.
    EXPECT_EQ(_arrivals, 1);
    RunFor(3);
    EXPECT_EQ(_arrivals, 1);
}

TEST_F(AnimationSourceTest, ALostOrMissingTargetNeverLosesTheArrival) {
    Fly({.time = 1, .amount = 3});
    // The reference is dead from here on and must not be used again in this test.
    _goal.Destroy();
    RunFor(3);
    EXPECT_EQ(_arrivals, 1);

    Fly({.amount = 3});
    // With no target to fly to, the arrival is reported at once, before any frame has run.
    EXPECT_EQ(_arrivals, 2);
}

TEST_F(AnimationSourceTest, ARewardRollsItsCounterOnlyWhenItLands) {
    MakeOnCanvas(R"(<node template="hud/diamond_counter"/>)");
    Step();
    const auto& label = *Scene::FindByTag<Label>("diamondCounter");
    const std::int64_t before = GameUtils::GetDiamond();

    // The balance rises before the icons start, so the label has to hold the old amount until they
    // land.
    GameUtils::AppendDiamond(50, false);
    FlyReward({.objectName = REWARD_TYPE::DIAMOND, .amount = 5}, {.credited = 50});
    RunFor(0.9f);
    EXPECT_EQ(label.Text(), std::to_string(before));
    RunFor(1);
    EXPECT_EQ(label.Text(), std::to_string(before + 50));
}

TEST_F(AnimationSourceTest, ARewardWithNoStartBurstsInViewOfARaisedCamera) {
    Make(R"(<node at="0 20"><Camera/></node>)");
    Step();
    FlyReward({.objectName = REWARD_TYPE::MONEY}, {.target = "goal"});
    // With no start position the icons appear around the camera, which stands at height 20, and
    // not around the world's origin.
    EXPECT_NEAR(DialogPool().Child(0).Position().y, 20, 0.01f);
}

TEST_F(AnimationSourceTest, PopsAndPulsesEndAtRest) {
    _goal.SetScale(2);
    AnimationSource::AnimateMapButton(_goal, [this] { ++_arrivals; });
    RunFor(0.1f);
    // At its peak the pop reaches 1.3 times the resting scale: 2 * 1.3 = 2.6.
    EXPECT_NEAR(_goal.Scale().x, 2.6f, 0.05f);
    RunFor(0.4f);
    EXPECT_EQ(_arrivals, 1);

    AnimationSource::CommonPulseAnimation(&_goal, 10, -1);
    RunFor(1.55f);
    EXPECT_EQ(_goal.Scale(), Vec2(2));
    RunFor(0.75f);
    // The pulse finishes at scale 1, not at the 2 it started from.
    EXPECT_EQ(_goal.Scale(), Vec2(1));
}

}  // namespace
}  // namespace ferrowind
