/*
 * Plays the guided tutorial lesson by lesson against a stage that holds just the tutorial
 * container and its anchors. A test saves a step and a sub-step, enters a scene, then fires the
 * signals that the rest of the game would send and taps the dialogs away. It checks the outcome in
 * the reward letters, the anchors with arrows and the saved step. The order matters: the step is
 * saved before the scene is entered, and each dialog must be heard before the next signal, since
 * Hear fails when no dialog is open and closes the one it finds.
 */
#include <numbers>

#include "core/bus/Messenger.h"
#include "state/energy/EnergyUtils.h"
#include "state/map/LocationUtils.h"
#include "state/map/MapUtils.h"
#include "state/tower/TowerUtils.h"
#include "state/wallet/GameUtils.h"
#include "support/Machines.h"
#include "support/TutorialTest.h"

namespace ferrowind {
namespace {

using enum TutorStep;

class FlowsTest : public TutorialTest {
protected:
    // The anchor "map" is also the container's buttonOpenMap, so its active flag tells whether the
    // lesson has revealed the button.
    bool IsMapButtonShown() const { return _stage->Find("map")->Active(); }
    static bool IsOpen(LOCATION_TYPE location) { return MapUtils::GetLocationState(location) == LOCATION_STATE::OPEN; }
    static TutorStep SavedStep() { return TutorialUtils::GetStepTutor(); }
};

TEST_F(FlowsTest, ANewGameGreetsCollectsAndSendsToTheMap) {
    Enter("Desert");
    EXPECT_FALSE(IsMapButtonShown());
    Hear("NEW_TUTOR_GREETINGS_1_1");
    // The second greeting follows after a pause; without this wait Hear would find no open dialog.
    RunFor(0.75f);
    Hear("NEW_TUTOR_GREETINGS_3_1");
    // The first reward is open and the other thirteen are not reached yet.
    EXPECT_EQ(Rewards(), "O.............");
    EXPECT_EQ(Shown("black_out").size(), 1u);

    // The signal for five products comes before the first take here and brings no dialog. Fired
    // again below, after a second take, it ends the lesson.
    Fire<CompleteProductAMore5Signal, CollectProduct>();
    EXPECT_FALSE(OpenDialog()) << "the first take never ends the lesson";
    // Brackets the hand's delay: it is absent after 2.8 seconds without a take and present after
    // 3.2. The next take removes it at once.
    RunFor(2.8f);
    EXPECT_TRUE(Shown("pointer_hand").empty());
    RunFor(0.4f);
    EXPECT_EQ(Shown("pointer_hand").size(), 1u);
    Fire<CollectProduct>();
    EXPECT_TRUE(Shown("pointer_hand").empty());

    Fire<CompleteProductAMore5Signal>();
    Hear("TUTOR_FIRST_OPEN_MAP_1");
    // The earned reward waits to be taken, and the one after it opens. Later lessons move the same
    // pair of letters along the row.
    EXPECT_EQ(Rewards(), "WO............");
    EXPECT_EQ(Arrows(), "map");
    EXPECT_EQ(SavedStep(), SellUranus);
}

TEST_F(FlowsTest, AMarketOpenedBeforeItsArrowCountsAndOnlyACloseAfterASaleEndsTheLesson) {
    SetStep(SellUranus);
    Enter("NuclearStation");
    Hear("TUTOR_NUCLEAR_GREETINGS_1_1");
    // The market is opened as soon as the greeting is gone, before an arrow points at it. Closing
    // it without a sale must not save the next step.
    Fire<OpenBlackMarketDialog, CloseBlackMarketDialog>();
    // Leaves time for an arrow to the market, which would read "target", to appear if the opening
    // had been missed.
    RunFor(1);
    EXPECT_EQ(Arrows(), "");
    EXPECT_EQ(SavedStep(), SellUranus);

    // No second opening is fired: the earlier one still counts, so a sale and a close are enough.
    Fire<SellProductASignal, CloseBlackMarketDialog>();
    EXPECT_EQ(Rewards(), ".WO...........");
    EXPECT_EQ(Arrows(), "map");
    EXPECT_EQ(SavedStep(), UpgradeMainMachine);
}

TEST_F(FlowsTest, AReplayNeverLowersATakenReward) {
    SetStep(SellUranus);
    // Marks the second reward as taken before the lesson that earns it runs again.
    TutorialUtils::SetStateTutorialReward(TUTOR_MAIN::MAIN_WAITING_SELL_PRODUCT_1, TutorialRewardState::Complete);
    Enter("NuclearStation");
    Hear("TUTOR_NUCLEAR_GREETINGS_1_1");
    Fire<OpenBlackMarketDialog, SellProductASignal>();
    // The sale would otherwise turn the second letter into W. It stays C, yet the third reward
    // still opens.
    EXPECT_EQ(Rewards(), ".CO...........");
}

TEST_F(FlowsTest, TheUpgradeLessonPaysItsWayToTheFirstMachine) {
    SetStep(UpgradeMainMachine);
    GameUtils::SetMoney(222);
    Enter("Desert");
    Hear("TUTOR_FIRST_YOU_HAVE_MONEY");
    // The dialog is opened twice, and the money after both is 999, which is 777 above the starting
    // 222.
    Fire<OpenUpgradeMainMachineDialogSignal, OpenUpgradeMainMachineDialogSignal>();
    EXPECT_EQ(GameUtils::GetMoney(), 999);
    Fire<UpgradeMainMachineSignal>();
    Hear("TUTOR_UPGRADE_5LVL_MAIN_MACHINE");
    Fire<UpgradeMainMachineToLevel2Signal>();
    Hear("TUTOR_BUY_SECONDARY_MACHINE");
    // Another 1000 on top of the 999 pays for the first secondary machine, whose place is unlocked
    // at the same time.
    EXPECT_EQ(GameUtils::GetMoney(), 1999);
    EXPECT_EQ(LocationUtils::GetStateMachinePlace(MACHINE_SUB_TYPE::DESERT_1), MACHINE_PLACE_STATE::UNLOCKED);

    Fire<OpenUpgradeSecondaryMachinesDialogSignal, BuyFirstSecondaryMachineSignal>();
    Hear("NEW_TUTOR_ENERGY_DIALOG_WARNING_NEW");
    // This one lesson earns two rewards, the third and the fourth, before it opens the fifth.
    EXPECT_EQ(Rewards(), "..WWO.........");
    EXPECT_EQ(Arrows(), "map");
    EXPECT_EQ(SavedStep(), RefuleEnergy);
}

TEST_F(FlowsTest, TheUpgradeLessonNeverAsksAgainForWhatThePlayerHas) {
    SetStep(UpgradeMainMachine, 1);
    Enter("Desert");
    Fire<UpgradeMainMachineToLevel2Signal>();
    // The scene is replaced while the dialog about the second machine is still unheard. The new
    // run does not repeat it and goes straight to the arrow.
    Enter("Desert");
    EXPECT_FALSE(OpenDialog());
    EXPECT_EQ(Arrows(), "target");

    // Ownership alone has to finish the lesson: no signal of a purchase is fired after this.
    OwnMachine(MACHINE_TYPE::MACHINE_DESERT_1a, 1);
    GameUtils::SetMoney(10);
    Enter("Desert");
    Hear("NEW_TUTOR_ENERGY_DIALOG_WARNING_NEW");
    EXPECT_EQ(GameUtils::GetMoney(), 1010) << "the top-up is a gift of every run";
    EXPECT_EQ(Rewards(), "..WWO.........");
    EXPECT_EQ(SavedStep(), RefuleEnergy);
}

TEST_F(FlowsTest, TheRefuelFillsTheStoreAndIsSavedOnlyAfterItsHighlight) {
    SetStep(RefuleEnergy);
    EnergyUtils::SetEnergy(1);
    Enter("NuclearStation");
    Hear("NEW_TUTOR_ENERGY_DIALOG_ORVID_2_NEW");
    Fire<OpenNuclearStationDialogSignal, CloseNuclearStationDialogSignal>();
    EXPECT_EQ(EnergyUtils::GetEnergy(), EnergyUtils::GetMaxEnergy());
    Hear("TUTOR_ENERGY_DIALOG_ORVID_3_NEW_2");
    // The highlight ends between 1.8 and 2.1 seconds after the dialog. Until then the old step
    // stays saved, so a player who leaves early gets the lesson again.
    RunFor(1.8f);
    EXPECT_EQ(SavedStep(), RefuleEnergy);
    RunFor(0.3f);
    EXPECT_EQ(Rewards(), "....WO........");
    EXPECT_EQ(SavedStep(), UpgradeSecondaryMachine);
}

TEST_F(FlowsTest, TheBoostLessonResumesAfterALocationChangeAndOpensTheTower) {
    SetStep(UpgradeSecondaryMachine);
    Enter("Desert");
    Hear("TUTOR_ENERGY_DIALOG_HELPER_NEW");
    // After the cancel the running lesson no longer answers signals, so collecting brings up no
    // dialog. Entering the scene again goes on with the next line instead of repeating the first.
    Fire<CancelTutorTokenSignal, CollectProductMachine1ASignal>();
    EXPECT_FALSE(OpenDialog());

    Enter("Desert");
    Hear("TUTOR_IMP_UPGRADE_SECONDARY_MACHINE_1_2");
    Fire<WaitActivateBusterX2Signal>();
    Hear("TUTOR_IMP_UPGRADE_SECONDARY_MACHINE_1_1");
    // This goes through Messenger and not the signal bus, so it needs a step of its own; Fire
    // takes two after each signal.
    Messenger::Broadcast(MessengerKeys::POINTER_FORCE_CLOSE_WITHOUT_TUTOR);
    Step();
    Fire<OpenUpgradeSecondaryMachinesDialogSignal, UpgradeSecondaryMachineToLevel2Signal>();
    Hear("TUTOR_TOWNCITY_1_1_NEW");
    EXPECT_EQ(Rewards(), ".....WWO......");
    EXPECT_EQ(Arrows(), "map");
    EXPECT_TRUE(IsOpen(LOCATION_TYPE::TOWNCITY));
    EXPECT_EQ(SavedStep(), BuyFirstFloor);
}

TEST_F(FlowsTest, AMachineThatIsUpgradedAlreadyStillEarnsItsReward) {
    SetStep(UpgradeSecondaryMachine, 2);
    OwnMachine(MACHINE_TYPE::MACHINE_DESERT_1a, 2);
    Enter("Desert");
    Hear("TUTOR_TOWNCITY_1_1_NEW");
    // The sixth reward stays unreached because the run starts at sub-step 2, past the part that
    // earns it.
    EXPECT_EQ(Rewards(), "......WO......");
}

TEST_F(FlowsTest, TheFirstFloorParksInTheDesertAndIsBuiltInTheTower) {
    SetStep(BuyFirstFloor);
    Enter("Desert");
    // In the desert a closed dialog must not start the tower's part of the lesson.
    Fire<CloseSkinnedDialogSignal>();
    EXPECT_FALSE(OpenDialog());

    Enter("Tower");
    Hear("TUTOR_TOWNCITY_2_1_NEW");
    EXPECT_EQ(Arrows(), "target");
    Fire<StartBuildingsFirstFloorSignal>();
    EXPECT_TRUE(Shown("black_out").empty());

    // The scene is entered again with the floor waiting to be opened. The black-out is there at
    // once, and the greeting is not repeated.
    TowerUtils::SetStateLastFloor(TOWER_STATE_LAST_FLOOR::WAITING_OPENING);
    Enter("Tower");
    EXPECT_EQ(Shown("black_out").size(), 1u) << "a build that ended meanwhile needs no signal";
    Fire<CompleteFirstFloorSignal>();
    Hear("TUTOR_DIALOG_FLOOR_END_BUILDING_NEW");
    EXPECT_EQ(Rewards(), ".......WO.....");
    EXPECT_EQ(SavedStep(), UpgradeNuclearStation);
}

TEST_F(FlowsTest, TheStationUpgradeLeadsStraightToTheLaboratoryWhenTheSecondFloorIsOpen) {
    SetStep(UpgradeNuclearStation);
    // With three floors open the lesson about the second floor has nothing to wait for, so both
    // lessons run in this one scene.
    TowerUtils::SetOpenFloorCount(3);
    Enter("NuclearStation");
    Hear("NUCLEAR_UPGRADE_DIALOG_UPGRADE_2_NEW");
    Fire<OpenNuclearUpgradeDialogSignal, BuyNuclearUpgradeDialogSignal>();
    EXPECT_EQ(SavedStep(), BuySecondFloor);
    Hear("TUTOR_DIALOG_BANK_BUILD_MANAGER_FLOOR_NEW");
    // Enter waits out only the first lead-in; the dialog of the following lesson needs the same
    // time again.
    RunFor(kLeadIn);
    Hear("TUTOR_DIALOG_LABORATORY_FIND_NEW");
    EXPECT_EQ(Rewards(), "........WWO...");
    EXPECT_TRUE(IsOpen(LOCATION_TYPE::LABORATORY));

    Fire<CloseSkinnedDialogSignal, CloseSkinnedDialogSignal>();
    EXPECT_FALSE(OpenDialog()) << "the rest belongs in the laboratory";
    EXPECT_EQ(Arrows(), "map");
}

TEST_F(FlowsTest, TheLaboratoryHandsOverToTheMineWhichWaitsForTheThirdFloor) {
    SetStep(BuySecondFloor, 1);
    TowerUtils::SetOpenFloorCount(3);
    Enter("Laboratory");
    Hear("TUTOR_LABORATORY_GREETINGS_2_1");
    Fire<OpenConstructorDialogSignal>();
    RunFor(1.5f);
    Hear("TUTOR_LABORATORY_GREETINGS_4_1_NEW");
    Fire<CloseConstructorDialogSignal>();
    EXPECT_EQ(SavedStep(), Mine);
    Hear("TUTOR_LABORATORY_GREETINGS_ORVID_NEW_2");
    Fire<CloseConstructorDialogSignal>();

    Enter("Tower");
    EXPECT_FALSE(OpenDialog());
    // The signal that ended the first floor's build also ends this wait. The floor count is still
    // 3, so it is the signal and not the count that moves the lesson on.
    Fire<CompleteFirstFloorSignal>();
    Hear("TUTOR_MINE_GREETINGS_5_1");
    EXPECT_EQ(Rewards(), "..........WWO.");
    EXPECT_EQ(Arrows(), "map");
    EXPECT_TRUE(IsOpen(LOCATION_TYPE::MINE));
}

TEST_F(FlowsTest, TheMineEndsTheTutorial) {
    SetStep(Mine, 1);
    // The extra second gives the arrow time to appear after the lead-in.
    Enter("Mine", kLeadIn + 1);
    EXPECT_EQ(Arrows(), "target");
    Fire<OpenMine, CloseMine>();
    Hear("TUTOR_CHEST_NEW_1");
    EXPECT_EQ(Save().GetLong("COUNT_NORMAL_CHESTS_"), 1);
    // The usual "target" anchor is given no size, so the "tower" anchor stands in as a chest
    // button of 162 by 54. It must be in place before the signal that brings up the black-out.
    Node& chestButton = *_stage->Find("tower");
    chestButton.SetSize({162, 54});
    Scene::Find<TutorialSceneContainer>()->ButtonOpenChestPosition = &chestButton;
    Fire<OpenChestDialogSignal>();
    const Node& blackOut = *Shown("black_out").at(0);
    // The anchor was placed at 100 0, and a hundred of those units make one unit of position.
    EXPECT_EQ(blackOut.Position().x, 1);
    // The clear spot takes in the button, and no more of the row of chests.
    const Vec2 hole = blackOut.Scale() * Pointer::kHoleDiameter;
    // An ellipse with a rectangle's proportions passes through its corners when each diameter is
    // √2 times the side: about 229.1 by 76.4 here.
    EXPECT_NEAR(hole.x, 162 * std::numbers::sqrt2, 0.01);
    EXPECT_NEAR(hole.y, 54 * std::numbers::sqrt2, 0.01);
    Fire<OpenChestSignal, CloseChestDialogSignal>();
    Hear("TUTOR_CHEST_NEW_2");
    Hear("TUTOR_INSTRUMENTS_NEW");
    Fire<UpgradeMineSignal>();
    // The last two rewards are earned and none is left to open.
    EXPECT_EQ(Rewards(), "............WW");
    EXPECT_EQ(SavedStep(), FinishTutor);
}

TEST_F(FlowsTest, SkippedMineStatesStillEarnTheirRewards) {
    // Sub-step 2 lies past the signals that normally earn the thirteenth reward, so entering the
    // scene has to grant it.
    SetStep(Mine, 2);
    Enter("Mine");
    EXPECT_EQ(Rewards(), "............WO");

    SetStep(Mine, 5);
    // The level is written straight into the save, so the player's state is initialised again
    // before the scene is entered.
    Save().SetLong("LVL_BUILDINGS_MINE_SECOND_PLANT", 1);
    PlayerState::InitializeGame();
    Enter("Mine");
    EXPECT_EQ(Rewards(), "............WW");
    EXPECT_EQ(SavedStep(), FinishTutor);
}

}  // namespace
}  // namespace ferrowind
