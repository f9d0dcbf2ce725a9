/*
 * Plays pointer and keyboard input against buttons, tabs, a slider, a dropdown and an input field,
 * then checks the events and visible state that result. The tests build nodes from markup, add
 * listeners that count, record or fail, and press at points measured from the centre of the
 * canvas. A failing listener stands for a click that must not reach its button.
 */
#include "engine/render/Image.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "support/PointerTest.h"

namespace ferrowind {
namespace {

using ControlsTest = PointerTest;

TEST_F(ControlsTest, AButtonSquashesBesideATweenAndStillClicksAtItsEdge) {
    auto& button = MakeUi<Button>(R"(<node template="widgets/button" size="200 100"/>)");
    Node& node = button.GetNode();
    int clicks = 0;
    button.OnClick.Add(&button, [&] { ++clicks; });
    // The button reaches from -100 to 100, so 99 is just inside. Squashed below 1.9 of its 2 world
    // units, it ends before 95, yet the release at 99 must still click.
    Down({99, 0});
    EXPECT_LT(node.WorldRect().Size().x, 1.9f);
    Up({99, 0});
    EXPECT_EQ(clicks, 1);

    Down({0, 0});
    // The tween ends while the button is held. A final width of 4, twice the resting 2, shows that
    // the squash neither overwrites the node's scale nor is left behind in it.
    Tweens::Scale(node, 2, 0.05f);
    RunFor(0.1f);
    Up({0, 0});
    RunFor(0.2f);
    EXPECT_NEAR(node.WorldRect().Size().x, 4, 1e-4);
}

TEST_F(ControlsTest, AButtonThatIsNotInteractableTurnsGreyAndStopsThePress) {
    auto& behind = MakeUi<Button>(R"(<node size="600"><Button/></node>)");
    auto& button = MakeUi<Button>(R"(<node template="widgets/button"><CanvasGroup/></node>)");
    const auto& face = button.GetNode().Find("face")->Require<Image>();
    Button::OnAnyClick.Add(&behind, [](Button&) { ADD_FAILURE(); });

    button.SetInteractable(false);
    // A sprite set while the button is grey must be remembered and appear only once the button is
    // interactable again.
    button.SetFaceSprite(Sprite("ui/button_blue"));
    Tap({0, 0});
    EXPECT_EQ(face.GetSprite().Id(), "ui/button_grey");
    button.SetInteractable(true);
    EXPECT_EQ(face.GetSprite().Id(), "ui/button_blue");

    button.Require<CanvasGroup>().interactable = false;
    Tap({0, 0});
}

TEST_F(ControlsTest, AGroupKeepsExactlyOneTabOn) {
    Node& tabs = MakeUi(R"(<node><ToggleGroup/>
        <node template="widgets/tab" at="-150 0" on="true"/><node template="widgets/tab" at="150 0"/></node>)");
    const auto toggles = tabs.GetAllInChildren<Toggle>();
    int changes = 0;
    toggles[1]->OnValueChanged.Add(&tabs, [&](bool) { ++changes; });
    Tap({150, 0});
    // Tapping the tab that is already on must neither turn it off nor report, so the count stays
    // at 1.
    Tap({150, 0});
    EXPECT_FALSE(toggles[0]->IsOn());
    EXPECT_TRUE(toggles[1]->IsOn());
    EXPECT_TRUE(tabs.Child(1).Find("on")->Active());
    EXPECT_EQ(changes, 1);
}

TEST_F(ControlsTest, ASliderReportsOnlyChanges) {
    auto& slider = MakeUi<Slider>(R"(<node size="400 60"><Slider max="4" wholeNumbers="true" fill="fill"/>
                                       <node name="fill" inset="0"/></node>)");
    std::vector<float> values;
    slider.OnValueChanged.Add(&slider, [&](float value) { values.push_back(value); });
    // Four steps over 400 make 100 a step from -200: -90 is 1.1 and -110 is 0.9, both rounding to
    // 1, so the move reports nothing.
    Down({-90, 0});
    Move({-110, 0});
    EXPECT_FLOAT_EQ(slider.Fill()->Size().x, 100);
    Up({300, 300});
    slider.SetValue(9);
    slider.SetValueWithoutNotice(3);
    // The silent 3 is now above the maximum, so it drops to 2 and that is reported. The NaN after
    // it becomes 0.
    slider.SetMax(2);
    slider.SetValue(std::nanf(""));
    EXPECT_EQ(values, (std::vector<float>{1, 4, 2, 0}));
}

TEST_F(ControlsTest, ADropdownOpensOverWhatFollowsItAndClosesAtAChoiceOrAPressOutside) {
    auto& dropdown = MakeUi<Dropdown>(R"(<node template="widgets/dropdown" options="A B C"/>)");
    auto& below = MakeUi<Button>(R"(<node at="0 -300" size="700 500"><Button/></node>)");
    below.OnClick.Add(&below, [] { ADD_FAILURE(); });
    const Vec2 secondItem{0, -160};

    Tap({0, 0});
    // This point also lies inside the button below, which covers y from -550 to -50, so the open
    // list has to take the tap first.
    Tap(secondItem);
    EXPECT_EQ(dropdown.Value(), 1);
    EXPECT_EQ(dropdown.GetNode().Find("caption")->Require<Label>().Text(), "B");
    Tap({0, 0});
    Tap({300, -300});
    EXPECT_EQ(dropdown.Value(), 1);
    // Only the two nodes made above remain, so closing leaves nothing behind on the canvas.
    EXPECT_EQ(_canvas->ChildCount(), 2);
}

TEST_F(ControlsTest, AFieldTakesValidCharactersWhileItHasTheKeyboard) {
    auto& field = MakeUi<InputField>(R"(<node template="widgets/input_field"><InputField maxLength="4"/></node>)");
    field.AddValidator([](char32_t character) { return character == U'7' ? 0 : character; });
    Input::Type("early");
    Tap({0, 0});
    // The validator's 0 drops the 7 and the newline is not taken. Then a, €, я and ю fill the four
    // places, counted in characters and not bytes, and z is refused. Backspace removes the whole
    // ю.
    Input::Type("a7\n€яюz");
    Input::Press(EditKey::Backspace);
    Tap({0, 400});
    Input::Type("late");
    Step();
    EXPECT_EQ(field.Text(), "a€я");
}

}  // namespace
}  // namespace ferrowind
