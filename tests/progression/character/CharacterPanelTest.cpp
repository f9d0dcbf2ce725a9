/*
 * Drives the character panel, the level-up dialog and the experience steps behind them, through
 * simulated clicks and passing time in a hub scene. Most tests set experience or tutorial state
 * first and then build the panel, because the panel picks up waiting work once it runs. RunFor
 * gives the loops and flights time to finish before the wallet, the level or the visible pieces
 * are read. Several tests guard against paying the same reward twice.
 */
#include "engine/ui/Label.h"
#include "locations/laboratory/ConstructorItemUtils.h"
#include "progression/character/LevelUps.h"
#include "progression/character/LvlDialogUpgrade.h"
#include "progression/character/TutorialErrands.h"
#include "progression/character/UICharacterPanel.h"
#include "progression/rewards/RewardController.h"
#include "state/character/CharacterUtils.h"
#include "state/wallet/GameUtils.h"
#include "support/BusLog.h"
#include "support/HubTest.h"
#include "support/Loudspeaker.h"
#include "tutorials/progress/TutorialUtils.h"

namespace ferrowind {
namespace {

class CharacterPanelTest : public HubTest {
protected:
    // The panel is kept in _panel, which Piece searches, so this has to run before Piece is used.
    // The Step gives the new panel a frame before a test touches it.
    UICharacterPanel& MakePanel() {
        _panel = Make<UICharacterPanel>(R"(<node template="hud/character_panel"/>)", &DialogPool());
        Step();
        return *_panel;
    }

    Node& Piece(std::string_view name) const { return *Ref(_panel->GetNode().Find(name)); }

    Ref<UICharacterPanel> _panel;
};

// The 30 points split into 10 for level 1, 15 for level 2 and 5 left over in level 3. The last
// step is marked unfinished and a fourth call finds nothing. The two finished levels pay 20,000
// together.
TEST_F(CharacterPanelTest, ExperienceIsTakenOneLevelAtATime) {
    const double money = GameUtils::GetMoney();
    CharacterUtils::SetAccumulatedExperience(30);

    EXPECT_EQ(TakeExperienceStep(), (ExperienceStep{1, 10, 10, true}));
    EXPECT_EQ(TakeExperienceStep(), (ExperienceStep{2, 15, 15, true}));
    EXPECT_EQ(TakeExperienceStep(), (ExperienceStep{3, 5, 5, false}));
    EXPECT_EQ(TakeExperienceStep(), std::nullopt);
    EXPECT_EQ(CharacterUtils::GetExp(), 5);
    EXPECT_EQ(GameUtils::GetMoney(), money + 20'000);
}

TEST_F(CharacterPanelTest, AnInterruptedLevelUpPaysOnce) {
    const auto diamonds = GameUtils::GetDiamond();
    CharacterUtils::SetAccumulatedExperience(12);
    // The first panel goes away before its level-up loop has been given time to run. The second
    // must finish the job: 12 points less the 10 for level 1 leave 2, and the diamond arrives once
    // for both panels.
    MakePanel().GetNode().Destroy();
    Step();

    MakePanel();
    RunFor(1);
    EXPECT_EQ(CharacterUtils::GetLVL(), 2);
    EXPECT_EQ(CharacterUtils::GetExp(), 2);
    EXPECT_EQ(GameUtils::GetDiamond(), diamonds + 1);
}

TEST_F(CharacterPanelTest, TheButtonsWakeAfterALoopThatEndsExactlyOnALevel) {
    // Exactly 10 points finish level 1 with no remainder, so no further step follows that could
    // wake the buttons. They stay locked under the dialog until its reward is taken.
    CharacterUtils::SetAccumulatedExperience(10);
    MakePanel();
    RunFor(1);
    const Button& portrait = Piece("portrait").Require<Button>();
    EXPECT_FALSE(portrait.Interactable());

    Click(*Ref(Scene::Find<LvlDialogUpgrade>()), "take");
    EXPECT_TRUE(portrait.Interactable());
}

TEST_F(CharacterPanelTest, TheDialogHandsTheLoopBackToWhoeverOpenedIt) {
    using enum MessengerKeys;
    for (const bool fromStats : {false, true}) {
        // A fresh log per pass keeps the messages of the first dialog out of the second. The order
        // matters: the message that continues the loop comes before the one that reports the
        // closing.
        const BusLog log{UPDATE_LEVEL_IN_SCENE, UPDATE_LEVEL_IN_STATS_DIALOG, DIALOG_LVL_UPGRADE_CLOSE};
        Click(*Hub().ShowUpgradeLVLDialog(fromStats, 51), "take");
        const auto next = fromStats ? UPDATE_LEVEL_IN_STATS_DIALOG : UPDATE_LEVEL_IN_SCENE;
        EXPECT_EQ(log.Heard(), (std::vector{next, DIALOG_LVL_UPGRADE_CLOSE}));
    }
}

TEST_F(CharacterPanelTest, ADoubleTapDoesNotPayTheNextTutorialReward) {
    TutorialUtils::SetStateTutorialReward(TUTOR_MAIN::MAIN_WAITING_COLLECT_PRODUCT_1, TutorialRewardState::Waiting);
    // This second reward is the one an extra tap could reach. Two taps must still add only 100 and
    // leave the button hidden.
    TutorialUtils::SetStateTutorialReward(TUTOR_MAIN::MAIN_WAITING_SELL_PRODUCT_1, TutorialRewardState::Open);
    const double money = GameUtils::GetMoney();
    MakePanel();
    RunFor(1);

    Click(*_panel, "take_reward");
    Click(*_panel, "take_reward");
    RunFor(1);
    EXPECT_EQ(GameUtils::GetMoney(), money + 100);
    EXPECT_FALSE(Piece("take_reward").Active());
}

TEST_F(CharacterPanelTest, ABlueprintRewardIsGrantedWhenItsIconLands) {
    MakePanel();
    AppendRewardTutor({.RewardType = REWARD_TYPE::DRAWING, .CountReward = 1}, {});
    // The part is not granted when the reward is queued, only during the flight time that follows.
    EXPECT_EQ(ConstructorItemUtils::GetAllFoundParts(), 0);
    RunFor(3);
    EXPECT_EQ(ConstructorItemUtils::GetAllFoundParts(), 1);
}

TEST_F(CharacterPanelTest, LevelRewardsLandAfterTheirDialogIsGone) {
    // These tagged nodes give the flying rewards somewhere to land in a scene built without the
    // panel.
    Make(R"(<node><node tag="moneyTarget" size="50"/><node tag="CharacterPanel" size="50"/></node>)", &DialogPool());
    const Loudspeaker speaker;
    const auto heard = [&](const char* sound) { return std::ranges::count(speaker.Played(), sound); };
    const double money = GameUtils::GetMoney();

    Click(*Hub().ShowUpgradeLVLDialog(false, 6), "take");
    RewardController::FlyRewardLevelUP(REWARD_TYPE::LOCATION_JUNGLE, 1);
    EXPECT_FALSE(Scene::Find<LvlDialogUpgrade>());
    // No landing sound may be heard while the dialog is only just gone.
    EXPECT_EQ(heard("money") + heard("reward_1"), 0);

    RunFor(3);
    EXPECT_EQ(heard("money"), 1);
    EXPECT_EQ(heard("reward_1"), 1) << "the chest's; the jungle has no map button to fly to";
    // The flights are only for show here: the money sound plays, yet the balance stays as it was.
    EXPECT_EQ(GameUtils::GetMoney(), money);
}

TEST_F(CharacterPanelTest, ATaskThatComesWhileTheBoardClosesIsStillShown) {
    MakePanel();
    RunFor(2);
    _panel->Close();
    // Reopening comes with no frame after Close, so the board must end at its opened position
    // although a closing move was asked for first.
    _panel->Reopen();
    RunFor(2);
    EXPECT_FLOAT_EQ(Piece("task_board").LocalPosition().x, Piece("board_opened").LocalPosition().x);
}

TEST_F(CharacterPanelTest, ATaskShowsItsPercentageUntilItIsComplete) {
    MakePanel();
    // Negative values are held at zero, except -1, which blanks the text to a single space. So -3
    // reads 0.00% while -1 shows no number.
    const std::pair<float, std::string_view> cases[] = {{42.5f, "42.50%"}, {-3, "0.00%"}, {-1, " "}};
    for (const auto& [percentage, text] : cases) {
        _panel->SetTaskView("Dig", percentage, false);
        EXPECT_EQ(Piece("task_progress").Find("text")->Require<Label>().Text(), text);
    }

    _panel->SetTaskView("Dig", 100, true);
    EXPECT_TRUE(Piece("task_done").ActiveSelf());
    EXPECT_FALSE(Piece("task_progress").ActiveSelf());
}

TEST_F(CharacterPanelTest, TheBoardLeadsOnFromTheTowerOnceTheFloorIsBought) {
    EXPECT_EQ(TutorPlace(TutorStep::BuySecondFloor, 0), LOCATION_TYPE::TOWNCITY);
    // The same tutorial step points to another place once its second argument goes from 0 to 1.
    EXPECT_EQ(TutorPlace(TutorStep::BuySecondFloor, 1), LOCATION_TYPE::LABORATORY);
    EXPECT_EQ(TutorPlace(TutorStep::Mine, 2), LOCATION_TYPE::MINE);
}

}  // namespace
}  // namespace ferrowind
