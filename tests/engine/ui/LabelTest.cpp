/*
 * Checks a label's text sources, colour, drawn quads and measured size. Text is read straight from
 * the label, while drawing is checked by running a frame and painting it into a list of quads
 * whose order is the drawing order.
 */
#include "engine/ui/Label.h"

#include "engine/render/Painter.h"
#include "support/EngineTest.h"

namespace ferrowind {
namespace {

class LabelTest : public EngineTest {
protected:
    // Runs a frame before painting, so that changes just made to a label are in the quads.
    const std::vector<Quad>& Quads() {
        Step();
        return _painter.Paint().quads;
    }

    Painter _painter;
};

TEST_F(LabelTest, TermsAndBoundTextsFollowTheLanguageUntilATextReplacesThem) {
    // The node is inactive, yet its term must still resolve and follow the language.
    Label& term = Make<Label>(R"(<node active="false"><Label term="LANGUAGE_ENGLISH_NAME"/></node>)");
    Label& replaced = Make<Label>(R"(<node><Label term="LANGUAGE_ENGLISH_NAME"/></node>)");
    Label& bound = Make<Label>("<node><Label/></node>");
    replaced.SetText("42");
    // The tag belongs to the text but not to PlainText(), which gives only "ru".
    bound.Bind([] { return "<b>" + Localization::Language(); });
    EXPECT_EQ(term.Text(), "English");
    EXPECT_EQ(term.CharacterCount(), 7);

    Localization::SetLanguage("ru");
    EXPECT_EQ(term.Text(), "Russian");
    EXPECT_EQ(replaced.Text(), "42");
    EXPECT_EQ(bound.PlainText(), "ru");
}

TEST_F(LabelTest, AStyleGivesTheColourOnlyWhenNoneIsWritten) {
    EXPECT_EQ(Make<Label>(R"(<node><Label style="body"/></node>)").GetColor(), Label::kInk);
    // White equals the default Color{}, so a written white must beat the style even though its
    // value looks like an unset one.
    EXPECT_EQ(Make<Label>(R"(<node><Label color="white" style="body"/></node>)").GetColor(), Color{});
}

TEST_F(LabelTest, AllOutlinesGoUnderAllFacesAndTypingShowsAPrefix) {
    Label& label = Make<Label>(R"(<node><Label text="a bc"/></node>)");
    const std::vector<Quad> whole = Quads();
    // The space draws nothing, so three letters give six quads: outlines at 0 to 2, faces at 3 to
    // 5.
    ASSERT_EQ(whole.size(), 6u);
    for (std::size_t index = 0; index < whole.size(); ++index) EXPECT_EQ(whole[index].outlineWidth > 0, index < 3);

    label.SetVisibleCharacters(3);
    ASSERT_EQ(Quads().size(), 4u);
    // Three characters are "a b", two letters and four quads. The last is the face of b, index 4
    // of the whole, and it keeps its place because hidden letters still count in the layout.
    EXPECT_EQ(Quads().back().corners[0].position, whole[4].corners[0].position);
}

TEST_F(LabelTest, ALabelMeasuresInItsNodesLengthsAndFitsThatSizeUnshrunk) {
    Label& inWorld = Make<Label>(R"(<node><Label text="Drill rig"/></node>)");
    Label& onCanvas = Make<Label>(R"(<node><Label text="Drill rig"/></node>)", &Make("<node><Canvas/></node>"));
    EXPECT_FLOAT_EQ(inWorld.PreferredSize().x * 100, onCanvas.PreferredSize().x);

    for (Label* label : {&inWorld, &onCanvas}) {
        // A box of exactly the preferred size must not shrink the text through rounding; the
        // longer text must then shrink to fit the same box.
        label->GetNode().SetSize(label->PreferredSize());
        EXPECT_EQ(label->Layout().scale, 1);
        label->SetText("Drill rig of the deep");
        EXPECT_LT(label->Layout().scale, 0.6f);
    }
}

}  // namespace
}  // namespace ferrowind
