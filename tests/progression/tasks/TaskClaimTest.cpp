/*
 * Follows task progress from the counters to what the player sees and gets: claims and their
 * rewards, the rows of the task list, the task line on the character panel and the reports to the
 * platform's game services. Tests first raise counters through TasksUtils, then claim directly,
 * click in the user interface or broadcast an update. Rewards are read back from the wallet, the
 * mine tools, the experience and the progress of other tasks.
 */
#include "progression/tasks/TaskClaim.h"

#include <gmock/gmock.h>

#include "core/bus/Messenger.h"
#include "core/social/GameServicesHandler.h"
#include "engine/content/Localization.h"
#include "engine/services/Services.h"
#include "engine/ui/Label.h"
#include "locations/mine/MineUtils.h"
#include "progression/character/UICharacterPanel.h"
#include "progression/tasks/AchievementsController.h"
#include "progression/tasks/TaskWindow.h"
#include "progression/tasks/TasksUtils.h"
#include "state/character/CharacterUtils.h"
#include "state/wallet/GameUtils.h"
#include "support/BusLog.h"
#include "support/HubTest.h"
#include "tutorials/progress/TutorialUtils.h"

namespace ferrowind {
namespace {

using enum TASK_TYPE;
using testing::ElementsAre;
using testing::IsEmpty;

using TaskClaimTest = HubTest;

TEST_F(TaskClaimTest, TheVideoDoublesAllButTheExperienceOnce) {
    CharacterUtils::SetVIP(true);
    const auto bombs = MineUtils::GetCountTools(MineGameToolType::BOMB);
    TasksUtils::AppendProgress(GET_PRODUCT_A, 1e6);
    // The factor has to be set before the claim, which uses it up: afterwards it is back at 1.
    TasksUtils::SetCoefficientReward(GET_PRODUCT_A, 2);
    const BusLog bus{MessengerKeys::TASKS_REWARD_GET, MessengerKeys::NOTIFICATION_TASK_OFF};

    ClaimTask(GET_PRODUCT_A);
    // The counter no longer reaches the goal of the next level, so a second claim returns nothing
    // and the amounts below are those of a single one.
    EXPECT_THAT(ClaimTask(GET_PRODUCT_A), IsEmpty());

    // With the factor of 2, energy is 2 times 2000 and the VIP prize 2 bombs instead of 1. The 6
    // experience points are left undoubled.
    EXPECT_EQ(TasksUtils::GetTaskProgress(GET_ENERGY), 4000);
    EXPECT_EQ(CharacterUtils::GetAccumulatedExperience(), 6);
    EXPECT_EQ(MineUtils::GetCountTools(MineGameToolType::BOMB), bombs + 2);
    EXPECT_EQ(TasksUtils::GetTaskLVL(GET_PRODUCT_A), 1);
    EXPECT_EQ(TasksUtils::GetCoefficientReward(GET_PRODUCT_A), 1);
    EXPECT_THAT(bus.Heard(), ElementsAre(MessengerKeys::TASKS_REWARD_GET, MessengerKeys::NOTIFICATION_TASK_OFF));
}

TEST_F(TaskClaimTest, ARowPaysEveryLevelWithNoHudToFlyToAndNoVipPrize) {
    const auto diamonds = GameUtils::GetDiamond();
    const double money = GameUtils::GetMoney();
    // The amount is enough for all five levels at once, so the row can be claimed repeatedly
    // without further progress.
    TasksUtils::AppendProgress(SELL_PRODUCT_B, 55e9);
    auto& row = Instantiate<TaskElementController>(Template("tasks/row"), &DialogPool());
    row.Setup(SELL_PRODUCT_B);

    // Five clicks claim the five levels; the sixth finds the task completed and must pay nothing
    // more.
    for (int click = 0; click < 6; ++click) Click(row, "claim");

    EXPECT_EQ(GameUtils::GetMoney(), money + 43e6);
    // One term for each level, 185 in total.
    EXPECT_EQ(CharacterUtils::GetAccumulatedExperience(), 9 + 16 + 28 + 48 + 84);
    // VIP is not set here, so the diamonds stay as they were.
    EXPECT_EQ(GameUtils::GetDiamond(), diamonds);
    EXPECT_TRUE(row.GetNode().Find("completed")->Active());
    EXPECT_FALSE(row.GetNode().Find("claim")->Active());
}

TEST_F(TaskClaimTest, TheBoardIgnoresTaskReportsUntilTheTutorialIsOver) {
    const auto report = [] {
        Messenger::Broadcast(MessengerKeys::TASK_UPDATE, Bundle().Set(BundleKeys::TASK_UPDATE, GET_PRODUCT_A));
    };
    auto& panel = Make<UICharacterPanel>(R"(<node template="hud/character_panel"/>)", &DialogPool());
    const Label& text = Ref(panel.GetNode().Find("task_text"))->Require<Label>();
    // The panel gets time to reach its idle text, which is then kept for comparison.
    RunFor(2);
    const std::string idle = text.Text();

    report();
    EXPECT_EQ(text.Text(), idle);

    // The same report is ignored before this step and changes the text after it, so the tutorial
    // state is the only difference between the two.
    TutorialUtils::SetStepTutor(TutorStep::FinishTutor);
    report();
    EXPECT_EQ(text.Text(), Localization::Translate(TasksUtils::GetTaskDescription(GET_PRODUCT_A)));
}

TEST_F(TaskClaimTest, TheListPutsClaimsFirstAndCompletedTasksLast) {
    // Claiming through the last level makes this task completed, which sends it to the bottom, row
    // 30 of 31. The 15 bombs reach a goal but stay unclaimed, which puts that task on top, ahead
    // of untouched ones such as row 1.
    for (int level = 0; level < kTaskLevels; ++level) TasksUtils::CompleteTask(GET_PRODUCT_A);
    TasksUtils::AppendProgress(USE_BOMBS, 15);
    const Node& list = *Hub().ShowTasksStatsDialog(false, false)->GetNode().Find("tasks")->Find("content");
    Step(2);

    const auto text = [&](int row) { return list.Child(row).Find("description")->Require<Label>().Text(); };
    ASSERT_EQ(list.ChildCount(), 31);
    EXPECT_EQ(text(0), "Use bombs");
    EXPECT_EQ(text(1), "Mine radium");
    EXPECT_EQ(text(30), "Mine uranium");
}

// Stands in for a signed-in platform service. It answers at once, inside the call, and keeps the
// ids of achievements and scores in one list, so a test can check their order across both kinds.
struct SignedInServices final : NoGameServices {
    bool IsAvailable() const override { return true; }
    bool IsAuthenticated() const override { return true; }
    void Authenticate() override { AuthStatusChanged(AuthStatus::Authenticated, {}); }
    // The requested catalogue is ignored; the same two achievement ids are returned for any
    // request.
    void Load(Catalogue, ListAnswer answer) override {
        answer({"achievement_mechanic", "achievement_uranium_miner"}, {});
    }
    void ReportProgress(std::string_view id, double, Answer) override { reports.emplace_back(id); }
    void ReportScore(std::string_view id, std::int64_t, Answer) override { reports.emplace_back(id); }

    std::vector<std::string> reports;
};

TEST_F(TaskClaimTest, AchievementsAreReportedFromTheirGoalsOn) {
    Services::gameServices = std::make_unique<SignedInServices>();
    // The cast reaches the list that only this double has. The reference is valid as long as the
    // double stays installed.
    const auto& reports = static_cast<SignedInServices&>(*Services::gameServices).reports;
    Make<GameServicesHandler>("<node><GameServicesHandler/></node>").ConnectToServices();
    TasksUtils::AppendProgress(UPGRADE_MAIN_MACHINE, 4);
    TasksUtils::AppendProgress(UPGRADE_SECONDARY_MACHINE, 70);
    TasksUtils::AppendProgress(GET_PRODUCT_A, 10e6);

    // In the desert with four main machine upgrades, neither call may report anything, although
    // GET_PRODUCT_A already stands at 10e6.
    GameUtils::CurrentLocation = LOCATION_TYPE::DESERT;
    AchievementsController::TaskUpdate(UPGRADE_MAIN_MACHINE);
    AchievementsController::UpdateTaskGetProductA();
    EXPECT_THAT(reports, IsEmpty());

    GameUtils::CurrentLocation = LOCATION_TYPE::MAP;
    // The fifth upgrade is added on the map. GET_PRODUCT_A is unchanged from the first round, so
    // its report now depends on the location rather than on new progress.
    TasksUtils::AppendProgress(UPGRADE_MAIN_MACHINE, 1);
    // NONE is passed through the handler as well and must not add a report.
    for (const TASK_TYPE type : {NONE, UPGRADE_MAIN_MACHINE, COLLECT_DRAWINGS}) {
        AchievementsController::TaskUpdateHandler(Bundle().Set(BundleKeys::TASK_UPDATE, type));
    }
    AchievementsController::UpdateTaskGetProductA();
    EXPECT_THAT(reports, ElementsAre("achievement_mechanic", "leaderboard_collector", "achievement_uranium_miner"));
}

}  // namespace
}  // namespace ferrowind
