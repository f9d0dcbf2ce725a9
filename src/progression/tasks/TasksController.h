#pragma once

#include "engine/scene/Component.h"
#include "progression/tasks/TaskTypes.h"

namespace ferrowind {

class Bundle;
class UICharacterPanel;

/// Fills the HUD's board once the tutorial is over. The board shows the first task that has a level left; a task that
/// passes a tenth of its goal takes it over for a moment.
class TasksController final : public Component {
public:
    void Describe(Fields& fields) override;

    void ShowNewTaskIfNeed();

private:
    void OnEnable() override;
    void Start() override;

    void RefreshTasks(const Bundle& bundle);
    /// `taskType` is the task that has made progress.
    void ShowTaskOnTaskBoard(TASK_TYPE taskType);
    void ShowAccent(TASK_TYPE taskType);
    void ShowFirstActiveTask(bool animate);
    void ShowTask(TASK_TYPE taskType, bool animate);

    Ref<UICharacterPanel> _uiCharacterPanel;
    /// The wait at whose end an accent gives the board back.
    RoutineHandle _currentBoardRun;
};

}  // namespace ferrowind
