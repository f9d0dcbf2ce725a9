/*
 * Opens the blueprint dialog through the hub and checks how parts land, sticks move, arrows browse
 * and finished items are collected. Parts and item states are saved through ConstructorItemUtils,
 * and the dialog shows and changes that state, so the tests prepare the state first, open the
 * dialog and then run time for its animations. Collecting is checked through its effects on
 * costumes, robots, locations, machine places and tasks.
 */
#include "locations/laboratory/ConstructorDialog.h"

#include "engine/render/Image.h"
#include "engine/ui/Button.h"
#include "locations/laboratory/BlueprintViews.h"
#include "locations/laboratory/ConstructorItemUtils.h"
#include "locations/laboratory/HologramAddController.h"
#include "progression/tasks/TasksUtils.h"
#include "state/character/CharacterUtils.h"
#include "state/map/LocationUtils.h"
#include "state/map/MapUtils.h"
#include "state/tower/TowerUtils.h"
#include "support/HubTest.h"

namespace ferrowind {
namespace {

using enum CONSTRUCTOR_ITEM_TYPE;

class ConstructorDialogTest : public HubTest {
protected:
    // Parts are numbered from 1, since 0 is no part. The state is set directly, without a dialog
    // or its animation.
    static void FindParts(CONSTRUCTOR_ITEM_TYPE item, int count) {
        for (int part = 1; part <= count; ++part) {
            ConstructorItemUtils::SetPartState(item, CONSTRUCTOR_PART_TYPE{part}, CONSTRUCTOR_PART_STATE::FOUND);
        }
    }

    // A part other than NONE opens the dialog as a new find. The cast to a reference throws if the
    // hub shows another kind of dialog, so a test stops there instead of going on with the wrong
    // one.
    static ConstructorDialog& Open(CONSTRUCTOR_ITEM_TYPE item, CONSTRUCTOR_PART_TYPE newPart = {}) {
        const bool isNew = newPart != CONSTRUCTOR_PART_TYPE::NONE;
        return dynamic_cast<ConstructorDialog&>(*Hub().ShowConstructorDialog(item, newPart, isNew));
    }

    static bool LooksCollectable(const Dialog& dialog) {
        // Judges by the button's picture, what the player sees, not by whether it accepts a press.
        return dialog.GetNode().Find("collect")->Find("face")->Require<Image>().GetSprite() ==
               Sprite("ui/button_green");
    }

    void PressCollect(CONSTRUCTOR_ITEM_TYPE item) {
        auto& dialog = Open(item);
        // Pressed whether or not the item can be collected, so callers can also check that a press
        // is refused. Hiding the dialog leaves the hub clear for the next one.
        Click(dialog, "collect");
        dialog.Hide();
    }
};

TEST_F(ConstructorDialogTest, TheSixthPartLandsInItsOwnDialogAndEnablesItsButton) {
    FindParts(DRON, 5);
    const auto& below = Open(FIRST_COSTUME);
    const auto& dialog = Open(DRON, CONSTRUCTOR_PART_TYPE::PART_06);
    const Node& piece = dialog.GetNode().GetInChildren<ConstructorItem>()->GetConstructorParts().back()->GetNode();
    // Opening the dialog has already recorded the sixth part; only its picture waits for the
    // animation.
    EXPECT_EQ(ConstructorItemUtils::GetAllFoundParts(), 6);
    EXPECT_EQ(TasksUtils::GetTaskProgress(TASK_TYPE::FIND_DRAWINGS), 1);

    // The landing must fall between 1.9 and 2.2 seconds. Until then both the piece and the green
    // button would give the find away.
    RunFor(1.9f);
    EXPECT_FALSE(piece.Active());
    EXPECT_FALSE(LooksCollectable(dialog));
    RunFor(0.3f);
    EXPECT_TRUE(piece.Active());
    EXPECT_TRUE(LooksCollectable(dialog));
    // Another item's dialog is open underneath and must not react to this landing.
    EXPECT_FALSE(LooksCollectable(below));
}

// A stick blinks into its slot: it is home by half time, springs halfway out, and settles. It leaves the same way.
TEST_F(ConstructorDialogTest, SticksBlinkIntoTheirSlotsAndOut) {
    FindParts(FIRST_COSTUME, 1);
    FindParts(DRON, 1);
    auto& dialog = Open(FIRST_COSTUME);
    const Node& stick = dialog.GetNode().Find("sticks")->Child(1);
    const float seat = 56;
    const float out = seat - 50;
    // What a stick travels in a frame at its fastest; an out-quad slide would miss every check by ten times that.
    const float frame = 3.5f;
    EXPECT_NEAR(stick.LocalPosition().y, out, frame);
    RunFor(0.25f);
    EXPECT_NEAR(stick.LocalPosition().y, seat, frame);
    // Now 0.375 seconds in, three quarters of the way: the stick is at 31, between 6 and 56. The
    // last wait passes the end at half a second.
    RunFor(0.125f);
    EXPECT_NEAR(stick.LocalPosition().y, (seat + out) / 2, frame);
    RunFor(0.2f);
    EXPECT_NEAR(stick.LocalPosition().y, seat, frame);

    Click(dialog, "next");
    // Leaving runs on the same timing in the other direction: fully out at 0.25 seconds, halfway
    // back at 0.375.
    RunFor(0.25f);
    EXPECT_NEAR(stick.LocalPosition().y, out, frame);
    RunFor(0.125f);
    EXPECT_NEAR(stick.LocalPosition().y, (seat + out) / 2, frame);
}

TEST_F(ConstructorDialogTest, BrowsingStopsAtBothEndsAndLeavesTheFrameWithoutAStick) {
    FindParts(FIRST_COSTUME, 1);
    auto& dialog = Open(FIRST_COSTUME);
    const Node& blueprints = *dialog.GetNode().Find("blueprints");
    const Node& sticks = *dialog.GetNode().Find("sticks");
    const auto shown = [&] {
        // Gives the index of the first blueprint switched on, or -1 if there is none.
        for (int item = 0; item < blueprints.ChildCount(); ++item) {
            if (blueprints.Child(item).ActiveSelf()) return item;
        }
        return -1;
    };
    const auto usable = [&](std::string_view arrow) {
        return dialog.GetNode().Find(arrow)->Require<Button>().Interactable();
    };
    RunFor(0.6f);
    // Sticks are indexed by the number of parts found, so one part shows child 1, and child 0
    // stays off even for an item without parts.
    EXPECT_FALSE(sticks.Child(0).ActiveSelf());
    EXPECT_TRUE(sticks.Child(1).ActiveSelf());
    EXPECT_FALSE(usable("previous"));

    Click(dialog, "next");
    RunFor(0.5f);
    EXPECT_EQ(shown(), 1);
    EXPECT_FALSE(sticks.Child(0).ActiveSelf());
    EXPECT_TRUE(usable("previous"));

    // There are twelve blueprints, six parts each of 72, so twelve more clicks from the second one
    // run past the end. The extra clicks must be ignored, and clicks without frames between them
    // must not confuse the animation.
    for (int step = 0; step < 12; ++step) Click(dialog, "next");
    RunFor(0.5f);
    EXPECT_EQ(shown(), blueprints.ChildCount() - 1);
    EXPECT_FALSE(usable("next"));

    for (int step = 0; step < 12; ++step) Click(dialog, "previous");
    RunFor(0.5f);
    EXPECT_EQ(shown(), 0);
    EXPECT_FALSE(usable("previous"));
    EXPECT_TRUE(usable("next"));
    EXPECT_FALSE(sticks.Child(0).ActiveSelf());
}

TEST_F(ConstructorDialogTest, EachKindOfBlueprintGrantsItsItemOnce) {
    for (const auto item : {FIRST_COSTUME, DRON, MAP_SWAMP, MACHINE_SWAMP_7}) {
        FindParts(item, 6);
        PressCollect(item);
        // The second press finds the item already collected, so the task must count 4 and not 8.
        PressCollect(item);
    }
    EXPECT_NE(CharacterUtils::GetCostumeState(COSTUME_TYPE::YELLOW), COSTUME_STATE::CLOSED);
    EXPECT_EQ(TowerUtils::GetRobotsType(), ROBOT_TYPE::FAST);
    EXPECT_EQ(MapUtils::GetLocationState(LOCATION_TYPE::SWAMP), LOCATION_STATE::OPEN);
    EXPECT_EQ(LocationUtils::GetStateMachinePlace(MACHINE_PLACE::PLACE_SWAMP_07), MACHINE_PLACE_STATE::UNLOCKED);
    EXPECT_EQ(TasksUtils::GetTaskProgress(TASK_TYPE::COLLECT_DRAWINGS), 4);
}

TEST_F(ConstructorDialogTest, NeitherAMissingPartNorTheCollectStateLetsAnItemBeCollected) {
    FindParts(DRON, 5);
    PressCollect(DRON);
    // The saved state alone says that the item is ready, but no part has been found, so the press
    // must still be refused.
    ConstructorItemUtils::SetItemState(MAP_SWAMP, CONSTRUCTOR_ITEM_STATE::COLLECT);
    PressCollect(MAP_SWAMP);
    EXPECT_EQ(ConstructorItemUtils::GetAllFoundDrawing(), 0);
}

TEST_F(ConstructorDialogTest, TheSpeedUpMovesTheStartAQuarterOfAnHourBack) {
    ConstructorItemUtils::SetStartCollectCollection(DRON, kTicksPerHour);
    Open(DRON).UpdateTimePerAds();
    // The start moves from 60 minutes to 45: an earlier start means that more of the wait has
    // already passed.
    EXPECT_EQ(ConstructorItemUtils::GetStartCollectCollection(DRON), 45 * kTicksPerMinute);
}

TEST_F(ConstructorDialogTest, PrizesBringEveryPartAndThenNothing) {
    // Finds 71 of the 72 parts, leaving exactly one for the calls below.
    for (int part = 1; part < 72; ++part) HologramAddController::AddRandomPartWithoutDialog();
    EXPECT_FALSE(Scene::Find<ConstructorDialog>());

    const auto& granter = Node::Create("granter").Add<HologramAddController>();
    granter.AddRandomPart();
    // Nothing is left by now, so this call must neither add a part nor open a second dialog.
    granter.AddRandomPart();
    EXPECT_EQ(ConstructorItemUtils::GetAllFoundParts(), 72);
    EXPECT_EQ(Scene::FindAll<ConstructorDialog>().size(), 1u);
}

}  // namespace
}  // namespace ferrowind
