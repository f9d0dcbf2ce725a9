/*
 * Runs tweens on a node and compares where it stands after a given time with values worked out by
 * hand. Slide makes a linear move in x, and Note appends a letter to _marks when its callback
 * runs, so the string shows which callbacks ran and in what order. A tween advances as Step or
 * RunFor moves the engine on. The ease functions are tested at the end without an engine.
 */
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Slider.h"
#include "support/EngineTest.h"

namespace ferrowind {
namespace {

class TweenTest : public EngineTest {
protected:
    float X() const { return _node.Position().x; }
    Tween Slide(float to, float duration) { return Tweens::MoveX(_node, to, duration).SetEase(Ease::Linear); }
    // The action holds on to this test, so it must not run after the test is gone.
    Action Note(char mark) {
        return [this, mark] { _marks += mark; };
    }

    Node& _node = Node::Create("moved");
    std::string _marks;
};

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndEasesOutByDefault) {
    Tweens::MoveX(_node, 12, 1).SetDelay(1).OnComplete(Note('c'));
    RunFor(0.5f);
    _node.SetPosition({8, 0});
    RunFor(1);
    // The move begins at 1 second from 8, where the node has been put meanwhile. Half a second in,
    // the default ease is at 0.75: 8 + 0.75 × 4 = 11.
    EXPECT_NEAR(X(), 11, 1e-4);
    RunFor(0.5f);
    EXPECT_EQ(X(), 12);
    EXPECT_EQ(_marks, "c");
}

TEST_F(TweenTest, OneKilledInTheMiddleOfAnUpdateNeverCompletes) {
    Tween later;
    Tween self;
    // Has no duration, so it completes in the first update, while the two below still wait for
    // their turn in it. The one it starts there has to wait for the next update, which is why 3
    // comes before 5.
    Slide(1, 0).OnComplete([&] {
        later.Kill();
        Slide(5, 0);
    });
    later = Slide(2, 0).OnComplete(Note('l'));
    // The value is written before OnUpdate is called, so X is 3 although the tween ends itself
    // there.
    self = Slide(3, 0).OnUpdate([&] { self.Kill(); }).OnComplete(Note('s'));
    Step();
    EXPECT_EQ(X(), 3);
    Step();
    EXPECT_EQ(X(), 5);
    EXPECT_EQ(_marks, "");
}

TEST_F(TweenTest, EndsWithItsTargetItsOwnerOrAKillByTarget) {
    LifetimeSource owner;
    Node& doomed = Node::Create("doomed");
    Node& spared = Node::Create("spared");
    Tweens::MoveX(doomed, 1, 0.5f).OnComplete(Note('d'));
    // The sequence belongs to nobody, so it outlives the node its member moves and still calls
    // back: "q" is heard, "d" is not.
    Sequence(kUnowned).Append(Tweens::MoveX(doomed, 1, 0.5f)).AppendCallback(Note('q'));
    Tweens::MoveX(spared, 1, 0.5f).SetOwner(owner.Token()).OnComplete(Note('o'));
    Tweens::MoveY(spared, 1, 0.6f).OnComplete(Note('s'));
    Slide(1, 0.5f).OnComplete(Note('k'));
    doomed.Destroy();
    owner.Cancel();
    Tweens::Kill(&_node);
    RunFor(1);
    EXPECT_EQ(_marks, "qs");

    Slide(1, 0.5f).OnComplete(Note('a'));
    // Unowned as well, so KillAll is what must stop it. The single step before moves the node by
    // about 0.03.
    Sequence(kUnowned).AppendInterval(0.5f).AppendCallback(Note('b'));
    Step();
    Tweens::KillAll();
    RunFor(1);
    EXPECT_EQ(_marks, "qs");
    EXPECT_LT(X(), 0.1f);
}

TEST_F(TweenTest, AnEaseOnASequenceBendsTheTimeOfTheWhole) {
    Sequence(&_node).Append(Slide(10, 1)).AppendCallback(Note('m')).Append(Slide(20, 1)).SetEase(Ease::InQuad);
    RunFor(1);
    // The whole takes 2 seconds. At 1 the ease gives 0.25 of that, 0.5 seconds in, so X is 5. At
    // 1.5 it gives 0.5625, or 1.125 seconds, which is past the callback and an eighth into the
    // second move.
    EXPECT_NEAR(X(), 5, 1e-3);
    EXPECT_EQ(_marks, "");
    RunFor(0.5f);
    EXPECT_EQ(_marks, "m");
    EXPECT_NEAR(X(), 11.25f, 1e-3);
}

TEST_F(TweenTest, MembersOfASequenceStartInTurnAndStopWritingWhenOver) {
    Sequence(&_node)
        .Append(Slide(10, 1))
        .AppendCallback(Note('1'))
        .AppendInterval(1)
        .Append(Slide(2, 1).SetRelative())
        .Join(Tweens::Scale(_node, 2, 2))
        .InsertCallback(0, Note('0'))
        .OnComplete(Note('c'));
    RunFor(1.5f);
    // The first move is over and the interval is running, so nothing may overwrite this. The
    // relative move starts here at 2 seconds and is halfway at 2.5: 20 + 1.
    _node.SetPosition({20, 0});
    RunFor(1);
    EXPECT_NEAR(X(), 21, 1e-4);
    EXPECT_EQ(_marks, "01");
    // The joined scaling starts with the last move but takes 2 seconds, so the sequence ends at 4
    // and not at 3.
    RunFor(1.5f);
    EXPECT_EQ(_node.Scale(), Vec2(2));
    EXPECT_EQ(_marks, "01c");
}

TEST_F(TweenTest, LoopsRestartOrSwingBack) {
    const Tween yoyo = Slide(4, 1).SetLoops(2, Loop::Yoyo);
    RunFor(1.25f);
    EXPECT_NEAR(X(), 3, 1e-4);
    yoyo.Complete();
    // The second loop runs backwards, so completing it leads back to the start.
    EXPECT_EQ(X(), 0);

    const Tween repeated = Sequence(&_node).Append(Slide(4, 1)).Append(Slide(8, 1)).AppendCallback(Note('e'));
    repeated.SetLoops(3);
    RunFor(2.5f);
    // Half a second into the second loop. The first move starts from 0 again, not from the 8 where
    // the first loop ended.
    EXPECT_NEAR(X(), 2, 1e-4);
    RunFor(4);
    EXPECT_EQ(_marks, "eee");

    Sequence(&_node).Append(Slide(10, 1)).Append(Slide(0, 1)).SetLoops(kForever, Loop::Yoyo);
    RunFor(3.5f);
    // The node starts at 8. After 3.5 seconds the second loop has come back to 0.5, halfway
    // between 8 and 10. Two seconds later a third loop is at 1.5, halfway from 10 to 0.
    EXPECT_NEAR(X(), 9, 1e-4);
    RunFor(2);
    EXPECT_NEAR(X(), 5, 1e-4);
}

TEST_F(TweenTest, PathsPassTheirPointsAndSwingsComeHome) {
    Tweens::Path(_node, {{1, 1}, {2, 0}}, 1, PathShape::CatmullRom).SetEase(Ease::Linear);
    RunFor(0.5f);
    EXPECT_NEAR(glm::distance(_node.Position(), {1, 1}), 0, 1e-3);
    RunFor(0.5f);
    Tweens::Path(_node, {{4, 0}, {2, 4}, {4, 4}}, 1, PathShape::CubicBezier).SetEase(Ease::Linear);
    RunFor(0.5f);
    // The first point is the end, the other two are the controls. From 2, 0 the middle of the
    // curve is (2 + 3 × 2 + 3 × 4 + 4) / 8 = 3 in x and (3 × 4 + 3 × 4) / 8 = 3 in y.
    EXPECT_NEAR(glm::distance(_node.Position(), {3, 3}), 0, 1e-3);
    RunFor(0.5f);
    Tweens::ShakePosition(_node, {1, 1}, 0.5f);
    Tweens::PunchScale(_node, {1, 1}, 0.5f);
    RunFor(0.1f);
    EXPECT_NEAR(_node.Scale().x, 2, 1e-3);
    RunFor(1);
    EXPECT_EQ(_node.Position(), Vec2(4, 0));
    EXPECT_EQ(_node.Scale(), Vec2(1));
}

TEST_F(TweenTest, ColoursFadesFillsAndSlidersGoFromWhereTheyAre) {
    auto& tinted = Make<Image>(R"(<node><Image color="#ff0000"/></node>)");
    auto& filled = Make<Image>(R"(<node><Image fill="radial" fillAmount="0.2"/><CanvasGroup alpha="0.8"/></node>)");
    auto& slider = Make<Slider>(R"(<node size="100 10"><Slider max="10" value="2"/></node>)");
    std::vector<float> heard;
    slider.OnValueChanged.Add(&slider, [&](float value) { heard.push_back(value); });
    Tweens::Tint(tinted, Color{0, 0, 1, 0.5f}, 1).SetEase(Ease::Linear);
    Tweens::Fill(filled, 1, 1).SetEase(Ease::Linear);
    Tweens::Fade(filled.Require<CanvasGroup>(), 0, 1).SetEase(Ease::Linear);
    Tweens::Value(slider, 4, 1).SetEase(Ease::Linear);
    RunFor(0.5f);
    EXPECT_NEAR(tinted.GetColor().r, 0.5f, 1e-3);
    EXPECT_NEAR(tinted.GetColor().b, 0.5f, 1e-3);
    EXPECT_NEAR(tinted.GetColor().a, 0.75f, 1e-3);
    EXPECT_NEAR(filled.FillAmount(), 0.6f, 1e-3);
    EXPECT_NEAR(filled.Require<CanvasGroup>().alpha, 0.4f, 1e-3);
    EXPECT_NEAR(slider.Value(), 3, 1e-3);
    RunFor(0.5f);
    EXPECT_EQ(filled.FillAmount(), 1);
    // One call for each of the 60 frames in the second, the last with the exact end value.
    EXPECT_EQ(heard.size(), 60u);
    EXPECT_EQ(heard.back(), 4);
}

TEST(Ease, NoEaseJumps) {
    for (const Ease ease : EnumValues<Ease>()) {
        for (float t = 0; t < 1; t += 0.001f) {
            // A thousandth of the time may change the value by 0.05 at most, which leaves room for
            // steep eases but not for a jump.
            ASSERT_NEAR(Evaluate(ease, t), Evaluate(ease, t + 0.001f), 0.05f) << EnumName(ease) << " at " << t;
        }
    }
    EXPECT_FLOAT_EQ(Evaluate(Ease::InCubic, 0.5f), 0.125f);
    EXPECT_FLOAT_EQ(Evaluate(Ease::InOutQuad, 0.75f), 0.875f);
    EXPECT_FLOAT_EQ(Evaluate(Ease::Flash, 0.5f), 1);
    EXPECT_FLOAT_EQ(Evaluate(Ease::Flash, 0.75f), 0.5f);
}

}  // namespace
}  // namespace ferrowind
