/*
 * Drags, flicks, wheels and scrolls by code a list of twenty buttons, 2000 high in a view of 500,
 * so the offset runs from 0 at the top to 1500 at the end. The normalized position runs the other
 * way, from 1 at the top to 0 at the end. The tests cover how the list takes drags from the
 * buttons and from a nested list, and how it comes to rest.
 */
#include "engine/ui/ScrollView.h"

#include "engine/ui/Button.h"
#include "support/PointerTest.h"

namespace ferrowind {
namespace {

/// Twenty buttons of 100 in a view of 500.
class ScrollViewTest : public PointerTest {
protected:
    float Scrolled() const { return _list.Content().AnchoredPosition().y; }

    ScrollView& _list = MakeUi<ScrollView>(R"(<node size="400 500"><RectMask/><ScrollView content="content"/>
        <node name="content" anchor="top wide" pivot="top"><Column fit="true"/>
          <repeat count="20"><node size="400 100"><Button/></node></repeat>
        </node></node>)");
};

TEST_F(ScrollViewTest, AFlickOverAButtonGlidesOnAndClicksNothing) {
    Button::OnAnyClick.Add(&_list, [](Button&) { ADD_FAILURE(); });
    Step();
    Down({0, 0});
    // The press starts on a button, but the drag turns it into a scroll, so the release must not
    // click.
    for (const float y : {20.0f, 40.0f, 60.0f}) Move({0, y});
    EXPECT_NEAR(Scrolled(), 60, 0.01);
    Up({0, 60});
    RunFor(3);
    const float rest = Scrolled();
    EXPECT_GT(rest, 150);

    // Added only after the glide has ended: a list at rest must neither report nor creep.
    _list.OnValueChanged.Add(&_list, [](float) { ADD_FAILURE(); });
    RunFor(1);
    EXPECT_EQ(Scrolled(), rest);
}

TEST_F(ScrollViewTest, AnEndResistsAndSpringsBack) {
    Step();
    Down({0, 200});
    // Pulls 300 down from the top, where nothing is left to scroll. The content follows, but by
    // less than 200.
    Move({0, -100});
    EXPECT_LT(Scrolled(), -50);
    EXPECT_GT(Scrolled(), -200);
    Up({0, -100});
    RunFor(1);
    EXPECT_NEAR(_list.NormalizedPosition(), 1, 1e-5);
}

TEST_F(ScrollViewTest, TheWheelAndCodeMoveItWithinItsEnds) {
    _list.ScrollTo(_list.Content().Child(10));
    // Child 10 has its centre 1050 down, so an offset of 1050 - 250 = 800 centres it. Child 0
    // would need -200 and is held at 0.
    EXPECT_NEAR(CentreOf(_list.Content().Child(10)).y, 0, 0.01);
    _list.ScrollTo(_list.Content().Child(0));
    EXPECT_NEAR(Scrolled(), 0, 0.01);

    float reported = -1;
    _list.OnValueChanged.Add(&_list, [&](float position) { reported = position; });
    Input::Wheel(Pixel({0, 0}), -100);
    Step();
    EXPECT_NEAR(Scrolled(), 1500, 0.01);
    EXPECT_NEAR(reported, 0, 1e-5);
}

TEST_F(ScrollViewTest, ASidewaysListInsideLeavesUprightDragsToIt) {
    auto& strip = Make<ScrollView>(R"(<node template="widgets/scroll_list" horizontal="true" size="400 200">
                                        <node size="2000 100"/></node>)",
                                   &_list.Content());
    strip.GetNode().SetSiblingIndex(0);
    Step();
    Down({0, 150});
    // Mostly sideways, 100 against 10, so the strip takes the drag and the outer list stays at 0.
    // The next drag, 10 against 50, goes to the outer list instead.
    Up({-100, 160});
    EXPECT_GT(strip.NormalizedPosition(), 0);
    EXPECT_EQ(Scrolled(), 0);
    Down({0, 150});
    Move({10, 200});
    EXPECT_NEAR(Scrolled(), 50, 0.01);
}

}  // namespace
}  // namespace ferrowind
