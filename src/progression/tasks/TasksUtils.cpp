/*
 * Holds the tasks in memory and mirrors level, progress and reward multiplier to saved data under
 * separate keys. Initialize fills the list with defaults, loads the saved values over them and
 * then derives the accent thresholds from the result. Changes to a single task go through Find,
 * which gives a writable task or null, and are saved at once; readers use GetTask, which falls
 * back to an empty task. Thresholds and the main task are not saved but worked out again from the
 * counters.
 */
#include "progression/tasks/TasksUtils.h"

#include <algorithm>
#include <map>

#include "core/Context.h"
#include "core/analytics/AnalyticsUtils.h"
#include "core/bus/Messenger.h"
#include "core/save/DataHelper.h"
#include "locations/laboratory/ConstructorItemUtils.h"
#include "locations/mine/MineUtils.h"
#include "state/SavedField.h"
#include "state/wallet/GameUtils.h"

namespace ferrowind {
namespace {

constexpr auto STR_TASK_PROGRESS = "TASK_PROGRESS";
constexpr auto STR_TASK_GETTING_LVL = "TASK_GETTING_LVL";
constexpr auto STR_TASK_COEFFICIENT_REWARD = "TASK_COEFFICIENT_REWARD";
constexpr auto TaskCompleteEvent = "TaskCompleteEvent";

constexpr Task kNoTask;
constexpr int kAccentsPerGoal = 10;

std::string Key(const char* prefix, const Task& task) {
    return KeyByValue(prefix, task.GetTaskType());
}

void SaveLevel(const Task& task) {
    Context::DataHelper->SetLong(Key(STR_TASK_GETTING_LVL, task), task.GetLvl());
}

void SaveTaskProgressToDB(const Task& task) {
    Context::DataHelper->SetDouble(Key(STR_TASK_PROGRESS, task), task.GetProgress());
}

void SaveCoefficient(const Task& task) {
    Context::DataHelper->SetLong(Key(STR_TASK_COEFFICIENT_REWARD, task), task.GetCoefficientReward());
}

/// Some counters are capped, or taken from the store that knows better. They are saved at the task's next report.
double LoadProgress(const Task& task) {
    const double saved = Context::DataHelper->GetDouble(Key(STR_TASK_PROGRESS, task));
    switch (task.GetTaskType()) {
        case TASK_TYPE::UPGRADE_PICKAXES_PLANT:
        case TASK_TYPE::UPGRADE_DYNAMITE_PLANT:
        case TASK_TYPE::UPGRADE_BOMBS_PLANT: return std::min<double>(saved, MineUtils::kMaxPlantLevel);
        // The goal depends on the task's level, so LoadTask has to set the level before it calls
        // this.
        case TASK_TYPE::DIVE_IN_MINES: return std::min(saved, task.GetFinishLVLProgress());
        case TASK_TYPE::FIND_DRAWINGS: return ConstructorItemUtils::GetAllFoundParts();
        case TASK_TYPE::COLLECT_DRAWINGS: return ConstructorItemUtils::GetAllFoundDrawing();
        default: return saved;
    }
}

void LoadTask(Task& task) {
    task.SetLvl(Context::DataHelper->GetLong(Key(STR_TASK_GETTING_LVL, task)));
    task.SetProgress(LoadProgress(task));
    const std::int64_t coefficient = Context::DataHelper->GetLong(Key(STR_TASK_COEFFICIENT_REWARD, task));
    // A stored 0 is taken as no multiplier yet. Used as it is, it would turn the first and the VIP
    // reward into 0, so 1 is put in its place and saved.
    task.SetCoefficientReward(coefficient != 0 ? coefficient : 1);
    if (coefficient == 0) SaveCoefficient(task);
}

void SendAnalyticsEvent(const Task& task) {
    // Levels count from 0 in the store and from 1 in the event: level 0 is sent as 1.
    AnalyticsUtils::SendEvent(FirebaseEvents::TaskComplete, {{EventParameters::TaskId, task.GetTaskType()},
                                                             {EventParameters::Lvl, task.GetLvl() + 1}});
}

/// Tells analytics of a goal that has been reached, once for each level.
void RecordCompletion(const Task& task) {
    if (!task.IsClaimable()) return;
    // The level is part of the key, so each level of a task has its own mark and a new level can
    // be reported again.
    const std::string key = Key(TaskCompleteEvent, task) + std::to_string(task.GetLvl());
    if (Context::DataHelper->GetLong(key) == 1) return;
    Context::DataHelper->SetLong(key, 1);
    SendAnalyticsEvent(task);
}

/// The single-precision tenth is a little too large, so that ten steps pass the goal.
double AccentStep(const Task& task) {
    return task.GetFinishLVLProgress() * static_cast<double>(0.1f);
}

double NextAccent(const Task& task) {
    // Past the goal the result lies below the counter, so CheckAccentValue goes on answering true.
    // TakeAccent still holds back claimable and completed tasks.
    if (task.GetProgress() > task.GetFinishLVLProgress()) return task.GetFinishLVLProgress();
    double accent = AccentStep(task);
    // Climbs in tenths until the threshold is above the counter. With a goal of 50 and a counter
    // at 12 it goes 5, 10, 15 and returns a little over 15. The bound on steps stops it at the
    // tenth step, and also ends the loop for a goal of 0, where adding steps changes nothing.
    for (int step = 1; step < kAccentsPerGoal && accent <= task.GetProgress(); ++step) accent += AccentStep(task);
    return accent;
}

/// The store's memory, each member as a new program holds it before loading; `Forget` puts back a new one.
struct Memory {
    TaskList tasksList;
    std::map<TASK_TYPE, double> accentValue;
};

Memory _memory;

}  // namespace

void TasksUtils::Initialize() {
    _memory.tasksList = DefaultTasks();
    LoadTasksFromBD();
    // Has to follow the load: thresholds taken from the default counters would lie too low, and
    // tenths passed in an earlier session would draw attention again.
    InizializeAccentValue();
}

void TasksUtils::ClearProgress() {
    _memory.tasksList = DefaultTasks();
    SaveTasksInBD();
}

void TasksUtils::ResetRun() {
    // Stays NONE until GetFirstActiveTask next meets an active task with progress above 0.
    _mainTask = TASK_TYPE::NONE;
}

void TasksUtils::Forget() {
    _memory = {};
}

void TasksUtils::LoadTasksFromBD() {
    std::ranges::for_each(_memory.tasksList, LoadTask);
}

void TasksUtils::SaveTasksInBD() {
    for (const Task& task : _memory.tasksList) {
        SaveLevel(task);
        SaveTaskProgressToDB(task);
        SaveCoefficient(task);
    }
}

void TasksUtils::InizializeAccentValue() {
    _memory.accentValue.clear();
    for (const Task& task : _memory.tasksList) UpdateAccentValue(task.GetTaskType());
}

void TasksUtils::AppendProgress(TASK_TYPE type, double progress) {
    Task* task = Find(type);
    if (!task) return;
    // Both look at the counters as they were, so a goal that this report reaches is noticed by the next one.
    RecordCompletion(*task);
    if (GameUtils::GetTutorStatus() && GetIsCompleteTask()) Messenger::Broadcast(MessengerKeys::NOTIFICATION_TASK_ON);
    task->AppendProgress(progress);
    SaveTaskProgressToDB(*task);
}

void TasksUtils::BroadcastUpdate(TASK_TYPE type) {
    Messenger::Broadcast(MessengerKeys::TASK_UPDATE, Bundle().Set(BundleKeys::TASK_UPDATE, type));
}

void TasksUtils::CompleteTask(TASK_TYPE type) {
    Task* task = Find(type);
    if (!task) return;
    task->AppendLVL();
    SaveLevel(*task);
}

void TasksUtils::SetCoefficientReward(TASK_TYPE type, std::int64_t coefficient) {
    Task* task = Find(type);
    if (!task) return;
    task->SetCoefficientReward(coefficient);
    SaveCoefficient(*task);
}

Task* TasksUtils::Find(TASK_TYPE type) {
    // Searches by the task's own type and not by position, so the order of the list carries no
    // meaning here.
    const auto task = std::ranges::find(_memory.tasksList, type, &Task::GetTaskType);
    return task == _memory.tasksList.end() ? nullptr : &*task;
}

const TaskList& TasksUtils::GetTaskList() {
    return _memory.tasksList;
}

const Task& TasksUtils::GetTask(TASK_TYPE type) {
    const Task* task = Find(type);
    // The fallback is a constant with static lifetime, so the returned reference stays valid for
    // an unknown type too.
    return task ? *task : kNoTask;
}

bool TasksUtils::GetIsCompleteTask() {
    return std::ranges::any_of(_memory.tasksList, &Task::IsClaimable);
}

float TasksUtils::GetTaskProgressInPercent(TASK_TYPE type) {
    // A counter can run past its goal: 15 of 10 is 150 percent and is reported as 100.
    return std::min(GetTask(type).GetProgressInPercent(), 100.0f);
}

double TasksUtils::GetFinishChoiseLvlProgress(TASK_TYPE type, int lvl) {
    return GetTask(type).GetFinishChoiseLvlProgress(lvl);
}

double TasksUtils::GetReward1Count(TASK_TYPE type) {
    // The multiplier is applied on reading and the task keeps its base amount: 50 with a
    // multiplier of 2 gives 100.
    return GetTask(type).GetReward1Count() * static_cast<double>(GetCoefficientReward(type));
}

double TasksUtils::GetRewardVIPCount(TASK_TYPE type) {
    return GetTask(type).GetRewardVIPCount() * static_cast<double>(GetCoefficientReward(type));
}

TASK_TYPE TasksUtils::GetFirstActiveTask() {
    TASK_TYPE first = TASK_TYPE::NONE;
    float best = 0;
    for (const Task& task : _memory.tasksList) {
        if (!task.IsTaskActive()) continue;
        if (first == TASK_TYPE::NONE) first = task.GetTaskType();
        // Compares the uncapped percentage, so 150 beats 120, and on a tie the earlier task wins.
        // With active tasks at 0, 40 and 70 percent, the first is returned and the third becomes
        // the main task. If none is above 0, the main task stays as it was. Callers that only want
        // the first task change the main one as well.
        if (task.GetProgressInPercent() > best) {
            best = task.GetProgressInPercent();
            _mainTask = task.GetTaskType();
        }
    }
    return first;
}

double TasksUtils::GetAccentValue(TASK_TYPE type) {
    // Looking up a type that has no threshold yet adds one of 0.
    return _memory.accentValue[type];
}

void TasksUtils::UpdateAccentValue(TASK_TYPE type) {
    _memory.accentValue[type] = NextAccent(GetTask(type));
}

bool TasksUtils::CheckAccentValue(TASK_TYPE type) {
    const Task& task = GetTask(type);
    // Reaching the threshold exactly is not enough; the counter has to be above it.
    if (_memory.accentValue[type] >= task.GetProgress()) return false;
    // Moves up a single step even if the counter has passed several, so without UpdateAccentValue
    // after it the next check could answer true again with no new progress.
    _memory.accentValue[type] += AccentStep(task);
    return true;
}

}  // namespace ferrowind
