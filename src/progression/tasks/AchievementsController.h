#pragma once

#include "engine/scene/Component.h"
#include "progression/tasks/TaskTypes.h"

namespace ferrowind {

class Bundle;

/// Reports the achievements that the task counters have earned to the game services, if those are connected. It
/// listens to nothing by itself.
class AchievementsController final : public Component {
public:
    /// For the bundle of `TASK_UPDATE`.
    static void TaskUpdateHandler(const Bundle& bundle);
    static void TaskUpdate(TASK_TYPE type);
    /// Uranium comes in too often to be checked at every report, so it counts on the map only.
    static void UpdateTaskGetProductA();
};

}  // namespace ferrowind
