/*
 * Checks colour unpacking, the visible height for different window shapes, text measuring and the
 * search for a node by name.
 */
#include "core/utils/ViewUtils.h"

#include "engine/render/Camera.h"
#include "engine/ui/Label.h"
#include "support/EngineTest.h"

namespace ferrowind {
namespace {

using ViewUtilsTest = EngineTest;

// Evaluated while compiling, so NewColor has to stay constexpr. Red is the highest byte and alpha
// the lowest.
static_assert(ViewUtils::NewColor(0xff003380) == glm::u8vec4(255, 0, 51, 128));

TEST_F(ViewUtilsTest, OnlyATallScreenShowsMore) {
    Screen::SetWindowSize({900, 1200});
    EXPECT_FLOAT_EQ(ViewUtils::ScreenHalfHeight(), 6.4f);
    Screen::SetWindowSize({900, 2000});
    // 8 × 900 / 2000 is a half width of 3.6. At 900 by 1200 that width would need only 4.8, so the
    // minimum of 6.4 applies.
    EXPECT_FLOAT_EQ(ViewUtils::ScreenHalfHeight(), 8);
}

TEST_F(ViewUtilsTest, TheOneLineWidthIgnoresBreaksButNotShrinking) {
    const auto widthOf = [](std::string_view text, std::string_view size) {
        Node& canvas = Make("<node><Canvas/></node>");
        auto& label = Make<Label>(fmt::format(R"(<node size="{}"><Label/></node>)", size), &canvas);
        label.SetText(text);
        return ViewUtils::GetOneLineTextWidth(label);
    };
    const float whole = widthOf("88888888", "0");
    // Makes sure the text is wider than the 100 unit box used below, or the shrinking check would
    // prove nothing.
    EXPECT_GT(whole, 100);
    EXPECT_FLOAT_EQ(widthOf("8888\n8888", "0"), whole);
    EXPECT_LE(widthOf("88888888", "100 60"), 100);
    EXPECT_EQ(widthOf("", "0"), 0);
}

TEST_F(ViewUtilsTest, TheSearchGoesDeepBeforeItGoesWide) {
    Node& top = Make(R"(<node name="top"><node name="a"><node name="x"/></node><node name="x"/></node>)");
    // The match nested in "a" wins over the direct child. The starting node itself is searched
    // too, and case matters.
    EXPECT_EQ(ViewUtils::FindInChildren(top, "x")->Path(), "top/a/x");
    EXPECT_EQ(ViewUtils::FindInChildren(top, "top"), &top);
    EXPECT_EQ(ViewUtils::FindInChildren(top, "X"), nullptr);
}

}  // namespace
}  // namespace ferrowind
