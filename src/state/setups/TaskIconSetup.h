#pragma once

#include "engine/content/Setup.h"
#include "engine/render/Sprite.h"
#include "progression/tasks/TaskTypes.h"
#include "state/setups/SetupLookup.h"

namespace ferrowind {

/// The icon of each task.
struct TaskIconSetup {
    static constexpr std::string_view kFile = "task_icons";

    struct TaskIcon {
        TASK_TYPE TaskType{};
        Sprite SpriteTask;

        void Describe(Fields& fields) {
            fields.Required("TaskType", TaskType);
            fields.Required("SpriteTask", SpriteTask);
        }
    };

    void Describe(Fields& fields) { fields.Required("_icons", _icons); }

    Sprite GetIconTask(TASK_TYPE taskType) const {
        return FindSetupRow(_icons, &TaskIcon::TaskType, taskType).SpriteTask;
    }

    std::vector<TaskIcon> _icons;
};

}  // namespace ferrowind
