/*
 * Sends presses, moves and releases to small scenes and checks who hears them and in which order.
 * The recorder components append a word for each callback to one string, so a single comparison
 * covers both the order and the absence of calls. Further tests ask HitTest, the touch state,
 * raycasts and trigger sensors directly. Pointer positions are in pixels, while nodes outside a
 * canvas are placed in world units, 100 pixels to the unit.
 */
#include "engine/input/BoxCollider.h"
#include "engine/input/HitTest.h"
#include "engine/input/PointerHandler.h"
#include "support/ExpectedErrors.h"
#include "support/PointerTest.h"

namespace ferrowind {
namespace {

// Adds a word and a space to heard for each press callback. A cancelled release is written as
// "cancel", so that a press taken away can be told from one that ended normally. The derived
// recorders write into the same string, which keeps hover and drag words in sequence with the
// press words.
class PressRecorder : public Component, public PointerHandler {
public:
    std::string heard;

private:
    void OnPointerDown(const PointerEvent&) override { heard += "down "; }
    void OnPointerUp(const PointerEvent& event) override { heard += event.cancelled ? "cancel " : "up "; }
    void OnPointerClick(const PointerEvent&) override { heard += "click "; }
};

class HoverRecorder final : public PressRecorder {
    void OnPointerEnter(const PointerEvent&) override { heard += "enter "; }
    void OnPointerExit(const PointerEvent&) override { heard += "exit "; }
};

class DragRecorder final : public PressRecorder {
    void OnBeginDrag(const PointerEvent&) override { heard += "begin "; }
    void OnDrag(const PointerEvent&) override { heard += "drag "; }
    void OnEndDrag(const PointerEvent&) override { heard += "end "; }
};

class InputTest : public PointerTest {
protected:
    // Takes pixels and divides them down to the world units HitTest expects. A miss gives
    // "nothing", so that it can stand in the table of cases like a name.
    static std::string NameAt(Vec2 point) {
        const Node* node = HitTest::At(point / kPixelsPerUnit);
        return node ? node->Name() : "nothing";
    }

    static std::string Names(const std::vector<Ref<BoxCollider>>& colliders) {
        std::string names;
        for (const BoxCollider* collider : colliders) names += collider->GetNode().Name() + " ";
        return names;
    }
};

TEST_F(InputTest, WhatIsOnTopTakesThePress) {
    Make(R"(<node name="ground"><BoxCollider size="7 12"/>
              <node name="critter" at="0 -3"><BoxCollider/></node>
              <node name="cloud" at="0 -5"><BoxCollider size="7 2" order="1"/></node>
              <node name="pebble" at="0 -5"><BoxCollider/></node>
              <node name="zone" at="2 -3"><BoxCollider takesPresses="false"/></node></node>)");
    MakeUi(R"(<node>
        <node name="raised" at="-200 0" size="50"><Canvas order="1"/><node name="popup" at="-200 0" size="50"><Blocker/></node></node>
        <node name="panel" size="600 100"><Blocker/><node name="child" size="50"><Blocker/></node></node>
        <node name="picture" size="700 1200"><Image/></node>
        <node name="padded" at="0 200" size="20"><Button padding="30"/></node>
        <node name="bar" at="200 200" size="50"><Slider displayOnly="true"/></node>
        <node name="flat" at="-200 200" size="50" scale="0"><Blocker/></node>
        <node at="0 400" size="100"><RectMask/><node name="masked" size="400"><Blocker/></node></node>
        <node at="0 550"><CanvasGroup blocksInput="false"/><node name="ghost" size="50"><Blocker/></node></node>
      </node>)");
    Step();

    // The picture covers nearly the whole canvas, yet "ground" is found through it, as a plain
    // Image takes no press. The button reaches 10 + 30 = 40 pixels from its centre, so 35 hits and
    // 45 does not. The mask ends at 50 and cuts the 400 wide blocker, so 40 hits and 60 does not.
    // The cloud wins over the later pebble by its order, and 630 lies beyond the ground's edge at
    // 600.
    const std::pair<Vec2, const char*> cases[] = {
        {{0, 0}, "child"},       {{100, 0}, "panel"},    {{-200, 0}, "popup"},    {{35, 200}, "padded"},
        {{45, 200}, "ground"},   {{200, 200}, "ground"}, {{-200, 200}, "ground"}, {{40, 400}, "masked"},
        {{60, 400}, "ground"},   {{0, 550}, "ground"},   {{0, -300}, "critter"},  {{0, -500}, "cloud"},
        {{200, -300}, "ground"}, {{0, 630}, "nothing"},
    };
    for (const auto& [point, name] : cases) EXPECT_EQ(NameAt(point), name) << point.x << ", " << point.y;
}

TEST_F(InputTest, AReleaseGoesToWhatTookThePressAndASlideOffClicksNothing) {
    auto& outer = MakeUi(R"(<node size="600"/>)").Add<PressRecorder>();
    auto& inner = Make(R"(<node size="100"/>)", &outer.GetNode()).Add<PressRecorder>();
    Tap({0, 0});
    // The inner node reaches 50 pixels from its centre, so the release at 200 is well outside. It
    // still hears "up", but no click, and the parent it slid onto hears nothing.
    Down({0, 0});
    Up({200, 0});
    EXPECT_EQ(inner.heard, "down up click down up ");
    EXPECT_EQ(outer.heard, "");
}

TEST_F(InputTest, OnlyAFingerThatIsDownEnters) {
    auto& target = Make("<node><BoxCollider/></node>").Add<HoverRecorder>();
    Move({0, 0});
    EXPECT_EQ(target.heard, "");
    // The press begins beside the target, so sliding on gives "enter" but no "down". The second
    // move stays inside and must not enter again; lifting the finger gives "exit".
    Down({200, 0});
    Move({0, 0});
    Move({10, 0});
    Up({10, 0});
    EXPECT_EQ(target.heard, "enter exit ");
}

TEST_F(InputTest, ADragFurtherUpTakesThePressAwayAndOutlivesThePressedNode) {
    auto& list = MakeUi(R"(<node size="600"/>)").Add<DragRecorder>();
    auto& row = Make(R"(<node size="400"/>)", &list.GetNode()).Add<PressRecorder>();
    Down({0, 0});
    // Five pixels are too few to start a drag; the 50 that follow are enough. The row then loses
    // its press to the list, which did not hear the "down" itself.
    Move({0, 5});
    EXPECT_EQ(list.heard, "");
    Move({0, 50});
    EXPECT_EQ(row.heard, "down cancel ");
    row.GetNode().Destroy();
    Step();
    Up({0, 60});
    // The first "begin drag" comes from the move to 50, the second "drag" from the release, which
    // lies 10 pixels further on. The row is gone by then, and the list still gets its "up" and
    // "end".
    EXPECT_EQ(list.heard, "begin drag drag up end ");
}

TEST_F(InputTest, APressedNodeThatIsHiddenOrDestroyedHearsNoMoreAndNorDoesItsParent) {
    auto& outer = MakeUi(R"(<node size="600"/>)").Add<PressRecorder>();
    auto& inner = Make(R"(<node size="100"/>)", &outer.GetNode()).Add<PressRecorder>();
    Down({0, 0});
    inner.GetNode().SetActive(false);
    // This release also ends the press on the hidden node, so that the second half starts afresh.
    Up({0, 0});
    EXPECT_EQ(inner.heard, "down ");

    inner.GetNode().SetActive(true);
    Down({0, 0});
    inner.GetNode().Destroy();
    Step();
    Up({0, 0});
    EXPECT_EQ(outer.heard, "");
}

TEST_F(InputTest, TheTouchStateFollowsTheFingerFrameByFrame) {
    // A reference, so the checks below read the state as it is after each step. Both delta and
    // position are in world units: a move of 200 pixels gives 2.
    const TouchState& touch = Input::Touch();
    Down({100, 0});
    EXPECT_TRUE(touch.began && touch.pressed && !touch.ended);
    Move({100, 200});
    EXPECT_FALSE(touch.began);
    EXPECT_NEAR(touch.delta.y, 2, 1e-4);
    EXPECT_NEAR(touch.position.x, 1, 1e-4);
    Up({100, 200});
    EXPECT_TRUE(touch.ended && !touch.pressed);
    EXPECT_EQ(touch.delta, Vec2(0, 0));
    // The end of a touch shows for one frame; without another frame it would still be set.
    Step();
    EXPECT_FALSE(touch.ended);
}

TEST_F(InputTest, AFailingListenerDoesNotLoseTheEventsBehindIt) {
    auto& target = MakeUi(R"(<node size="100"/>)").Add<PressRecorder>();
    // The exception is to be caught and logged once, and the press sent after it must still
    // arrive.
    Input::OnBack.Add(&target, [] { throw std::runtime_error("broken"); });
    const ExpectedErrors errors;
    Input::Back();
    Down({0, 0});
    EXPECT_EQ(errors.messages.size(), 1u);
    EXPECT_EQ(target.heard, "down ");
}

TEST_F(InputTest, RaysHitNearestFirstBeginningWithWhatTheyStartIn) {
    Make(R"(<node>
        <node name="far" at="0 -4" layer="7"><BoxCollider/></node>
        <node name="near" at="2 -2"><BoxCollider offset="-2 0"/></node>
        <node name="start"><BoxCollider/></node>
        <node name="behind" at="0 2"><BoxCollider/></node>
        <node name="beside" at="1 -2"><BoxCollider/></node>
        <node name="off" at="0 -1"><BoxCollider enabled="false"/></node>
      </node>)");
    // The default ray starts at the origin and points down, so "behind" is missed. The offset of
    // -2 brings the box of "near" back to x 0, while "beside" stays clear of the ray. The list is
    // sorted by distance and not by place in the file, where "far" comes first. A length of 3
    // reaches "near" at 2 but not "far" at 4.
    EXPECT_EQ(Names(BoxCollider::RaycastAll({})), "start near far ");
    EXPECT_EQ(Names(BoxCollider::RaycastAll({.length = 3})), "start near ");
    EXPECT_EQ(Names(BoxCollider::RaycastAll({}, 7)), "far ");
    EXPECT_EQ(BoxCollider::Raycast({.origin = {3, 0}}), nullptr);
}

TEST_F(InputTest, ASensorReportsEachContactWithATriggerOnce) {
    Make(R"(<node><BoxCollider trigger="true"/><node at="3 0"><BoxCollider/></node></node>)");
    auto& sensor = Make<TriggerSensor>(R"(<node at="3 0"><BoxCollider/><TriggerSensor/></node>)");
    std::string heard;
    sensor.OnEnter.Add(&sensor, [&](BoxCollider&) { heard += "enter "; });
    sensor.OnExit.Add(&sensor, [&](BoxCollider&) { heard += "exit "; });
    // At 3 the sensor lies on a collider that is no trigger, which must not be reported. It
    // touches the trigger at 0.9, is still inside at 0 and has left at -2. Each stop lasts several
    // frames, so a contact reported per frame would repeat "enter".
    for (const float x : {3.0f, 0.9f, 0.0f, -2.0f}) {
        sensor.GetNode().SetPosition({x, 0});
        RunFor(0.1f);
    }
    EXPECT_EQ(heard, "enter exit ");
}

}  // namespace
}  // namespace ferrowind
