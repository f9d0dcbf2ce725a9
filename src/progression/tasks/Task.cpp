/*
 * Gives a task its text term and keeps its level and row lookups within the five levels.
 */
#include "progression/tasks/Task.h"

#include <algorithm>

namespace ferrowind {

std::string Task::GetDescription() const {
    return GetTaskType() == TASK_TYPE::NONE ? "" : "TASK_" + EnumName(GetTaskType());
}

void Task::SetLvl(std::int64_t level) {
    // Five itself is allowed and means completed.
    _level = std::clamp<std::int64_t>(level, 0, kTaskLevels);
}

const TaskReward& Task::Level(std::int64_t index) const {
    // Level 5 therefore reads row 4, the last.
    return _definition.taskRewards[static_cast<std::size_t>(std::clamp<std::int64_t>(index, 0, kTaskLevels - 1))];
}

}  // namespace ferrowind
