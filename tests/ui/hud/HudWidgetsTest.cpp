/*
 * Exercises the small HUD parts one by one: badges, arrows, tutorial gates, pips, footers, screen
 * fitting, offers, text input and the curtain. Most tests build a node from a template or inline
 * xml, let it start for a frame, then change the game state or broadcast a message and look at
 * which nodes are active. Badges and arrows follow those changes without another frame, so their
 * checks come straight after the change. Flags and tutorial progress are shared state that
 * outlives a single widget.
 */
#include "ui/hud/HudWidgets.h"

#include <fmt/format.h>

#include "engine/content/Setup.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/Painter.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "state/balance/GameBalance.h"
#include "state/buildings/BuildingUtils.h"
#include "state/tower/TowerUtils.h"
#include "state/wallet/GameUtils.h"
#include "support/BusLog.h"
#include "support/GameTest.h"
#include "tutorials/progress/TutorialUtils.h"
#include "tutorials/views/FAQController.h"
#include "ui/curtain/TransferController.h"
#include "ui/hud/ButtonsViewController.h"
#include "ui/hud/IconsSetup.h"
#include "ui/hud/IndicatorsController.h"
#include "ui/hud/ScreenFit.h"

namespace ferrowind {
namespace {

using enum MessengerKeys;

class HudWidgetsTest : public GameTest {
protected:
    /// The node of that name in a started instance of a template.
    Node& Started(const std::string& attributes, std::string_view inner) {
        // The attributes select the template and its parameters. The inner node is dereferenced
        // unchecked, so its name must exist in the template.
        Node& root = Make("<node " + attributes + "/>");
        Step();
        return *root.Find(inner);
    }

    // Attribute values go in single quotes, so they may not contain one themselves.
    Node& Badge(const std::string& marker, const std::string& state = "SHOW") {
        return Started("template='hud/notification' marker='" + marker + "' state='" + state + "'", "badge");
    }

    Node& Arrow(const std::string& kind) {
        return Started("template='hud/affordable_arrow' kind='" + kind + "'", "affordable");
    }
};

TEST_F(HudWidgetsTest, EveryBadgeOfAMarkerFollowsItsFlag) {
    const Node& first = Badge("TASK");
    const Node& second = Badge("TASK");
    EXPECT_FALSE(first.Active());

    Messenger::Broadcast(NOTIFICATION_TASK_ON);
    // The third badge is created after the broadcast, so it must take its state from the stored
    // flag and not from the message.
    EXPECT_TRUE(first.Active() && second.Active() && Badge("TASK").Active());
    EXPECT_FALSE(Badge("COSTUME").Active());

    Messenger::Broadcast(NOTIFICATION_TASK_OFF);
    EXPECT_FALSE(first.Active() || second.Active());
}

TEST_F(HudWidgetsTest, ABlinkClearsACostumeButNotTheFreeDiamonds) {
    const Node& costume = Badge("COSTUME", "HIDE");
    const Node& diamonds = Badge("FREE_DIAMONDS", "HIDE");
    Messenger::Broadcast(NOTIFICATION_COSTUME_ON);
    Messenger::Broadcast(NOTIFICATION_FREE_DIAMOND_ON);
    EXPECT_TRUE(costume.Active());

    RunFor(199);
    EXPECT_FALSE(costume.Active());
    EXPECT_TRUE(diamonds.Active());
    // The badge was still on at 199 seconds, and these two carry it past 200. Its flag remains
    // saved as 1, yet a repeated message must not light it again, while the costume's flag was
    // cleared.
    RunFor(2);
    Messenger::Broadcast(NOTIFICATION_FREE_DIAMOND_ON);
    EXPECT_FALSE(diamonds.Active());
    EXPECT_EQ(Save().GetLong("NOTIFICATION_COSTUME_CHANGED"), 0);
    EXPECT_EQ(Save().GetLong("NOTIFICATION_FREE_DIAMOND"), 1);
}

TEST_F(HudWidgetsTest, TheChestBadgeStaysOffOnceAChestWasBought) {
    const Node& badge = Badge("FIRST_BUY_CHEST");
    // The purchase is recorded before the message arrives, so the badge has to consult the save
    // and not just obey the broadcast.
    Save().SetLong("FIRST_BUY_UNIQUE_ADS", 1);
    Messenger::Broadcast(NOTIFICATION_FIRST_BUY_CHEST_ON);
    EXPECT_FALSE(badge.Active());
}

TEST_F(HudWidgetsTest, AnArrowShowsFromTheExactPrice) {
    // The price is that of the next level, one above the current one. The cast gives both pairs in
    // the loop below the same type.
    const auto robotPrice = static_cast<double>(GameBalance::GetPriceBuildingRobot(TowerUtils::GetLevelRobots() + 1));
    for (const auto& [kind, price] : {std::pair{"DRONES_BUTTON_ARROW", robotPrice},
                                      {"NUCLEAR_BUTTON_ARROW", BuildingUtils::GetCheapPurchaseBuildings()}}) {
        // One unit short when the arrow starts, then exactly the price: the comparison has to
        // include equality.
        GameUtils::SetMoney(price - 1);
        const Node& arrow = Arrow(kind);
        EXPECT_FALSE(arrow.Active()) << kind;
        GameUtils::SetMoney(price);
        EXPECT_TRUE(arrow.Active()) << kind;
    }
}

TEST_F(HudWidgetsTest, TheRobotsArrowGoesOutAtTheTopLevel) {
    // Far more money than needed, so that only the level can put the arrow out.
    GameUtils::SetMoney(1e30);
    // Raises the robots to level 49 from wherever they stand; the single upgrade below then
    // reaches 50, where nothing is left to buy.
    TowerUtils::UpgradeLevelRobots(49 - TowerUtils::GetLevelRobots());
    const Node& arrow = Arrow("DRONES_BUTTON_ARROW");
    EXPECT_TRUE(arrow.Active());
    TowerUtils::UpgradeLevelRobots(1);
    Messenger::Broadcast(ROBOTS_LEVEL_UPGRADE);
    EXPECT_FALSE(arrow.Active());
}

TEST_F(HudWidgetsTest, TheGateAndTheBlackOutFollowTheTutorialStep) {
    Node& root = Make(R"(<node><Button/><BlackOutSkipWindowsBlock/><node name="gated"/>
        <RefreshActivityStateByTutor _object="gated" _selectedTutorStepForHidding="MAIN_POINTER_TAKE_PRODUCT"/></node>)");
    const BusLog log{CLOSE_DIALOG};
    Step();
    // No tutorial step is current yet, so the click must not send CLOSE_DIALOG.
    root.Require<Button>().Click();
    EXPECT_TRUE(root.Find("gated")->Active());
    EXPECT_TRUE(log.Heard().empty());

    for (const auto& step : TutorialUtils::GetMainFAQ()) {
        // Puts the step in place directly instead of playing the tutorial up to it. The gate
        // learns of it only through the broadcast that follows.
        if (step->TutorNumber() == TUTOR_MAIN::MAIN_POINTER_TAKE_PRODUCT) FAQController::_currentFAQ = step;
    }
    Messenger::Broadcast(TUTOR_COMPLETED);
    root.Require<Button>().Click();
    EXPECT_FALSE(root.Find("gated")->Active());
    EXPECT_EQ(log.Heard().size(), 1u);
}

TEST_F(HudWidgetsTest, PipsShowUpToTheLevel) {
    auto& pips = Make<IndicatorsController>(
        R"(<node><IndicatorsController _indicators="row/*"/><node name="row"><node/><node/><node/></node></node>)");
    // Level 9 exceeds the three pips in the row and must light just those three.
    for (const auto& [level, shown] : {std::pair{0, 0}, {2, 2}, {9, 3}}) {
        pips.SetLVL(level);
        EXPECT_EQ(std::ranges::count_if(pips.GetNode().Child(0).Children(), [](Node* pip) { return pip->Active(); }),
                  shown);
    }
}

TEST_F(HudWidgetsTest, AFooterMayHaveOnlyOneOfItsLayouts) {
    auto& footer = Make<ButtonsViewController>(R"(<node><Image/><ButtonsViewController _centerImage="."
        _spriteBtCenterEnable="ui/button_green" _spriteBtnCenterDisable="ui/button_grey"/></node>)");
    // Only the centre image is wired up, so the two calls for the two-button layout have to cope
    // with parts that are not there.
    footer.ActivTwoButton();
    footer.SetActiveTwoButtons(false);
    footer.SetCenterStateBtn(false);
    EXPECT_EQ(footer.Require<Image>().GetSprite(), Sprite("ui/button_grey"));
}

TEST_F(HudWidgetsTest, APinFollowsItsTarget) {
    Node& root = Make(R"(<node><node name="lead" at="3 4"/><node name="pin"><Pin target="lead"/></node></node>)");
    // The pin takes over its target's position during the frame, not when it is made.
    Step();
    EXPECT_EQ(root.Find("pin")->Position(), Vec2(3, 4));
}

TEST_F(HudWidgetsTest, SmallIconsAreFoundByReward) {
    // The namespace is spelled out because GoogleTest's base class has a member called Setup,
    // which would hide the template inside a test.
    EXPECT_EQ(ferrowind::Setup<IconsSetup>::Get().GetCompactorSmallIcon(REWARD_TYPE::DIAMOND), Sprite("icons/diamond"));
    EXPECT_EQ(ferrowind::Setup<IconsSetup>::Get().GetCompactorSmallIcon(REWARD_TYPE::NONE), Sprite());
}

TEST_F(HudWidgetsTest, TheCanvasGrowsOnTallScreensAndAvoidsNotches) {
    // Both sizes fit a canvas 720 wide. 2340 * 720 / 1080 gives 1560, while 1920 * 720 / 1200
    // gives only 1152 and is raised to the minimum of 1280.
    EXPECT_NEAR(CanvasResizer::ReferenceSize({1080, 2340}).y, 1560, 0.01);
    EXPECT_EQ(CanvasResizer::ReferenceSize({1200, 1920}).y, 1280);
    // An inset of 60 moves the top down by half of it. The second model name gets a shift of its
    // own even though its inset is 0.
    EXPECT_EQ(SafeAreaTopResizer::Shift("Phone", 60), -30);
    EXPECT_EQ(SafeAreaTopResizer::Shift("Phone Ane-LX1", 0), -85);
}

TEST_F(HudWidgetsTest, TheOffersStopBesideTheRightRowWhereTheGapHoldsOneAndUnderItElsewhere) {
    // The gap is the width less both rows and three gaps of 8; an offer is 256 wide.
    struct Case {
        int width;
        int leftRow;
        float scale;
        bool beside;
    };
    // With a width of 720 and a left row of 300, 720 - 300 - 180 leaves 240, and 32 of spacing
    // brings it to 208, hence the scale 208 / 256. A left row of 380 leaves 128, half an offer, so
    // the offers go underneath at full size.
    for (const auto& [width, leftRow, scale, beside] : {Case{960, 300, 1, true}, Case{720, 88, 1, true},
                                                        Case{720, 300, 208 / 256.0f, true}, Case{720, 380, 1, false}}) {
        Node& hud = Make(fmt::format(R"(<node size="{} 1280">
              <OfferBerth _berth="offers/berth" _left="left" _right="right" _offers="offers/list/*"/>
              <node name="left" anchor="top left" pivot="top left" at="8 -168" size="{} 88"/>
              <node name="right" anchor="top right" pivot="top right" at="-8 -168" size="180 88"/>
              <node name="offers" inset="0">
                <node name="berth" anchor="top right" at="-136 -296" size="44"/>
                <node name="list" inset="0">
                  <node anchor="top right" at="160 -296" size="256 80"/>
                  <node name="offer_b" anchor="top right" at="160 -296" size="256 80"/>
                </node>
              </node>
            </node>)",
                                     width, leftRow));
        Step();
        const Rect right = hud.Find("right")->WorldRect();
        const Vec2 berth = hud.Find("berth")->Position();
        // Beside the row, the berth's centre lies 8 plus half a scaled offer to its left, at the
        // row's mid-height. Otherwise it keeps its place from the xml: the row's right edge is at
        // -8 and its top at -168, so the sums give -136 and -296 again.
        const Vec2 expected = beside ? Vec2{right.min.x - 8 - 128 * scale, (right.min.y + right.max.y) / 2}
                                     : Vec2{right.max.x - 128, right.max.y - 296 + 168};
        EXPECT_NEAR(berth.x, expected.x, 0.01) << width << " " << leftRow;
        EXPECT_NEAR(berth.y, expected.y, 0.01) << width << " " << leftRow;
        // Looks at the second offer, so that a scale applied just to the first would be noticed.
        EXPECT_NEAR(hud.Find("offer_b")->Scale().x, scale, 0.001) << width << " " << leftRow;
    }
}

TEST_F(HudWidgetsTest, ALatinFieldDropsEverythingElse) {
    auto& field = Make<InputField>(R"(<node template="widgets/input_field"><EnglishOnlyInputField/></node>)");
    // Typed text goes to the focused field, so this has to come first.
    field.SetFocused(true);
    Input::Type("a7 éЯ_Z");
    Step();
    // The digit, the space, the accented and the Cyrillic letter and the underscore are dropped,
    // leaving the two plain letters.
    EXPECT_EQ(field.Text(), "aZ");
}

TEST_F(HudWidgetsTest, OnlyTheFirstSceneOfARunHasNoCurtainToOpen) {
    // Builds a new curtain on each call, and each one counts as another scene of the run, so the
    // order of the calls matters.
    const auto opens = [this] { return Started("template='hud/curtain'", "doors").Active(); };
    EXPECT_FALSE(opens());
    EXPECT_TRUE(opens());
    // Begins a new run, after which the next curtain counts as the first again.
    Restart();
    EXPECT_FALSE(opens());
}

TEST_F(HudWidgetsTest, TheCurtainAnnouncesFirstAndRunsTheLatestActionOnce) {
    auto& curtain = Make<TransferController>(R"(<node template="hud/curtain"/>)");
    const BusLog log{TRANSFER_OPENED};
    Step();
    std::string ran;
    curtain.CLoseTransfer([&] { ran += "first"; });
    EXPECT_EQ(log.Heard().size(), 1u);
    // Replaces the action still waiting. The first must not run at all, neither now nor when the
    // curtain is done.
    curtain.CLoseTransfer([&] { ran += "second"; });
    RunFor(0.5f);
    // Half a second in, the message has long gone out but the action is still pending; it has run
    // by 1.5 seconds.
    EXPECT_EQ(ran, "");
    RunFor(1);
    EXPECT_EQ(ran, "second");

    Make("<node><Camera/></node>");
    Painter painter;
    TransferLayer::OpenTransfer();
    // An open layer must add nothing to the picture, and closing it has to show in the very next
    // paint.
    EXPECT_TRUE(painter.Paint().quads.empty());
    TransferLayer::CloseTransfer();
    EXPECT_FALSE(painter.Paint().quads.empty());
}

}  // namespace
}  // namespace ferrowind
