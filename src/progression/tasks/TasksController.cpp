/*
 * Decides which task the HUD's board shows and when the board opens, reopens or closes. Messages
 * from the bus lead to ShowTaskOnTaskBoard, which either lends the board to the reporting task for
 * a few seconds or shows the first active one. The pending wait is all that is remembered here
 * between messages; counters, thresholds and the main task live in TasksUtils.
 */
#include "progression/tasks/TasksController.h"

#include "core/bus/Messenger.h"
#include "engine/content/Localization.h"
#include "progression/character/UICharacterPanel.h"
#include "progression/tasks/TasksUtils.h"
#include "state/setups/TaskIconSetup.h"
#include "state/wallet/GameUtils.h"
#include "tutorials/progress/TutorialUtils.h"

namespace ferrowind {
namespace {

const ComponentTypes<TasksController> kTypes;

constexpr float kAccentSeconds = 3;

bool IsTutorialFinished() {
    return TutorialUtils::GetStepTutor() == TutorStep::FinishTutor;
}

/// True once for a report, however many tenths it passes.
bool TakeAccent(TASK_TYPE type) {
    // The check moves the threshold by one tenth only, so the update after it has to catch up with
    // the counter. With a goal of 100, a threshold near 10 and a counter at 35, the check answers
    // true and the update sets about 40, so a next report at 38 stays quiet.
    const bool passed = TasksUtils::CheckAccentValue(type);
    TasksUtils::UpdateAccentValue(type);
    const Task& task = TasksUtils::GetTask(type);
    return passed && task.IsTaskActive() && !task.IsClaimable();
}

}  // namespace

void TasksController::Describe(Fields& fields) {
    fields.Required("_uiCharacterPanel", _uiCharacterPanel);
}

void TasksController::OnEnable() {
    using enum MessengerKeys;
    Messenger::AddListener(TASK_UPDATE, WhileEnabled(), [this](const Bundle& bundle) { RefreshTasks(bundle); });
    // These messages name no task, so their handler looks up the first active one itself.
    for (const MessengerKeys key : {TOWNCITY_FLOOR_COMPLETE_BUILDING, TASKS_REWARD_GET, LANGUAGE_CHANGED}) {
        Messenger::AddListener(key, WhileEnabled(), [this] { ShowNewTaskIfNeed(); });
    }
}

void TasksController::Start() {
    if (GameUtils::GetTutorStatus()) return;
    _uiCharacterPanel->Open();
    ShowTaskOnTaskBoard(TasksUtils::GetFirstActiveTask());
}

void TasksController::ShowNewTaskIfNeed() {
    // Once every task is done the board closes instead of sliding back in: it has nothing left to show, and opened
    // again it would only repeat the task that was just completed.
    const TASK_TYPE first = TasksUtils::GetFirstActiveTask();
    ShowTaskOnTaskBoard(first);
    if (first != TASK_TYPE::NONE) _uiCharacterPanel->Reopen();
}

void TasksController::RefreshTasks(const Bundle& bundle) {
    const auto type = bundle.Get<TASK_TYPE>(BundleKeys::TASK_UPDATE);
    if (TasksUtils::GetTask(type).GetTaskType() != TASK_TYPE::NONE) ShowTaskOnTaskBoard(type);
}

void TasksController::ShowTaskOnTaskBoard(TASK_TYPE taskType) {
    if (!IsTutorialFinished()) return;
    // A wait left running would cut a later accent short: with A accented at 0 seconds and B at 2,
    // A's wait would take the board from B at 3. A report without an accent also ends the running
    // one early.
    _currentBoardRun.Stop();
    if (TakeAccent(taskType)) return ShowAccent(taskType);
    // The argument is worked out before ShowFirstActiveTask searches again, so it compares with
    // the main task found by the latest earlier search.
    ShowFirstActiveTask(TasksUtils::IsMainTaskType(taskType));
}

void TasksController::ShowAccent(TASK_TYPE taskType) {
    _uiCharacterPanel->Reopen();
    ShowTask(taskType, false);
    _currentBoardRun = After(kAccentSeconds, [this, taskType] {
        // The first active task is looked up when the wait ends, as it may have changed meanwhile.
        // The board reopens only if it is about to show a different task.
        if (taskType != TasksUtils::GetFirstActiveTask()) _uiCharacterPanel->Reopen();
        ShowFirstActiveTask(false);
    });
}

void TasksController::ShowFirstActiveTask(bool animate) {
    const TASK_TYPE first = TasksUtils::GetFirstActiveTask();
    if (first == TASK_TYPE::NONE) return _uiCharacterPanel->Close();
    ShowTask(first, animate);
}

void TasksController::ShowTask(TASK_TYPE taskType, bool animate) {
    _uiCharacterPanel->SetIconTask(Setup<TaskIconSetup>::Get().GetIconTask(taskType));
    _uiCharacterPanel->ShowTaskBoardPanel(true);
    _uiCharacterPanel->SetTaskView(Localization::Translate(TasksUtils::GetTaskDescription(taskType)),
                                   TasksUtils::GetTaskProgressInPercent(taskType), animate);
}

}  // namespace ferrowind
