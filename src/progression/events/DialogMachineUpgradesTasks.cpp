/*
 * Lists the asteroid event's tasks as rows and pays the ones that are claimed. On start the dialog
 * makes a row for each task, sends claimed rows to the end, then enables and lifts the claimable
 * ones. A press on a row's button is handled by the row itself, which credits the reward, saves
 * the claim and starts the flight. Each row keeps its own copy of the task, so the copy and the
 * saved state have to change together.
 */
#include "progression/events/DialogMachineUpgradesTasks.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/Context.h"
#include "core/audio/SoundPlayer.h"
#include "engine/render/Image.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "machines/catalogue/MachineUtils.h"
#include "progression/events/EventUtils.h"
#include "progression/events/TimeEvent.h"
#include "progression/events/TimeEventMachines.h"
#include "state/map/LocationScenes.h"
#include "state/setups/PrizeIconsSetup.h"
#include "state/statistics/StatisticUtils.h"
#include "state/text/TextUtils.h"
#include "state/wallet/GameUtils.h"
#include "ui/curtain/TransferController.h"
#include "ui/flights/FlyReward.h"

namespace ferrowind {
namespace {

const ComponentTypes<MachineUpgradeTaskElement, DialogMachineUpgradesTasks> kTypes;

constexpr std::string_view kArabic = "ar";
constexpr double kMostIcons = 20;

void ShowReward(REWARD_TYPE reward, double count) {
    RollCounter(reward, count);
    // Up to 20 icons fly, though the counter gets the full count. A rare chest flies to the chests
    // button, other rewards to their HUD target.
    FlyReward({.objectName = reward, .amount = Saturate<int>(std::min(count, kMostIcons))},
              {.target = std::string(reward == REWARD_TYPE::RARE_CHEST ? "button_chests" : HudTargetOf(reward))});
    Context::SoundPlayer->PlaySound("reward_1");
}

void OpenEventPlace() {
    TransferController::RunBehindCurtain([] { Scene::Load(SceneOf(LOCATION_TYPE::ASTEROID)); });
}

}  // namespace

std::string DescribeMachineTask(const MachineUpgradeTask& task, std::string_view language) {
    const std::string level = std::to_string(task.machineLVL);
    const std::string machine = MachineUtils::GetMachineName(task.machineType);
    // Other languages put the level and the machine into a translated template. Arabic joins the
    // pieces here, as in "heading: 10 - machine".
    if (language != kArabic) return TextUtils::GetSafeTermTranslation("TASKS_ENENTS_MACHINE_UPGRADES", level, machine);
    return fmt::format("{}: {} - {}", Localization::Translate("TUTOR_M_UPGRADE_SECONDARY_MACHINE_0"), level, machine);
}

void MachineUpgradeTaskElement::Describe(Fields& fields) {
    fields.Required("_iconImg", _iconImg);
    fields.Required("_txtRewardCount", _txtRewardCount);
    fields.Required("_txtTaskDescription", _txtTaskDescription);
    fields.Required("_btnClaim", _btnClaim);
}

void MachineUpgradeTaskElement::Setup(const MachineUpgradeTask& task) {
    _task = task;
    // Qualified because inside this class plain `Setup` is the method, which hides the template of
    // that name.
    _iconImg->SetSprite(ferrowind::Setup<PrizeIconsSetup>::Get().GetPrizeSmallIcon(task.rewardType));
    _txtRewardCount->SetText(fmt::format("{}", task.rewardCount));
    // Captures a copy, so the text does not depend on the caller's task staying alive.
    _txtTaskDescription->Bind([task] { return DescribeMachineTask(task, Localization::Language()); });
}

void MachineUpgradeTaskElement::RecheckVisibilityState() {
    // An unclaimed row keeps its button and its place.
    if (!_task.isReceivedReward) return;
    _btnClaim->GetNode().SetActive(false);
    GetNode().SetAsLastSibling();
}

void MachineUpgradeTaskElement::SetHiPosition() {
    if (!_task.isReceivedReward) GetNode().SetSiblingIndex(0);
}

void MachineUpgradeTaskElement::SetInteractableBtn(bool isInteractable) {
    _btnClaim->SetInteractable(isInteractable);
}

void MachineUpgradeTaskElement::SetDisableStateElement() {
    _task.isReceivedReward = true;
    RecheckVisibilityState();
}

void MachineUpgradeTaskElement::SetCompleteTask() {
    // Updates the row's copy and look first, then the saved state by the task's id.
    SetDisableStateElement();
    EventTasksMachinesUpgrades::SetTaskState(_task.taskID, true);
}

void MachineUpgradeTaskElement::Start() {
    _btnClaim->OnClick.Add(this, [this] { GetReward(); });
}

void MachineUpgradeTaskElement::GetReward() {
    // Does not test `IsClaimable`: `CheckInteractableBtns` has settled beforehand which buttons
    // can be pressed. The claim is recorded and the button hidden before the flight starts.
    EventUtils::AppendReward(_task.rewardType, _task.rewardCount);
    SetCompleteTask();
    ShowReward(_task.rewardType, _task.rewardCount);
}

void DialogMachineUpgradesTasks::ClearAsteroidEvent() {
    // The event's progress lies in several stores: tasks, finished events, reward progress, the
    // product and the machines. They are reset together, or a new run would begin with remains of
    // the last.
    EventTasksMachinesUpgrades::ClearTasksState();
    StatisticUtils::ClearFinishedEventsCount();
    TimeEvent::Rewards.ClearProgress();
    GameUtils::SetProduct(PRODUCT_TYPE::PRODUCT_UNIQ, 0);
    MachineUtils::InitializeAsteroidEvent();
}

void DialogMachineUpgradesTasks::Describe(Fields& fields) {
    Dialog::Describe(fields);
    fields.Required("_objElementMachineUpgradeTask", _objElementMachineUpgradeTask);
    fields.Required("container", container);
    fields.Required("_btnOpenPlaceEvent", _btnOpenPlaceEvent);
    fields.Required("_placeBtn", _placeBtn);
    fields.Required("_txtCountdownTimer", _txtCountdownTimer);
}

void DialogMachineUpgradesTasks::ClearElements() {
    // The nodes go first, since clearing the list drops the references that lead to them.
    for (const auto& row : tasksElements) row->GetNode().Destroy();
    tasksElements.clear();
}

void DialogMachineUpgradesTasks::Start() {
    Dialog::Start();
    // The way to the asteroid is offered only from another location.
    _placeBtn->SetActive(GameUtils::GetCurrentLocation() != LOCATION_TYPE::ASTEROID);
    _btnOpenPlaceEvent->OnClick.Add(this, OpenEventPlace);
    SpawnElements();
    Every(0, 1, [this] { RecheckTimer(); });
}

void DialogMachineUpgradesTasks::SpawnElements() {
    for (const MachineUpgradeTask& task : EventTasksMachinesUpgrades::GetTasks()) {
        auto& row = Instantiate<MachineUpgradeTaskElement>(_objElementMachineUpgradeTask, container);
        row.Setup(task);
        // This list keeps the order of the tasks; later moves change only the order of the nodes.
        tasksElements.emplace_back(&row);
    }
    // A second pass, because a claimed row sent to the end during the first would have later rows
    // placed after it. Rows neither claimed nor claimable stay between the two groups.
    for (const auto& row : tasksElements) row->RecheckVisibilityState();
    CheckInteractableBtns();
}

void DialogMachineUpgradesTasks::CheckInteractableBtns() {
    for (const auto& row : tasksElements) {
        const bool isClaimable = row->IsClaimable();
        row->SetInteractableBtn(isClaimable);
        // Each lifted row takes index 0 and pushes down the one before: claimable tasks A and B
        // end as B, A.
        if (isClaimable) row->SetHiPosition();
    }
}

void DialogMachineUpgradesTasks::RecheckTimer() {
    // Rebuilt on each tick, heading included, because the time left changes while the dialog is
    // open.
    _txtCountdownTimer->SetText(fmt::format("{} <color=green>{}</color>", Localization::Translate("EVENT_LEFT_TIME"),
                                            TimeEventMachines::GetTimeString()));
}

}  // namespace ferrowind
