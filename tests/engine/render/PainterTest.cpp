/*
 * Paints small scenes and compares the resulting quads with positions, texture coordinates, clips
 * and colours worked out by hand. Paint wraps the given XML in a node, takes a copy of the quads
 * and hides the node again, so that one test can paint several scenes in turn. PaintOnCanvas does
 * the same with a Canvas on the wrapping node. The last tests look at how the canvas fits the
 * window and at sprite names instead.
 */
#include "engine/render/Painter.h"

#include <gmock/gmock.h>

#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteRenderer.h"
#include "support/EngineTest.h"
#include "support/ExpectedErrors.h"

namespace ferrowind {
namespace {

using testing::ElementsAre;

// Adds the distances of the two corners from where they should be and allows 0.01 in total. The
// unit is that of the rectangle, so the tolerance is far finer for pixels than for texture
// coordinates.
MATCHER_P4(Spans, left, bottom, right, top, "") {
    *result_listener << fmt::format("{} {} {} {}", arg.min.x, arg.min.y, arg.max.x, arg.max.y);
    return glm::distance(arg.min, Vec2(left, bottom)) + glm::distance(arg.max, Vec2(right, top)) < 0.01f;
}

// Corners 0 and 2 lie opposite each other, bottom left and top right for an unflipped quad. A
// flipped one gives a rectangle whose min is greater than its max, which the pivot test relies on.
Rect PixelsOf(const Quad& quad) {
    return {quad.corners[0].position * 100.0f, quad.corners[2].position * 100.0f};
}

Rect UvOf(const Quad& quad) {
    return {quad.corners[0].uv, quad.corners[2].uv};
}

class PainterTest : public EngineTest {
protected:
    /// What these nodes draw by themselves.
    std::vector<Quad> Paint(std::string_view xml) {
        Node& root = Make(fmt::format("<node>{}</node>", xml));
        auto quads = _painter.Paint().quads;
        // Left active, this node would be painted again by the next call in the same test.
        root.SetActive(false);
        return quads;
    }

    std::vector<Quad> PaintOnCanvas(std::string_view xml) { return Paint(fmt::format("<Canvas/>{}", xml)); }

    Painter _painter;
};

TEST_F(PainterTest, SortsTheWorldByOrderAndThenCanvasesByTheirs) {
    // The red value of each sprite is its expected place. The group adds its 5 to what is in it:
    // -2 becomes 3 and 1 becomes 6. Red 2 therefore ties with red 3 and goes first because it
    // stands earlier in the file. The order of 10002 lifts a world sprite above both canvases.
    const auto quads = Paint(R"(
        <node><SpriteRenderer size="1" color="#080000" order="10002"/></node>
        <node><Canvas order="1"/><Image color="#070000"/></node>
        <node><Canvas/>
          <node><SpriteRenderer size="1" color="#050000" order="9"/></node>
          <node size="9"><Image color="#060000"/></node>
        </node>
        <node><SpriteRenderer size="1" color="#040000" order="1"/><SortingGroup order="5"/>
          <node><SpriteRenderer size="1" color="#020000" order="-2"/></node>
        </node>
        <node><SpriteRenderer size="1" color="#030000" order="3"/></node>
        <node><SpriteRenderer size="1" color="#010000"/></node>)");
    std::vector<int> reds;
    for (const Quad& quad : quads) reds.push_back(quad.corners[0].color.r);
    EXPECT_THAT(reds, ElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
}

TEST_F(PainterTest, LeavesOutWhatCannotBeSeen) {
    // The canvas ends at 360, and the first picture begins at 375. The masks reach 25 from their
    // centre while the nodes at 60 begin at 35. In the last case the picture covers both masks,
    // but these have no area in common.
    for (const char* xml : {
             R"(<node at="400 0" size="50"><Image/></node>)",
             R"(<node size="50" active="false"><Image/></node>)",
             R"(<node size="50"><Image enabled="false"/></node>)",
             R"(<node size="50"><Image color="#ffffff00"/></node>)",
             R"(<node size="50"><Image sprite="ui/progress_fill" fill="horizontal" fillAmount="0"/></node>)",
             R"(<node size="50"><RectMask/><node at="60 0" size="50"><Image/></node></node>)",
             R"(<node size="50"><RectMask/><node at="60 0" size="50"><RectMask/>
                  <node size="500"><Image/></node></node></node>)",
         }) {
        EXPECT_TRUE(PaintOnCanvas(xml).empty()) << xml;
    }
}

TEST_F(PainterTest, MasksAndFadesNestAndEndWithTheirNode) {
    const auto quads = PaintOnCanvas(R"(
        <node size="200"><RectMask/><CanvasGroup alpha="0.5"/>
          <node at="100 0" size="100"><Image/><RectMask/><CanvasGroup alpha="0.4"/></node>
        </node>
        <node size="10"><Image/></node>)");
    ASSERT_EQ(quads.size(), 2);
    // The outer mask ends at 100 pixels and the inner node spans 50 to 150, which leaves 50 to
    // 100. The fades multiply: 0.5 × 0.4 × 255 = 51. The sibling gets the whole canvas and full
    // alpha back.
    EXPECT_THAT(quads[0].clip, Spans(0.5, -0.5, 1, 0.5));
    EXPECT_EQ(quads[0].corners[0].color.a, 51);
    EXPECT_THAT(quads[1].clip, Spans(-3.6, -6.4, 3.6, 6.4));
    EXPECT_EQ(quads[1].corners[0].color.a, 255);
}

// The button is 96 × 84, with borders of 28 at the sides, 26 on top and 38 below.
TEST_F(PainterTest, SlicesKeepTheirBordersOrShrinkThemInProportion) {
    const auto roomy = PaintOnCanvas(R"(<node size="200 100" pivot="0 0"><Image sprite="ui/button_green"/></node>)");
    ASSERT_EQ(roomy.size(), 9);
    // Quad 4 is the middle of the nine: it runs from 28 to 200 - 28 = 172 and from 38 to 100 - 26
    // = 74.
    EXPECT_THAT(PixelsOf(roomy[4]), Spans(28, 38, 172, 74));
    EXPECT_THAT(UvOf(roomy[4]), Spans(28 / 96.0, 38 / 84.0, 68 / 96.0, 58 / 84.0));

    const auto low = PaintOnCanvas(R"(<node size="200 32" pivot="0 0"><Image sprite="ui/button_green"/></node>)");
    // The borders need 38 + 26 = 64 but have 32, so they are halved, those at the sides too: 28 ×
    // 38 becomes 14 × 19. The middle row has no height left, which leaves six quads.
    ASSERT_EQ(low.size(), 6);
    EXPECT_THAT(PixelsOf(low[0]), Spans(0, 0, 14, 19));
}

TEST_F(PainterTest, AStraightFillCutsAPlainSpriteAndKeepsTheEndOfASlicedOne) {
    const auto plain = PaintOnCanvas(
        R"(<node pivot="0 0"><Image sprite="icons/money" fill="vertical" fillOrigin="top" fillAmount="0.25"/></node>)");
    EXPECT_THAT(PixelsOf(plain.at(0)), Spans(0, 72, 96, 96));
    EXPECT_THAT(UvOf(plain.at(0)), Spans(0, 0.75, 1, 1));

    const auto sliced = PaintOnCanvas(
        R"(<node size="400 100" pivot="0 0"><Image sprite="ui/button_green" fill="horizontal" fillAmount="0.5"/></node>)");
    // Half of 400 puts the end at 200. The right border moves there whole, from 172 to 200, and
    // keeps its texture up to the edge; a plain cut would lose it.
    EXPECT_THAT(PixelsOf(sliced.at(8)), Spans(172, 74, 200, 100));
    EXPECT_EQ(UvOf(sliced.at(8)).max, Vec2(1, 1));
}

TEST_F(PainterTest, ARadialFillSweepsClockwiseFromTheTop) {
    const auto quads = PaintOnCanvas(R"(<node size="200"><Image fill="radial" fillAmount="0.375"/></node>)");
    // 0.375 of a turn is 135 degrees: a full quarter, then 45 degrees that end exactly in the
    // lower right corner.
    ASSERT_EQ(quads.size(), 2);
    EXPECT_THAT(PixelsOf(quads[0]), Spans(0, 0, 100, 100));
    EXPECT_THAT((Rect{quads[1].corners[1].position, quads[1].corners[3].position}), Spans(1, 0, 1, -1));
}

TEST_F(PainterTest, PlacesASpriteByItsPivotFlipAndAspect) {
    const char* const kPivoted = R"(<node><SpriteRenderer sprite="icons/money" pivot="10 20" flipX="true"/></node>)";
    // The 96 pixel sprite has its pivot 10 from the left and 20 from the top. Unflipped it would
    // span -10 to 86; the flip turns that into 10 to -86. Bounds puts the smaller value first
    // again.
    EXPECT_THAT(PixelsOf(Paint(kPivoted).at(0)), Spans(10, -76, -86, 20));
    EXPECT_THAT(PixelsOf(PaintOnCanvas(kPivoted).at(0)), Spans(10, -76, -86, 20));
    EXPECT_THAT(Make<SpriteRenderer>(kPivoted).Bounds(), Spans(-0.86, -0.76, 0.1, 0.2));

    const auto kept = PaintOnCanvas(R"(<node size="200 40"><Image sprite="icons/money" keepAspect="true"/></node>)");
    EXPECT_THAT(PixelsOf(kept.back()), Spans(-20, -20, 20, 20));
}

TEST_F(PainterTest, TilingCutsTheLastTile) {
    const auto quads = Paint(R"(<SpriteRenderer sprite="icons/money" size="2.4 0.96" tiled="true"/>)");
    // 240 pixels hold two and a half tiles of 96. The third starts at -120 + 192 = 72 and shows
    // half its texture.
    ASSERT_EQ(quads.size(), 3);
    EXPECT_THAT(PixelsOf(quads[2]), Spans(72, -48, 120, 48));
    EXPECT_THAT(UvOf(quads[2]), Spans(0, 0, 0.5, 1));
}

TEST_F(PainterTest, TheCanvasFollowsTheCameraAndTheWindow) {
    Node& camera = Make(R"(<node><Camera orthographicSize="5"/></node>)");
    const Node& canvas = Make("<node><Canvas/></node>");
    camera.SetPosition({10, 0});
    Screen::SetWindowSize({1000, 400});
    Step();
    // The view is at most 3:4, so a height of 400 gives a width of 300, centred in 1000. The
    // camera sees 10 units in height and 7.5 in width around x 10. Window y runs downwards, so its
    // 0 is the top, 5.
    EXPECT_THAT(Screen::Viewport(), Spans(350, 0, 650, 400));
    EXPECT_THAT(canvas.LocalRect(), Spans(-480, -640, 480, 640));
    EXPECT_THAT(canvas.WorldRect(), Spans(6.25, -5, 13.75, 5));
    EXPECT_EQ(Camera::WindowToWorld({350, 0}), Vec2(6.25, 5));

    Screen::SetWindowSize({360, 800});
    // A narrow window keeps the canvas 720 wide and makes it taller: 720 × 800 / 360 = 1600.
    EXPECT_THAT(canvas.LocalRect(), Spans(-360, -800, 360, 800));
}

TEST_F(PainterTest, RecolouringsCombineInOrderAndAnUnknownSpriteIsAnError) {
    EXPECT_TRUE(Sprite::Exists("machines/pump_body@gold"));
    EXPECT_TRUE(Sprite::Exists("machines/pump_body@jungle@gold"));
    ExpectedErrors errors;
    EXPECT_FALSE(Sprite("machines/pump_body@gold@jungle"));
    EXPECT_EQ(errors.messages.size(), 1);
}

}  // namespace
}  // namespace ferrowind
