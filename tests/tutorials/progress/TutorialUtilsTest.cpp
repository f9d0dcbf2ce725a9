/*
 * Checks the saved bookkeeping behind the tutorials: the guided steps, the rows of the step table
 * with their branches, the fourteen rewards and the mark for a new version. The table keeps a
 * current row that looking up a branch moves, so the order of calls matters in those tests.
 * Several tests restart between writing and checking, so that the result does not rest on what was
 * held in memory.
 */
#include "tutorials/progress/TutorialUtils.h"

#include "core/bus/Signals.h"
#include "engine/base/Log.h"
#include "engine/content/Localization.h"
#include "state/character/CharacterUtils.h"
#include "state/text/TextUtils.h"
#include "support/GameTest.h"

namespace ferrowind {
namespace {

using enum TUTOR_MAIN;
using enum TutorialRewardState;

using TutorialUtilsTest = GameTest;

TEST_F(TutorialUtilsTest, ASubStepOnlyRisesWhileTheMainStepMayFall) {
    TutorialUtils::SetStepIndexTutor(TutorStep::UpgradeMainMachine, 2);
    TutorialUtils::SetStepIndexTutor(TutorStep::UpgradeMainMachine, 1);
    // The lower index was ignored. A caller that needs to go back has to write this key itself.
    EXPECT_EQ(Save().GetLong("StateTutor_UpgradeMainMachine"), 2);
    EXPECT_EQ(TutorialUtils::GetStepIndexTutor(TutorStep::Mine), 0);

    TutorialUtils::SetStepTutor(TutorStep::FinishTutor);
    // Unlike a sub-step, the main step may be set back, even from the end of the tutorial.
    TutorialUtils::SetStepTutor(TutorStep::SellUranus);
    EXPECT_EQ(TutorialUtils::GetStepTutor(), TutorStep::SellUranus);
}

TEST_F(TutorialUtilsTest, ABranchIsWalkedRowByRowUpToItsClosingRow) {
    int rows = 0;
    // IsFinishFAQ also makes the branch's first unfinished row the current one, which the body
    // then finishes. The limit of 100 turns a branch that never ends into a failed count instead
    // of an endless loop.
    for (; !TutorialUtils::IsFinishFAQ(TUTOR_SUBBRANCH::ENERGY) && rows < 100; ++rows) {
        TutorialUtils::SetFinish(TutorialUtils::GetCurrentFAQType());
    }
    EXPECT_EQ(rows, 12);
    EXPECT_EQ(Save().GetLong("FAQ_TASK__101"), 1);
    // Walking one branch leaves the others alone: the desert still begins at its first greeting.
    EXPECT_EQ(TutorialUtils::GetFirstActiveFAQ(TUTOR_SUBBRANCH::DESERT)->TutorNumber(), MAIN_DIALOG_GREETINGS_1);

    // A branch counts as finished while its closing row is the next one. Once that row is finished
    // too, no row is left, so the branch reads as unfinished and the current id is 0.
    TutorialUtils::SetFinish(ENERGY_FINISH);
    EXPECT_FALSE(TutorialUtils::IsFinishFAQ(TUTOR_SUBBRANCH::ENERGY));
    EXPECT_EQ(TutorialUtils::GetCurrentFAQId(), 0);

    // Makes a known row current, so that the lookups below can be seen to leave it in place.
    TutorialUtils::GetFirstActiveFAQ(TUTOR_SUBBRANCH::DESERT);
    for (const int notABranch : {0, 30}) {
        EXPECT_FALSE(TutorialUtils::IsFinishFAQ(static_cast<TUTOR_SUBBRANCH>(notABranch)));
        EXPECT_EQ(TutorialUtils::GetCurrentFAQType(), MAIN_DIALOG_GREETINGS_1) << notABranch;
    }
}

TEST_F(TutorialUtilsTest, CompletingAllFinishesEveryBranchAndAWipeSparesTheGuidedFlows) {
    TutorialUtils::SetStepTutor(TutorStep::Mine);
    TutorialUtils::CompleteAllTutor();
    Restart();
    for (const TUTOR_SUBBRANCH branch : EnumValues<TUTOR_SUBBRANCH>()) {
        // NONE has no rows to finish, so it alone is expected to stay unfinished.
        EXPECT_EQ(TutorialUtils::IsFinishFAQ(branch), branch != TUTOR_SUBBRANCH::NONE) << EnumName(branch);
    }

    TutorialUtils::ClearProgress();
    Restart();
    // The wipe clears the rows of the table, while the guided step set at the start survives both
    // the completion and the wipe.
    EXPECT_FALSE(TutorialUtils::GetCompleteTutorStep(MINE_DIALOG_1));
    EXPECT_EQ(TutorialUtils::GetStepTutor(), TutorStep::Mine);
}

TEST_F(TutorialUtilsTest, AWaitingRewardComesBeforeAnOpenOne) {
    int signals = 0;
    Context::Instance->SignalBus.Subscribe<UpdateTaskTutorSignal>(kUnowned, [&signals] { ++signals; });
    EXPECT_EQ(TutorialUtils::GetActiveTutorialReward(), nullptr);

    TutorialUtils::SetStateTutorialReward(MAIN_WAITING_SELL_PRODUCT_1, Open);
    TutorialUtils::SetStateTutorialReward(ENERGY_WAITING_FULL, Waiting);
    // UNKNOWN is accepted and announces a change like the others, which makes three signals for
    // three calls.
    TutorialUtils::SetStateTutorialReward(UNKNOWN, Waiting);
    EXPECT_EQ(signals, 3);
    Restart();
    // The open reward was set first, but one that waits to be taken has precedence.
    EXPECT_EQ(TutorialUtils::GetActiveTutorialReward()->TutorMain, ENERGY_WAITING_FULL);
}

TEST_F(TutorialUtilsTest, MigrationCompletesTheRewardsUpToOneAndOpensTheNext) {
    // Without a state the call migrates: every reward up to and including this one becomes
    // complete, and the next one opens.
    TutorialUtils::SetStateTutorialReward(ACTIVATE_BONUS_X2);
    Restart();
    const auto rewards = TutorialUtils::GetRewardsTutorials();
    EXPECT_EQ(std::ranges::count(rewards.first(6), Complete, &RewardsTutorial::State), 6);
    EXPECT_EQ(Save().GetLong("REWARD_TUTORIAL_COMPLETE_TOWNCITY_DIALOG_1"), 1);
    // Six complete, one open and seven closed make up the fourteen.
    EXPECT_EQ(std::ranges::count(rewards, Close, &RewardsTutorial::State), 7);

    // With UNKNOWN there is no reward to stop at, so all fourteen are completed.
    TutorialUtils::SetStateTutorialReward(UNKNOWN);
    EXPECT_EQ(std::ranges::count(rewards, Complete, &RewardsTutorial::State), 14);
}

TEST_F(TutorialUtilsTest, EveryRewardHasATaskText) {
    // Which term is asked for matters here, not whether it has a text.
    const Log::ErrorWatch missingTexts([](const std::string&) {});
    for (const RewardsTutorial& reward : TutorialUtils::GetRewardsTutorials()) {
        // A single space is the answer for a reward without a task, as UNKNOWN shows below.
        EXPECT_NE(TutorialUtils::GetTaskKey(reward.TutorMain), " ") << EnumName(reward.TutorMain);
    }
    EXPECT_EQ(TutorialUtils::GetTaskKey(ENERGY_WAITING_FULL),
              TextUtils::GetSafeTermTranslation("TUTOR_M_FULL_ENERGY_REFILL", "85"));
    // The reward bears the name of a town dialog, but its task is to upgrade the secondary
    // machine.
    EXPECT_EQ(TutorialUtils::GetTaskKey(TOWNCITY_DIALOG_1),
              Localization::Translate("TUTOR_M_UPGRADE_SECONDARY_MACHINE_0"));
    EXPECT_EQ(TutorialUtils::GetTaskKey(UNKNOWN), " ");
}

TEST_F(TutorialUtilsTest, ThePlayerKeepsTheSkinOfTheCostumeWornWhenFirstAsked) {
    FAQ dialog = FAQ().SetSkin(SkinType::PLAYER, SkinPosition::Left, "");
    CharacterUtils::OpenAllCostume();
    CharacterUtils::SetCurrentCostume(COSTUME_TYPE::WHITE);
    // The first question settles PLAYER as the skin of the white costume and keeps it, so a later
    // change of costume does not alter a dialog already in use.
    EXPECT_EQ(dialog.GetSkinType(), SkinType::PLAYER_COSTUME_1);
    CharacterUtils::SetCurrentCostume(COSTUME_TYPE::GOLD);
    EXPECT_EQ(dialog.GetSkinType(), SkinType::PLAYER_COSTUME_1);
}

TEST_F(TutorialUtilsTest, AVersionIsUncheckedUntilItIsMarked) {
    EXPECT_FALSE(TutorialUtils::IsNewVersionChecked());
    TutorialUtils::SetNewVersionChecked();
    EXPECT_TRUE(TutorialUtils::IsNewVersionChecked());
}

}  // namespace
}  // namespace ferrowind
