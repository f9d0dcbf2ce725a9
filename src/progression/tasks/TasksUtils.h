#pragma once

#include <cstdint>
#include <string>

#include "progression/tasks/Task.h"

namespace ferrowind {

/// The store of the tasks, and the one entry through which play reports progress.
///
/// Tasks keep their addresses for the life of the process: a load or a wipe rewrites them in place. A type without a
/// task is answered by the default `Task`, and changing it does nothing.
class TasksUtils {
public:
    /// The blueprints must be loaded first: two of the counters are taken from them.
    static void Initialize();
    static void ClearProgress();
    /// Forgets the nearest task, which lives in memory only.
    static void ResetRun();
    static void Forget();

    /// Adds an amount of either sign and saves. The task board is not told.
    static void AppendProgress(TASK_TYPE type, double progress);
    /// Has the task board look at this task: broadcasts `TASK_UPDATE` with it.
    static void BroadcastUpdate(TASK_TYPE type);

    /// Moves on to the next level. The caller pays the rewards.
    static void CompleteTask(TASK_TYPE type);
    static void SetCoefficientReward(TASK_TYPE type, std::int64_t coefficient);

    static const TaskList& GetTaskList();
    static const Task& GetTask(TASK_TYPE type);
    /// Whether any task has a level ready to claim.
    static bool GetIsCompleteTask();

    static double GetTaskProgress(TASK_TYPE type) { return GetTask(type).GetProgress(); }
    /// Of the running goal, at most 100.
    static float GetTaskProgressInPercent(TASK_TYPE type);
    static double GetFinishLVLProgress(TASK_TYPE type) { return GetTask(type).GetFinishLVLProgress(); }
    static double GetFinishChoiseLvlProgress(TASK_TYPE type, int lvl);
    static std::int64_t GetTaskLVL(TASK_TYPE type) { return GetTask(type).GetLvl(); }
    static std::int64_t GetMaxLVL(TASK_TYPE type) { return GetTask(type).GetMaxLVL(); }
    static bool IsActivTask(TASK_TYPE type) { return GetTask(type).IsTaskActive(); }
    /// The term of the task's text.
    static std::string GetTaskDescription(TASK_TYPE type) { return GetTask(type).GetDescription(); }

    // The rewards of the running level. The first and the VIP amount include the multiplier.

    static REWARD_TYPE GetReward1Type(TASK_TYPE type) { return GetTask(type).GetReward1Type(); }
    static REWARD_TYPE GetReward2Type(TASK_TYPE type) { return GetTask(type).GetReward2Type(); }
    static REWARD_TYPE GetRewardVIPType(TASK_TYPE type) { return GetTask(type).GetRewardVIPType(); }
    static double GetReward1Count(TASK_TYPE type);
    static double GetReward2Count(TASK_TYPE type) { return GetTask(type).GetReward2Count(); }
    static double GetRewardVIPCount(TASK_TYPE type);
    static std::int64_t GetCoefficientReward(TASK_TYPE type) { return GetTask(type).GetCoefficientReward(); }

    // The task board.

    /// The first task with a level left, or NONE. Also makes the task nearest its goal the main one.
    static TASK_TYPE GetFirstActiveTask();
    static bool IsMainTaskType(TASK_TYPE type) { return type == _mainTask; }
    static double GetCurrentTaskProgress() { return GetTaskProgress(GetFirstActiveTask()); }
    static float GetCurrentTaskProgressInPercent() { return GetTaskProgressInPercent(GetFirstActiveTask()); }
    static std::int64_t GetCurrentTaskLVL() { return GetTaskLVL(GetFirstActiveTask()); }
    static std::string GetCurrentTaskDescription() { return GetTaskDescription(GetFirstActiveTask()); }

    /// The next tenth of its goal at which the board draws attention to a task.
    static double GetAccentValue(TASK_TYPE type);
    /// Puts that threshold just above the counter.
    static void UpdateAccentValue(TASK_TYPE type);
    /// Whether the counter has passed the threshold, which then moves up by one tenth.
    static bool CheckAccentValue(TASK_TYPE type);

private:
    static Task* Find(TASK_TYPE type);
    /// Some counters are capped, or taken from the laboratory, in memory only.
    static void LoadTasksFromBD();
    static void SaveTasksInBD();
    static void InizializeAccentValue();

    static inline TASK_TYPE _mainTask = TASK_TYPE::NONE;
};

}  // namespace ferrowind
