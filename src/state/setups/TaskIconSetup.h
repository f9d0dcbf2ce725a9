/*
 * Binds the shared sprite table to task types: the template arguments name the list and each
 * record's two attributes, and GetIconTask forwards to the inherited Find.
 */
#pragma once

#include "engine/content/Setup.h"
#include "progression/tasks/TaskTypes.h"
#include "state/setups/SetupLookup.h"

namespace ferrowind {

/// The icon of each task.
struct TaskIconSetup : SpriteSetup<TASK_TYPE, "_icons", "TaskType", "SpriteTask"> {
    static constexpr std::string_view kFile = "task_icons";

    using TaskIcon = Row;

    Sprite GetIconTask(TASK_TYPE taskType) const { return Find(taskType); }
};

}  // namespace ferrowind
