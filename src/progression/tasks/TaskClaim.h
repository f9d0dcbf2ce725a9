#pragma once

#include <cstdint>
#include <vector>

#include "progression/rewards/RewardTypes.h"
#include "progression/tasks/TaskTypes.h"

namespace ferrowind {

struct TaskPrize {
    REWARD_TYPE type = REWARD_TYPE::NONE;
    std::int64_t count = 0;
};

/// Pays the running level of a task and moves on to the next. Gives what it paid: the first reward, the experience
/// and, to a VIP, the third. Empty when the goal is not reached or no level is left.
///
/// Money and products are credited silently, for their flights to show.
std::vector<TaskPrize> ClaimTask(TASK_TYPE type);

}  // namespace ferrowind
