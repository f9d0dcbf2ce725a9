#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "progression/rewards/RewardTypes.h"
#include "progression/tasks/TaskTypes.h"

namespace ferrowind {

inline constexpr int kTaskLevels = 5;

/// One level of a task.
struct TaskReward {
    /// The goal: a total of the task's counter, which claiming does not reset.
    double finishProgress = 1;
    REWARD_TYPE rewardType = REWARD_TYPE::NONE;
    double rewardCount = 0;
    double experience = 0;
    REWARD_TYPE rewardTypeVIP = REWARD_TYPE::NONE;
    double rewardCountVIP = 0;

    double GetFinishProgress() const { return finishProgress; }
    double GetRewardCountVIP() const { return rewardCountVIP; }
};

struct TaskDefinition {
    TASK_TYPE taskType = TASK_TYPE::NONE;
    std::array<TaskReward, kTaskLevels> taskRewards;
};

/// A counter with five goals. The default one stands for "no task": it is never active and gives nothing.
class Task {
public:
    Task() = default;
    explicit Task(const TaskDefinition& definition) : _definition(definition) {}

    TASK_TYPE GetTaskType() const { return _definition.taskType; }
    /// The term of its text.
    std::string GetDescription() const;

    /// Levels claimed, which is also the index of the running level.
    std::int64_t GetLvl() const { return _level; }
    std::int64_t GetMaxLVL() const { return kTaskLevels; }
    /// Clamps to the levels that there are.
    void SetLvl(std::int64_t level);
    void AppendLVL() { SetLvl(_level + 1); }
    /// Whether a level is left to claim.
    bool IsTaskActive() const { return GetTaskType() != TASK_TYPE::NONE && _level < kTaskLevels; }
    bool IsClaimable() const { return IsTaskActive() && _currentProgress >= GetFinishLVLProgress(); }

    double GetProgress() const { return _currentProgress; }
    double GetCurrentProgress() const { return _currentProgress; }
    void SetProgress(double progress) { _currentProgress = progress; }
    void AppendProgress(double progress) { _currentProgress += progress; }
    /// Of the running goal; may pass 100.
    float GetProgressInPercent() const { return static_cast<float>(_currentProgress / GetFinishLVLProgress() * 100); }

    /// Multiplies the first and the VIP reward.
    std::int64_t GetCoefficientReward() const { return _coefficientReward; }
    void SetCoefficientReward(std::int64_t coefficient) { _coefficientReward = coefficient; }

    /// The goal of a level from 1 to 5.
    double GetFinishChoiseLvlProgress(int lvl) const { return Level(lvl - std::int64_t{1}).GetFinishProgress(); }

    // The running level, before the multiplier. A completed task answers with its last.

    double GetFinishLVLProgress() const { return Level(_level).GetFinishProgress(); }
    REWARD_TYPE GetReward1Type() const { return Level(_level).rewardType; }
    double GetReward1Count() const { return Level(_level).rewardCount; }
    REWARD_TYPE GetReward2Type() const { return REWARD_TYPE::EXPERIENCE; }
    double GetReward2Count() const { return Level(_level).experience; }
    REWARD_TYPE GetRewardVIPType() const { return Level(_level).rewardTypeVIP; }
    double GetRewardVIPCount() const { return Level(_level).GetRewardCountVIP(); }

private:
    const TaskReward& Level(std::int64_t index) const;

    TaskDefinition _definition;
    std::int64_t _level = 0;
    std::int64_t _coefficientReward = 1;
    double _currentProgress = 0;
};

/// In the order of the task window.
using TaskList = std::array<Task, 31>;

/// Every task as a new game has it.
TaskList DefaultTasks();

}  // namespace ferrowind
