#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Template.h"
#include "progression/events/EventTasksMachinesUpgrades.h"
#include "ui/dialogs/Dialog.h"

namespace ferrowind {

class Image;
class Label;

/// What a task asks for. `language` picks the word order; the words are those of the current language.
std::string DescribeMachineTask(const MachineUpgradeTask& task, std::string_view language);

/// The row of one asteroid task.
class MachineUpgradeTaskElement final : public Component {
public:
    void Describe(Fields& fields) override;

    void Setup(const MachineUpgradeTask& task);
    /// A claimed row loses its button and goes to the end of the list.
    void RecheckVisibilityState();
    /// An open row goes to the top of the list.
    void SetHiPosition();
    void SetInteractableBtn(bool isInteractable);
    /// Whether the task's machine has come to its level and the reward is still to be taken.
    bool IsClaimable() const { return _task.IsReached() && !_task.isReceivedReward; }

    /// Shows the row as claimed. Only the second saves that; neither pays.
    void SetDisableStateElement();
    void SetCompleteTask();

private:
    void Start() override;
    void GetReward();

    Ref<Image> _iconImg;
    Ref<Label> _txtRewardCount;
    Ref<Label> _txtTaskDescription;
    Ref<Button> _btnClaim;
    MachineUpgradeTask _task;
};

/// The asteroid event's tasks, and the way to its scene. What can be claimed is settled when it opens.
class DialogMachineUpgradesTasks final : public Dialog {
public:
    /// A developer's reset of the whole event.
    static void ClearAsteroidEvent();

    void Describe(Fields& fields) override;

    void ClearElements();
    /// For developers: shows the third row as claimed, without saving.
    void Test() { tasksElements.at(2)->SetDisableStateElement(); }

private:
    void Start() override;
    void SpawnElements();
    /// Settles which rows can be claimed, once, as the dialog opens. The last of them in the list ends on top.
    void CheckInteractableBtns();
    void RecheckTimer();

    Template _objElementMachineUpgradeTask;
    Ref<Node> container;
    Ref<Button> _btnOpenPlaceEvent;
    Ref<Node> _placeBtn;
    Ref<Label> _txtCountdownTimer;
    std::vector<Ref<MachineUpgradeTaskElement>> tasksElements;
};

}  // namespace ferrowind
