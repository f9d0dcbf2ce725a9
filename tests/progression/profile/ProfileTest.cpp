/*
 * Checks the task board on the character panel and the level-up loop of the profile dialog.
 * Progress reported on the message bus can take over the board for a short while, after which the
 * tutorial text returns. Timing is tested just before and just after the limit.
 */
#include "core/bus/Messenger.h"
#include "engine/ui/Label.h"
#include "progression/character/LvlDialogUpgrade.h"
#include "progression/profile/TasksStatsDialog.h"
#include "progression/tasks/TasksUtils.h"
#include "state/character/CharacterUtils.h"
#include "state/wallet/GameUtils.h"
#include "support/HubTest.h"

namespace ferrowind {
namespace {

class ProfileTest : public HubTest {
protected:
    ProfileTest() {
        // Written before InitializeGame, so that the game starts up with this tutorial state
        // already saved.
        Save().SetLong("StateTutor_", 1000);
        PlayerState::InitializeGame();
        _panel = &Instantiate(Template("hud/character_panel"), &DialogPool());
        RunFor(1);
    }

    std::string BoardText() const { return _panel->Find("task_text")->Require<Label>().Text(); }
    bool BoardIsOut() const {
        return _panel->Find("task_board")->Position() == _panel->Find("board_opened")->Position();
    }

    // Adding progress and announcing it are separate calls, and the board needs the second to
    // react.
    static void Report(TASK_TYPE type, double progress) {
        TasksUtils::AppendProgress(type, progress);
        TasksUtils::BroadcastUpdate(type);
    }

    Ref<Node> _panel;
};

TEST_F(ProfileTest, ATaskTakesTheBoardForThreeSecondsWhenItPassesATenth) {
    Report(TASK_TYPE::DESTROY_BLOCKS, 4);
    EXPECT_EQ(BoardText(), "Mine uranium");

    Report(TASK_TYPE::DESTROY_BLOCKS, 22);
    // A report without progress must not push the running task off the board.
    Report(TASK_TYPE::OPEN_COSTUME, 0);
    RunFor(2.9f);
    EXPECT_EQ(BoardText(), "Break blocks in the mine");
    RunFor(0.2f);
    EXPECT_EQ(BoardText(), "Mine uranium");

    // One more block passes no further tenth, so the tutorial text stays.
    Report(TASK_TYPE::DESTROY_BLOCKS, 1);
    EXPECT_EQ(BoardText(), "Mine uranium");
}

TEST_F(ProfileTest, TheBoardLeavesWithTheLastTask) {
    ASSERT_TRUE(BoardIsOut());
    // A task can have several stages, so it is completed repeatedly until it is no longer active.
    for (const Task& task : TasksUtils::GetTaskList()) {
        while (task.IsTaskActive()) TasksUtils::CompleteTask(task.GetTaskType());
    }
    Messenger::Broadcast(MessengerKeys::TASKS_REWARD_GET);
    RunFor(2);
    EXPECT_FALSE(BoardIsOut());
}

TEST_F(ProfileTest, ALevelUpThatIsCutShortIsPaidOnceAndStillCelebrated) {
    const double money = GameUtils::GetMoney();
    // Level 1 takes 10 of the 14 points and leaves 4.
    CharacterUtils::SetAccumulatedExperience(14);
    auto& profile = static_cast<TasksStatsDialog&>(*Hub().ShowTasksStatsDialog(true, false));
    RunFor(0.3f);
    profile.ShowStats();
    // Hiding the profile at once interrupts the loop it has just started. One dialog must still
    // appear, and the 10,000 must be paid a single time.
    profile.Hide();
    RunFor(3);

    const auto dialogs = Scene::FindAll<LvlDialogUpgrade>();
    ASSERT_EQ(dialogs.size(), 1u);
    Click(*dialogs[0], "take");
    RunFor(3);
    EXPECT_EQ(GameUtils::GetMoney(), money + 10'000);
    EXPECT_EQ(CharacterUtils::GetLVL(), 2);
    EXPECT_EQ(CharacterUtils::GetExp(), 4);
}

}  // namespace
}  // namespace ferrowind
