/*
 * Exercises the small interface widgets one by one: text and number formatting, counters, movers,
 * progress bars, buttons, toggles, swipes and the count chooser with its keypad. Each test builds
 * its nodes from markup and acts on them by direct calls or by pointer events. After the frames an
 * animation needs, it reads the result from the node. Callbacks share one counter, so a test's
 * last check of it covers all the callbacks hooked to it before.
 */
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Label.h"
#include "support/ExpectedErrors.h"
#include "support/PointerTest.h"
#include "ui/widgets/ChooseCountView.h"
#include "ui/widgets/CounterText.h"
#include "ui/widgets/IconEffects.h"
#include "ui/widgets/ItemsSlider.h"
#include "ui/widgets/PressButtons.h"
#include "ui/widgets/ProgressSceneObject.h"
#include "ui/widgets/ResizeProgressBar.h"
#include "ui/widgets/SwipeDetector.h"
#include "ui/widgets/ToggleButton.h"

namespace ferrowind {
namespace {

// Adding anything to this value overflows, so code that steps or types a count must limit it
// before the sum.
constexpr std::int64_t kHuge = std::numeric_limits<std::int64_t>::max();

class WidgetsTest : public PointerTest {
protected:
    KeyboardChooseCountView& MakeChooser() {
        // The "count" node is both the text that shows the number and the button that opens the
        // pad. The digit keys are found through the wildcard, as key0 to key9.
        auto& view = MakeUi<KeyboardChooseCountView>(R"(<node>
            <KeyboardChooseCountView _lessButton="less" _moreButton="more" _countText="count" _resultValueText="result"
                                     _keyboard="pad" _keyboardButton="count" _caretObject="caret"/>
            <node name="less"><Button/></node><node name="more"><Button/></node><node name="caret"/>
            <node name="count" size="200 40"><Label/><TextAdapter/><Button/></node>
            <node name="result"><Label/><TextAdapter/></node>
            <node name="pad">
              <GameMovingObject/>
              <Keyboard _numberButtons="digits/*" _delButton="del" _hideButton="hide" _hiddenPosition="8 0"/>
              <node name="digits"><repeat count="10" first="0"><node name="key$i"><Button/></node></repeat></node>
              <node name="del"><Button/></node><node name="hide"><Button/></node>
            </node></node>)");
        Step();
        return view;
    }

    static Node& Inner(const Component& outer, std::string_view name) { return *Ref(outer.GetNode().Find(name)); }
    // Calls the button directly without a pointer event, so position and visibility play no part.
    static void Click(const Component& outer, std::string_view name) { Inner(outer, name).Require<Button>().Click(); }
    static std::string TextOf(const Node& node) { return node.Require<Label>().Text(); }

    Action Count() {
        return [this] { ++_calls; };
    }

    int _calls = 0;
};

TEST_F(WidgetsTest, FormatsAreFilledOnlyWhenThereAreArguments) {
    // The sign is not part of the padding, so -3 becomes -03. Doubled braces stand for literal
    // ones, which leaves {x} around the third argument.
    EXPECT_EQ(FormatComposite("{1:00}:{0:00} {{{2}}}", {7, -3, "x"}), "-03:07 {x}");
    EXPECT_EQ(FormatComposite("{0} {0:0.00} {0:0.##} {1:0.#}", {1.5f, 20.0}), "1.5 1.50 1.5 20");
    EXPECT_THROW(FormatComposite("{1}", {7}), std::invalid_argument);
    EXPECT_THROW(FormatComposite("{0", {7}), std::invalid_argument);

    auto& adapter = Make<TextAdapter>("<node><Label/><TextAdapter/></node>");
    adapter.SetText("{0}", {});
    // With no arguments the text is taken as it is, so braces in it cannot fail as a bad format.
    EXPECT_EQ(TextOf(adapter.GetNode()), "{0}");
    EXPECT_NO_THROW(Make<TextAdapter>("<node><TextAdapter/></node>").SetText("{0}", {7}));

    using enum TextAdapter::Type;
    EXPECT_EQ(adapter.GetType(), RICH_TEXT);
    EXPECT_EQ(Make<TextAdapter>(R"(<node><Label rich="false"/><TextAdapter/></node>)").GetType(), UI_TEXT);
    auto& late = Make<TextAdapter>("<node><TextAdapter/></node>");
    EXPECT_EQ(late.GetType(), NONE);
    late.GetNode().Add<Label>();
    // The adapter had no label when it was made and finds the one added later on this call.
    late.SetText("7");
    EXPECT_EQ(std::pair(late.GetType(), TextOf(late.GetNode())), std::pair(RICH_TEXT, std::string("7")));
}

TEST_F(WidgetsTest, ACounterRunsAtLeastAtItsMinimumSpeedAndArrivesOnce) {
    auto& counter = Make<CounterText>("<node><Label/><CounterText/></node>");
    std::int64_t changes = 0;
    counter.SetChangeHandler([&](std::int64_t, std::int64_t change) { changes += change; });
    counter.SetCompleteHandler(Count());
    counter.SetFormatString("x{0}");
    counter.SetTargetValue(10, true);
    // At about 20 a second, 0.28 seconds give 5.6, shown as 5, and ten is reached after half a
    // second.
    RunFor(0.28f);
    EXPECT_EQ(TextOf(counter.GetNode()), "x5");
    RunFor(0.3f);
    // The counter is already there, so this must add neither a change nor a second completion.
    counter.ApplyTargetValueImmediately(10);
    EXPECT_EQ(changes, 10);
    EXPECT_EQ(_calls, 1);

    // The last formatting setter decides, and a localised one formats the translation of its key.
    counter.SetCustomFormatter([](std::int64_t value) { return std::to_string(value * 2); });
    counter.ApplyTargetValueImmediately(4);
    EXPECT_EQ(TextOf(counter.GetNode()), "8");
    // The translation has no placeholder, so the 3 does not appear and the text is just its words.
    counter.SetCustomFormatter("COMMON_DIALOG_OK", [](std::int64_t value) { return std::to_string(value); });
    counter.ApplyTargetValueImmediately(3);
    EXPECT_EQ(std::pair(counter.GetType(), TextOf(counter.GetNode())),
              std::pair(CounterText::Type::LOCALIZED_CUSTOM_FORMATTER, std::string("OK")));

    auto& fractional = Make<DoubleCounterText>("<node><Label/><DoubleCounterText/></node>");
    fractional.ChangeTargetValue(1000.5, true);
    // At the minimum speed this would take some 50 seconds, so a larger distance has to raise the
    // speed.
    RunFor(1.1f);
    EXPECT_EQ(TextOf(fractional.GetNode()), "1000.5");
}

TEST_F(WidgetsTest, AMoveIsEasedFollowsItsTargetAndCompletesUnlessInstant) {
    auto& mover = Make<GameMovingObject>(R"(<node><GameMovingObject _duration="1"/></node>)");
    const auto count = [this](Node&) { ++_calls; };
    Node& target = Make("<node/>");
    mover.Move({0, 0}, {0, 5}, target, count);
    // The target moves after the start, and its position replaces the {0, 5} given as the end.
    target.SetPosition({3, 3});
    RunFor(1.1f);
    EXPECT_EQ(mover.GetNode().Position(), Vec2(3, 3));

    mover.Interpolator = std::make_unique<AccelerateInterpolator>();
    mover.Move({0, 0}, {8, 0}, count);
    RunFor(0.5f);
    // Accelerating squares the time: a quarter of the way at half time, 8 * 0.25 = 2.
    EXPECT_NEAR(mover.GetNode().Position().x, 2, 0.01f);

    auto& scaler = Make<GameScalingObject>(R"(<node><GameScalingObject _duration="0"/></node>)");
    scaler.Scale({1, 1}, {2, 3}, count);
    Step();
    EXPECT_EQ(scaler.GetNode().Scale(), Vec2(2, 3));
    // Only the first move counts. The second is still under way, and a duration of zero jumps to
    // the end without calling back.
    EXPECT_EQ(_calls, 1);
}

TEST_F(WidgetsTest, ABarKeepsOneEdge) {
    // A quarter of 200 is 50, and a centre at -75 keeps the left edge at -100. The radial kinds
    // leave the node alone and set the fill. _maxDegrees acts as a percentage: 0.25 * 50 / 100 =
    // 0.125.
    const std::tuple<std::string, Vec2, Vec2, float> cases[] = {
        {"Left", {-75, 0}, {50, 40}, 1},      {"Right", {75, 0}, {50, 40}, 1},
        {"Top", {0, 15}, {200, 10}, 1},       {"Bot", {0, -15}, {200, 10}, 1},
        {"Radial", {0, 0}, {200, 40}, 0.25f}, {"RadialDegrees", {0, 0}, {200, 40}, 0.125f},
    };
    for (const auto& [direction, position, size, fill] : cases) {
        Node& bar = Make(
            "<node size='200 40'><Image/><ResizeProgressBar _progressImage='.' _maxDegrees='50' "
            "_direction='" +
            direction + "'/></node>");
        bar.Require<ResizeProgressBar>().SetProgress(0.25f);
        EXPECT_EQ(std::tuple(bar.LocalPosition(), bar.Size(), bar.Require<Image>().FillAmount()),
                  std::tuple(position, size, fill))
            << direction;
    }
}

TEST_F(WidgetsTest, APulseEndsAtOneAndBreathingStopsWhereItIs) {
    Node& pulsed = Make(R"(<node tag="icon" scale="3"><ScaleIconEffect/></node>)");
    auto& breather = Make<IconScaler>(R"(<node scale="2"><IconScaler _vector3ScaleDelta="0.5"/></node>)");
    ScaleIconEffect::PulseTagged("icon");
    RunFor(1.5f);
    breather.SetEnabled(false);
    RunFor(0.5f);
    // The pulse ends at 1 and not at the 3 it began with.
    EXPECT_EQ(pulsed.Scale(), Vec2(1));
    // The scale swings down from 2 by the delta of 0.5, and half a second after the switch-off it
    // is still there.
    EXPECT_NEAR(breather.GetNode().Scale().x, 1.5f, 0.05f);
}

TEST_F(WidgetsTest, ScalingButtonsShrinkWhileHeld) {
    // The first two multiply the node's own scale, by 0.97 and 0.91, and give it back.
    // SpriteScaleButton sets absolute values, so a node at scale 2 ends at 1. Where a button does
    // not react, the 2 is untouched.
    const std::tuple<std::string, float, float> cases[] = {
        {"<ScaleTouuchBtnObj/>", 1.94f, 2},
        {"<Button/><ScaleTouchButton/>", 1.82f, 2},
        {"<Button interactable='false'/><ScaleTouchButton _touchOnlyInteractible='true'/>", 2, 2},
        {"<SpriteScaleButton/>", 0.9f, 1},
        {"<SpriteScaleButton Interactable='false'/>", 2, 2},
        {"<SpriteScaleButton _disableScale='true'/>", 2, 2},
    };
    for (const auto& [components, held, released] : cases) {
        Node& node = MakeUi("<node size='100' scale='2'>" + components + "</node>");
        Step();
        Down({});
        EXPECT_FLOAT_EQ(node.Scale().x, held) << components;
        Up({});
        EXPECT_FLOAT_EQ(node.Scale().x, released) << components;
    }
}

TEST_F(WidgetsTest, SpriteButtonsChangeTheirLookAndClick) {
    Node& node = Make(R"(<node><SpriteRenderer sprite="icons/plus"/><BoxCollider size="1"/><Physics2DClickDetector/>
        <SpriteSwap2DButton PressedSprite="icons/check"/><Tint2DButton PressedColor="black"/></node>)");
    node.Require<Tint2DButton>().OnClick.Add(kUnowned, Count());
    node.Require<Physics2DClickDetector>().OnClick.Add(kUnowned, Count());
    const auto& sprite = node.Require<SpriteRenderer>();
    Down({});
    EXPECT_EQ(std::pair(sprite.GetSprite(), sprite.GetColor()), std::pair(Sprite("icons/check"), Color::Hex(0)));
    Up({});
    EXPECT_EQ(std::pair(sprite.GetSprite(), sprite.GetColor()), std::pair(Sprite("icons/plus"), Color{}));
    // One press and release gives one click from the tint button and one from the detector.
    EXPECT_EQ(_calls, 2);
}

TEST_F(WidgetsTest, TransparentPixelsLetATapThrough) {
    MakeUi<Button>(R"(<node size="200"><Image sprite="icons/plus"/><Button/><OpaqueClickButton/></node>)")
        .OnClick.Add(kUnowned, Count());
    Step();
    // Inside the node, which reaches 100 each way, but in the empty corner of the plus.
    Tap({70, 70});
    EXPECT_EQ(_calls, 0);
    Tap({0, 0});
    EXPECT_EQ(_calls, 1);
}

TEST_F(WidgetsTest, TogglesFlipAndReportEverySet) {
    auto& cross = MakeUi<CrossToggleButton>(R"(<node size="100"><Button/><Image/><node name="cross"/>
        <CrossToggleButton _crossObject="cross"/>
        <SpriteSwapToggleButton _checkedSprite="ui/toggle_on" _uncheckedSprite="ui/toggle_off"/></node>)");
    cross.OnCheckChanged.Add(kUnowned, [this](bool) { ++_calls; });
    Step();
    Tap({});
    // Already checked by the tap, yet the set is reported again, which makes the second call.
    cross.SetChecked(true);
    EXPECT_FALSE(Inner(cross, "cross").Active());
    EXPECT_EQ(cross.Require<Image>().GetSprite().Id(), "ui/toggle_on");
    EXPECT_EQ(_calls, 2);
}

TEST_F(WidgetsTest, OnlyALongStrokeWithAClearDirectionIsASwipe) {
    using Way = SwipeDetector::SwipeDirection;
    std::vector<Way> swipes;
    Make<SwipeDetector>("<node><SwipeDetector/></node>").OnSwipe.Add(kUnowned, [&](auto way) {
        swipes.push_back(way);
    });
    // The length limit lies between 149 and 151, so only the second stroke is dropped. A slanted
    // one counts by its longer axis, so {-200, 100} is Left.
    for (const Vec2 end : {Vec2(0, 151), {0, 149}, {20, -200}, {160, 0}, {-200, 100}}) {
        Down({});
        Up(end);
    }
    EXPECT_EQ(swipes, (std::vector{Way::Up, Way::Down, Way::Right, Way::Left}));
}

TEST_F(WidgetsTest, ItemsSlideOutFromUnderTheirButton) {
    auto& slider = Make<ItemsSlider>(R"(<node><ItemsSlider _button="button" _items="item"/>
        <node name="button" at="10 0"><Button/></node><node name="item" at="110 0"/></node>)");
    slider.OnExpandChanged.Add(kUnowned, [this](bool) { ++_calls; });
    Step();
    Click(slider, "button");
    RunFor(0.1f);
    // Halfway from the button at 10 to the item's own place at 110.
    EXPECT_NEAR(Inner(slider, "item").Position().x, 60, 0.1f);
    // The slider is already expanded, so this ends the animation without a report. The two calls
    // are the click and the collapse.
    slider.SetExpanded(true, false);
    slider.SetExpanded(false, false);
    EXPECT_EQ(Inner(slider, "item").Position().x, 10);
    EXPECT_EQ(_calls, 2);
}

TEST_F(WidgetsTest, ACountStepsByDecadesWithinItsBounds) {
    auto& view = MakeChooser();
    view.Setup(1.5f, 1, 20);
    // Setup starts at the maximum: 20 * 1.5 = 30.
    EXPECT_EQ(TextOf(Inner(view, "result")), "30");
    view.SetCount(11);
    Click(view, "less");
    // 11 steps down by ten to 1, and 1.5 is shown rounded as 2.
    EXPECT_EQ(TextOf(Inner(view, "result")), "2");

    view.Setup(2, 0, kHuge);
    // Each row is a count, then the results of less and more. The step is the power of ten the
    // count has reached, but an exact power goes down by the next smaller one: 10 gives 9 and 20.
    // Steps stop growing at 100'000'000, and More at the limit stays there.
    const std::array<std::int64_t, 3> cases[] = {
        {9, 8, 10},
        {10, 9, 20},
        {99, 89, 109},
        {109, 9, 209},
        {100'000, 90'000, 200'000},
        {kHuge, kHuge - 100'000'000, kHuge},
    };
    for (const auto& [count, less, more] : cases) {
        view.SetCount(count);
        view.Less();
        EXPECT_EQ(view.Count(), less);
        view.SetCount(count);
        view.More();
        EXPECT_EQ(view.Count(), more);
    }
}

TEST_F(WidgetsTest, ThePadSlidesInAndTypesACount) {
    auto& view = MakeChooser();
    EXPECT_FLOAT_EQ(Inner(view, "pad").Position().x, 8);
    Click(view, "count");
    RunFor(0.25f);
    EXPECT_NEAR(Inner(view, "pad").Position().x, 0, 1e-4f);
    EXPECT_TRUE(Inner(view, "caret").Active());

    view.Setup(1, 0, 1000);
    view.SetCount(123);
    // 1234 is over the limit and becomes 1000, so deleting a digit leaves 100.
    Click(view, "key4");
    Click(view, "del");
    EXPECT_EQ(TextOf(Inner(view, "count")), "100");
    view.Setup(1, 0, kHuge);
    Click(view, "key9");
    // Another digit would overflow, so the count has to stay at the maximum.
    EXPECT_EQ(view.Count(), kHuge);

    // Taken before the view is removed, since the pad outlives it. A key pressed afterwards must
    // report an error instead of reaching the lost view.
    Keyboard& pad = *view.GetKeyboard();
    view.RemoveFromNode();
    Step();
    const ExpectedErrors errors;
    pad.InputNumber(1);
    EXPECT_EQ(errors.messages.size(), 1u);
}

}  // namespace
}  // namespace ferrowind
