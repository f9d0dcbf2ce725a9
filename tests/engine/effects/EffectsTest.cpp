/*
 * Plays small effects scenes frame by frame and compares particle counts, painted quads and node
 * positions with values worked out by hand. Make builds the nodes from XML, Step and RunFor let
 * time pass, and Quads() then paints the scene as it stands at that moment. The noise test uses no
 * engine.
 */
#include "engine/base/Random.h"
#include "engine/effects/Debris.h"
#include "engine/effects/Noise.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/TrailRenderer.h"
#include "engine/render/Painter.h"
#include "support/EngineTest.h"

namespace ferrowind {
namespace {

class EffectsTest : public EngineTest {
protected:
    const std::vector<Quad>& Quads() { return _painter.Paint().quads; }

    Painter _painter;
};

TEST_F(EffectsTest, ALoopKeepsItsRateAndItsParticlesOutliveAStop) {
    // A rate of 10 with a life of 2 settles at 20 particles, and prewarm has them there after one
    // frame. A second after Stop the younger half is left; at 2.1 seconds the last has died.
    auto& steam =
        Make<ParticleSystem>(R"(<node><ParticleSystem loop="true" prewarm="true" rate="10" life="2"/></node>)");
    Step();
    EXPECT_NEAR(steam.ParticleCount(), 20, 1);
    RunFor(5);
    EXPECT_NEAR(steam.ParticleCount(), 20, 1);

    steam.Stop();
    RunFor(1);
    EXPECT_NEAR(steam.ParticleCount(), 10, 1);
    RunFor(1.1f);
    EXPECT_FALSE(steam.Playing());
}

TEST_F(EffectsTest, AnEffectIsDestroyedOnlyAfterItHasPlayedAndAllItsSystemsAreDone) {
    const Ref effect = &Make<ParticleSystem>(R"(
        <node>
          <ParticleSystem burst="3" life="0.2" autoplay="false" destroyWhenDone="true"/>
          <node><ParticleSystem burst="5" delay="0.5" life="0.5" autoplay="false"/></node>
        </node>)");
    // Two idle seconds before Play must not count as done. Once played, the 3 quads die at 0.2 and
    // the child's 5 live from 0.5 to 1.0, so the node is gone by 1.1.
    RunFor(2);
    effect->Play();
    Step();
    EXPECT_EQ(Quads().size(), 3u);
    RunFor(0.8f);
    EXPECT_EQ(Quads().size(), 5u);
    RunFor(0.3f);
    EXPECT_FALSE(effect);
}

TEST_F(EffectsTest, OnlyLocalParticlesFollowTheirNode) {
    Node& node = Make(R"(
        <node>
          <node><ParticleSystem burst="1" size="100"/></node>
          <node><ParticleSystem burst="1" size="100" space="world"/></node>
        </node>)");
    node.SetPosition({1, 0});
    Step();
    node.SetPosition({2, 0});
    ASSERT_EQ(Quads().size(), 2u);
    // Both particles are born with the node at 1. Half a unit to the left of their centres lies 2
    // - 0.5 for the local one and 1 - 0.5 for the other.
    EXPECT_FLOAT_EQ(Quads()[0].corners[0].position.x, 1.5f);
    EXPECT_FLOAT_EQ(Quads()[1].corners[0].position.x, 0.5f);
}

TEST_F(EffectsTest, ParticlesLeaveTheGamesRollsAlone) {
    // A particle that drew from Random would use up this forced roll before Range gets it.
    Random::Force({1});
    Make(R"(<node><ParticleSystem burst="9"/></node>)");
    Step();
    EXPECT_EQ(Random::Range(0, 1000), 999);
}

TEST_F(EffectsTest, ATrailSkipsWhatItsNodeDidUnseenAndThenFades) {
    auto& trail = Make<TrailRenderer>(R"(<node><TrailRenderer time="0.5"/></node>)");
    for (const float x : {0.0f, 0.5f, 1.0f, 1.5f, 2.0f}) {
        trail.SetEmitting(x != 1);
        trail.GetNode().SetPosition({x, 0});
        Step();
    }
    ASSERT_EQ(Quads().size(), 4u) << "two strokes, each with a head";
    EXPECT_EQ(Quads()[2].corners[0].position.x, 1.5f);
    RunFor(0.6f);
    EXPECT_TRUE(Quads().empty());
}

TEST_F(EffectsTest, DebrisFliesOnAParabola) {
    auto& half = Make<Debris>("<node><Debris/></node>");
    half.AddForce({-100, 0});
    half.AddTorque(50);
    Step(60);
    // Sixty steps are one second. Adding gravity once a step without correcting the position would
    // miss by 9.81 / 120, about 0.08, and fail the tolerance.
    EXPECT_NEAR(half.GetNode().Position().x, -2, 0.01f);
    EXPECT_NEAR(half.GetNode().Position().y, -9.81f / 2, 0.01f);
    EXPECT_NEAR(half.GetNode().Rotation(), 57.3f, 0.1f);
}

TEST(NoiseTest, WandersSmoothlyAlongAWholeCoordinate) {
    float lowest = 1;
    float highest = 0;
    for (float x = 0; x < 30; x += 0.01f) {
        const float value = PerlinNoise(x, 1);
        ASSERT_NEAR(value, PerlinNoise(x + 0.01f, 1), 0.02f);
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
    }
    EXPECT_GT(highest - lowest, 0.4f);
}

}  // namespace
}  // namespace ferrowind
