/*
 * Plays clips on a small node tree and reads the resulting pose at chosen times. Tracks are
 * offsets from the rest pose, and their key times are fractions of the clip length.
 */
#include "engine/animation/Animator.h"

#include "support/EngineTest.h"

namespace ferrowind {
namespace {

using AnimatorTest = EngineTest;

TEST_F(AnimatorTest, ATriggeredClipPlaysFromTheRestPoseAndHandsOver) {
    auto& animator = Make<Animator>(R"(<node><Animator>
          <clip name="Idle" length="2"><track node="arm" rotation="0 0, 1 360"/></clip>
          <clip name="Lift" trigger="Start" loop="false" next="Idle"><track node="arm" y="0 0, 1 4"/></clip>
        </Animator><node name="arm" at="0 1" rotation="10"/></node>)");
    const Node& arm = animator.GetNode().Child(0);
    RunFor(2.5f);
    // 2.5 seconds is 0.5 into the second round of a 2 second clip, a quarter of the way: 90
    // degrees plus the 10 at rest.
    EXPECT_NEAR(arm.Rotation(), 100, 0.01f);
    animator.SetTrigger("Start");
    RunFor(0.5f);
    // Lift has no rotation track, so the angle returns to rest instead of keeping what Idle left.
    EXPECT_EQ(arm.Rotation(), 10);
    EXPECT_NEAR(arm.Position().y, 3, 0.01f);
    // Now 1.1 seconds into Lift, past its end, so Idle has taken over and the height is back at 1.
    RunFor(0.6f);
    EXPECT_EQ(animator.CurrentClip(), "Idle");
    EXPECT_EQ(arm.Position().y, 1);
}

TEST_F(AnimatorTest, ASkinHidesWhatOnlyOtherSkinsShow) {
    auto& skeleton = Make<Skeleton>(R"(<node><Skeleton startSkin="2">
          <skin name="1" show="body hat"/><skin name="2" show="body"/>
        </Skeleton><node name="body"/><node name="hat"/></node>)");
    EXPECT_TRUE(skeleton.FindBone("body")->Active());
    // Skin 2 does not mention the hat; it is hidden because another skin lists it.
    EXPECT_FALSE(skeleton.FindBone("hat")->Active());
    skeleton.SetSkin("1");
    EXPECT_TRUE(skeleton.FindBone("hat")->Active());
}

}  // namespace
}  // namespace ferrowind
