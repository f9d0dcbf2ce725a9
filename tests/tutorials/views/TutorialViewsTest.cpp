/*
 * Tests the pieces that the player sees, namely dialogs, pointers and black-outs, together with
 * the FAQController that shows them and walks the step table. Taps go through the hit test, so
 * whatever lies on top receives them. The controller's current row and the player's location are
 * static and shared by its handlers, so tests set them before they call a handler. Much of the
 * checking is about time: a check just before a moment and another just after it.
 */
#include "engine/input/HitTest.h"
#include "engine/render/SpriteRenderer.h"
#include "state/map/MapUtils.h"
#include "state/tower/TowerUtils.h"
#include "state/wallet/GameUtils.h"
#include "support/BusLog.h"
#include "support/TutorialTest.h"
#include "tutorials/views/FAQController.h"

namespace ferrowind {
namespace {

using enum TUTOR_MAIN;

// Adds a hint controller on its own canvas to the tutorial stage, with the tagged nodes that hints
// look up. The base class is constructed first, so the engine already runs when this member is
// made.
class TutorialViewsTest : public TutorialTest {
protected:
    /// Through the hit test, at the middle of the node.
    void Tap(const Node& node) {
        const Node* hit = HitTest::At(node.WorldRect().Centre());
        // A tap that hits nothing, or a node without a button, does nothing but let a step pass.
        if (auto* button = hit ? hit->Get<Button>() : nullptr) button->Click();
        Step();
    }

    Pointer& MakePointer() { return Instantiate<Pointer>(Template("tutorials/pointer"), &_hints->GetNode()); }

    Ref<FAQController> _hints = Make<FAQController>(R"(<node><Canvas order="20"/>
        <FAQController _skinnedTutorNew="tutorials/dialog" _pointerPrefab="tutorials/pointer"/>
        <node tag="btnMap" at="100 200"/><node tag="btnCostumePanel"/><node tag="TutorialParent" inset="0"/></node>)");
};

TEST_F(TutorialViewsTest, ARemarkWaitsASecondAdmitsNoOtherAndMovesNoFlowOn) {
    bool isFired = false;
    Context::Instance->SignalBus.Subscribe<CloseSkinnedDialogSignal>(_hints, [&isFired] { isFired = true; });
    const BusLog bus{MessengerKeys::SkinnedTutorClosed};
    _hints->ShowOceanEventTutor();
    _hints->ShowEndEventTutor();
    // The tap after 0.9 seconds is too early and leaves the remark open; the one after 1.1 seconds
    // closes it.
    RunFor(0.9f);
    Tap(_hints->GetNode());
    ASSERT_TRUE(OpenDialog());
    EXPECT_EQ(Scene::FindAll<SkinnedTutorNew>().size(), 1u);

    RunFor(0.2f);
    Tap(_hints->GetNode());
    EXPECT_FALSE(OpenDialog());
    RunFor(0.7f);
    // A closed dialog stops being open at once, but its object lives on until it has faded. The
    // wait lets it go.
    EXPECT_FALSE(Scene::Find<SkinnedTutorNew>());
    EXPECT_EQ(bus.Heard().size(), 1u);
    // The guided lessons move on at this signal, so a mere remark must announce its end through
    // Messenger alone.
    EXPECT_FALSE(isFired);
}

TEST_F(TutorialViewsTest, ADialogTellsWhereItsCharacterStands) {
    using enum SkinPosition;
    // Expected sideways and vertical factors. LeftTop gives 1, the same as the right-hand places,
    // and only the two Down places have a vertical part.
    const std::pair<SkinPosition, Vec2> places[] = {
        {Left, {-1, 0}},      {Right, {1, 0}},   {LeftDown, {-1, -1}},
        {RightDown, {1, -1}}, {LeftTop, {1, 0}}, {RightTop, {1, 0}},
    };
    for (const auto& [position, expected] : places) {
        const auto remark = std::make_shared<FAQ>();
        remark->SetSkin(SkinType::PLAYER, position, "TUTOR_DIALOG_OPEN_4_FLOOR");
        auto& dialog = Instantiate<SkinnedTutorNew>(Template("tutorials/dialog"), &_hints->GetNode());
        dialog.Setup(remark);
        // True asks for the sideways factor, false for the vertical one.
        EXPECT_EQ(dialog.PositionMultiplier(true), expected.x) << EnumName(position);
        EXPECT_EQ(dialog.PositionMultiplier(false), expected.y) << EnumName(position);
        dialog.CloseCurrentTutor();
    }
}

TEST_F(TutorialViewsTest, TheButtonOfAClosingDialogIsDead) {
    int charges = 0;
    // The action itself broadcasts the close, so the second tap meets a dialog that is already
    // closing and must not charge again.
    _hints->ShowPlayerDialog("TUTOR_DIALOG_OPEN_4_FLOOR", true, "1000", [&charges] {
        ++charges;
        Messenger::Broadcast(MessengerKeys::TUTOR_DIALOG_CLOSE);
    });
    RunFor(1);
    const Node& button = *OpenDialog()->GetNode().Find("action");
    Tap(button);
    Tap(button);
    EXPECT_EQ(charges, 1);

    int chosen = 0;
    const auto question = std::make_shared<FAQ>();
    question->SetSkin(SkinType::PLAYER, SkinPosition::Left, "TUTOR_DIALOG_OPEN_4_FLOOR")
        .SetAnswers({Answer("TUTOR_ANSWER_006A", [&chosen] { ++chosen; })});
    // Lets the first dialog disappear before the next one is made on the same node.
    RunFor(1);
    auto& dialog = Instantiate<SkinnedTutorNew>(Template("tutorials/dialog"), &_hints->GetNode());
    dialog.Setup(question);
    RunFor(1);
    // A question cannot be tapped away, and with a single answer the centre one does not exist, so
    // neither call closes it.
    Tap(_hints->GetNode());
    dialog.DoActionAfterCenterAnswerAndCloseTutor();
    EXPECT_TRUE(dialog.IsOpen());
    // The top answer is the one that was given. It is chosen twice, but its action may run only
    // once.
    dialog.DoActionAfterTopAnswerAndCloseTutor();
    dialog.DoActionAfterTopAnswerAndCloseTutor();
    EXPECT_EQ(chosen, 1);
}

TEST_F(TutorialViewsTest, OnlyAnAnswerEndsTheBankersFinaleAndBringsTheAssistant) {
    _hints->ShowBankerFinalDialog();
    Hear("TUTOR_BANKEER_4_1");
    Hear("TUTOR_BANKEER_4_2");
    // Closing the dialog without an answer brings the same line back, so it is heard a second
    // time.
    Hear("TUTOR_BANKEER_4_2");
    // The answers take taps only after a while, as remarks do.
    RunFor(1);
    Tap(OpenDialog()->GetNode().Find("answers")->Child(1));
    Hear("TUTOR_HELP_WARNING_1");
    Hear("TUTOR_HELP_WARNING_2");
    EXPECT_FALSE(OpenDialog());
}

TEST_F(TutorialViewsTest, APointerFindsItsTargetAgainAndGoesWhenItsTimeIsUp) {
    const auto step = std::make_shared<FAQ>();
    step->SetPointer(PointerType::Arrow, GameTag::btnMap, {1, 1}, 0, 2);
    const Ref<Pointer> pointer = MakePointer();
    pointer->SetOffsetPointerPosition({0, -0.5f});
    // The target is moved after the setup, so the pointer has to look its tag up again to follow
    // it.
    pointer->Setup(step, false, {1, 1});
    Scene::FindByTag("btnMap")->SetPosition({-1, 1});
    RunFor(1.9f);
    // The target at 1 and the offset of -0.5 put the arrow at a height of 0.5.
    EXPECT_NEAR(glm::distance(Shown("pointer_arrow").at(0)->Position(), Vec2{-1, 0.5f}), 0, 1e-4);
    RunFor(0.2f);
    // The reference turns false once the pointer has been destroyed, between 1.9 and 2.1 seconds
    // after the setup.
    EXPECT_FALSE(pointer);
}

TEST_F(TutorialViewsTest, BlackOutsFadeAwayOrReplaceEveryOtherPointer) {
    const BusLog bus{MessengerKeys::TUTOR_CURRENT_CLOSE};
    MakePointer().SetupShowingBlackPointer({0, 0}, {1, 1}, 1, 0.7f);
    RunFor(1.1f);
    EXPECT_FALSE(Scene::Find<Pointer>());
    // A black-out that fades away by itself still announces its close, exactly once.
    EXPECT_EQ(bus.Heard().size(), 1u);

    Pointer& arrow = MakePointer();
    arrow.ActivatePointer({0, 0});
    arrow.SetParentPointer(*Scene::FindByTag("btnMap"));
    // Showing this black-out must remove the arrow made above, even though the arrow was set up
    // separately.
    _hints->ShowNonTutorBlackOutForCostume();
    RunFor(0.2f);
    EXPECT_TRUE(Shown("pointer_arrow").empty());
    EXPECT_EQ(Shown("black_out").size(), 1u);

    auto& simple = Make<OnScenePointerSimpleController>(
        R"(<node><SpriteRenderer sprite="hud/black_out"/><OnScenePointerSimpleController _blackOut="."/></node>)");
    simple.Test();
    const Graphic& shade = simple.Require<SpriteRenderer>();
    // The blink lasts two seconds: the shade is gone after 1, back to 0.35 after 1.5, and the
    // controller has stopped by 2.1.
    RunFor(1);
    EXPECT_NEAR(shade.Alpha(), 0, 0.05f) << "it blinks out by half time";
    RunFor(0.5f);
    EXPECT_NEAR(shade.Alpha(), 0.35f, 0.05f) << "and comes halfway back";
    RunFor(0.6f);
    EXPECT_FALSE(simple.Running());
}

TEST_F(TutorialViewsTest, TheStepTableIsWalkedOnlyOnRequest) {
    GameUtils::CurrentLocation = LOCATION_TYPE::DESERT;
    // Being in the desert with steps left is not enough to open a dialog; the walk starts with
    // ShowTutorIfNeed.
    RunFor(1);
    EXPECT_FALSE(OpenDialog());
    EXPECT_TRUE(GameUtils::GetTutorStatus());

    // Passes the closing of each dialog on to the controller, which then goes on to the next line
    // or row.
    Messenger::AddListener(MessengerKeys::SkinnedTutorClosed, _hints,
                           [this](const Bundle& bundle) { _hints->SkinnedTutorClosed(bundle); });
    _hints->ShowTutorIfNeed();
    Hear("TUTOR_GREETINGS_1_1");
    Hear("TUTOR_GREETINGS_1_2");
    // The next row's dialog comes after a pause, unlike the second line of the same row.
    RunFor(0.7f);
    Hear("TUTOR_GREETINGS_3_1");
    EXPECT_TRUE(TutorialUtils::GetCompleteTutorStep(MAIN_DIALOG_GREETINGS_1));

    TutorialUtils::CompleteAllTutor();
    _hints->ShowTutorIfNeed();
    // With every row complete there is no current row, and the status that was true above turns
    // false.
    EXPECT_EQ(FAQController::GetCurrentFAQType(), UNKNOWN);
    EXPECT_FALSE(GameUtils::GetTutorStatus());
}

TEST_F(TutorialViewsTest, EachHandlerCompletesItsOwnStepInItsOwnPlace) {
    using enum LOCATION_TYPE;
    // A handler, the step it completes and the location in which it is called.
    const std::tuple<void (FAQController::*)(), TUTOR_MAIN, LOCATION_TYPE> cases[] = {
        {&FAQController::StartBuildFloor, TOWNCITY_POINTER_BUY_FLOOR, TOWNCITY},
        {&FAQController::CheckEndBuildingFloor, TOWNCITY_POINTER_CLICK_GLASS, TOWNCITY},
        {&FAQController::CheckOpenDialogStatsTower, TOWNCITY_SHOW_STATS_TOWER, TOWNCITY},
        {&FAQController::CHECK_TOWER_GLASS_CLICK, NUCLEAR_WAITING_RESEARCH_FLOOR, MAP},
        {&FAQController::CheckTutorAfterVisitsLocation, MINE_POINTER_BTN, MINE},
        {&FAQController::CHECK_MINE_DIALOG_OPEN, MINE_POINTER_ENTER_MINE, MINE},
        {&FAQController::DIALOG_LABORATORY_CLOSE, LABORATORY_POINTER_ALCHEMY, LABORATORY},
        {&FAQController::UpdateFirstOpenWindowChoose, MAIN_POINTER_NUCLEAR_BLACK_MARKET, NUCLEAR},
        {&FAQController::UpdateMachineBought, MAIN_WAITING_PURCHASE_MACHINE_1, DESERT},
    };
    for (const auto& [handler, step, location] : cases) {
        SCOPED_TRACE(EnumName(step));
        GameUtils::CurrentLocation = location;
        (*_hints.*handler)();
        // The first call must change nothing. From the second case on, the step of the case before
        // is still the current one, so this also shows that a handler ignores a step that is not
        // its own.
        EXPECT_FALSE(TutorialUtils::GetCompleteTutorStep(step));
        // The current row is static and is replaced here by hand; it is what allows the second
        // call to complete the step.
        FAQController::_currentFAQ = std::make_shared<FAQ>(FAQ_TYPE::POINTER, step, TUTOR_SUBBRANCH::NONE);
        (*_hints.*handler)();
        EXPECT_TRUE(TutorialUtils::GetCompleteTutorStep(step));
    }
}

TEST_F(TutorialViewsTest, SixFloorsSkipEveryBlockOfTheTower) {
    // Six open floors are enough to skip the steps that wait for floors at the station, in the
    // laboratory and in the mine.
    TowerUtils::SetOpenFloorCount(6);
    FAQController::SkipTutor(SKIP_TUTOR::BUILD_FLOORS);
    for (const TUTOR_MAIN step : {NUCLEAR_WAITING_BUILD_FLOOR, NUCLEAR_WAITING_BUILD_MANAGER_FLOOR,
                                  LABORATORY_POINTER_LABORATORY, MINE_DIALOG_5}) {
        EXPECT_TRUE(TutorialUtils::GetCompleteTutorStep(step));
    }
    // Skipping also opens the location that the skipped steps would have opened.
    EXPECT_EQ(MapUtils::GetLocationState(LOCATION_TYPE::MINE), LOCATION_STATE::OPEN);
    // A number that names no block is refused with an exception instead of being ignored.
    EXPECT_THROW(FAQController::SkipTutor(static_cast<SKIP_TUTOR>(1)), std::out_of_range);
}

}  // namespace
}  // namespace ferrowind
