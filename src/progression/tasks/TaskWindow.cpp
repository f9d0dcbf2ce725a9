/*
 * Builds the scrolling list of tasks and runs the rows in it. The window creates one row per task
 * from a template and hands it a type. That type is the only task data a row keeps: level,
 * progress and rewards are read from TasksUtils again at each refresh. The reward button claims
 * through ClaimTask, sends the prizes flying and then refreshes the row, while the bonus button
 * plays a video that raises the task's multiplier in the store. The free functions choose how a
 * kind of prize flies and what accompanies its landing.
 */
#include "progression/tasks/TaskWindow.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/Context.h"
#include "core/ads/AdsHelper.h"
#include "core/analytics/AnalyticsVocabulary.h"
#include "engine/render/Image.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "progression/profile/TasksStatsDialog.h"
#include "progression/tasks/TaskClaim.h"
#include "progression/tasks/TasksUtils.h"
#include "state/character/CharacterUtils.h"
#include "state/setups/PrizeIconsSetup.h"
#include "state/setups/TaskIconSetup.h"
#include "state/text/TextUtils.h"
#include "ui/flights/FlyReward.h"
#include "ui/hub/FerrowindDialogsContainer.h"
#include "ui/hud/ButtonsViewController.h"
#include "ui/hud/IndicatorsController.h"

namespace ferrowind {
namespace {

const ComponentTypes<TaskElementController, TasksWindowController> kTypes;

constexpr std::int64_t kVideoCoefficient = 2;
constexpr std::int64_t kMostDiamondIcons = 20;

// FlightOf fills these by position, so the order of the fields matters. For money, {0.5f, 10,
// true, 2} means half a second, ten icons, leaving the dialog, size 2, and a start at the prize's
// own icon because the last field keeps its default.
struct PrizeFlight {
    float seconds;
    std::int64_t icons;
    bool leavesDialog;
    float size;
    /// From the middle of the screen, and not from the prize's icon.
    bool fromCentre = false;
};

PrizeFlight FlightOf(const TaskPrize& prize) {
    using enum REWARD_TYPE;
    switch (prize.type) {
        case EXPERIENCE: return {0.45f, 12, false, 0.5f};
        case MONEY: return {0.5f, 10, true, 2};
        // One icon per diamond up to the cap: a prize of 7 sends 7 icons, a prize of 35 sends 20.
        // Only the icons are capped, as GetRewardEffect rolls the counter by the full count.
        case DIAMOND: return {0.5f, std::min(prize.count, kMostDiamondIcons), false, 1, true};
        case NORMAL_CHEST:
        case UNIQUE_CHEST:
        case RARE_CHEST: return {0.7f, prize.count, true, 1, true};
        case PICK:
        case BOMB:
        case DYNAMITE: return {0.7f, prize.count, true, 1};
        default: return {0.7f, 12, true, 3};
    }
}

Arrival ArrivalOf(const TaskPrize& prize) {
    using enum REWARD_TYPE;
    switch (prize.type) {
        // Money alone hands its amount to the arrival. Diamonds need none here, because
        // GetRewardEffect rolls their counter just before the flight.
        case MONEY: return {.credited = static_cast<double>(prize.count), .sound = "money"};
        case EXPERIENCE: return {.target = "button_left", .sound = "reward_1"};
        case NORMAL_CHEST:
        case UNIQUE_CHEST:
        case RARE_CHEST: return {.sound = "reward_1", .pulse = false};
        default: return {.sound = "reward_1"};
    }
}

void ShowReward(Image& icon, Label& amount, REWARD_TYPE type, double count) {
    icon.SetSprite(Setup<PrizeIconsSetup>::Get().GetPrizeSmallIcon(type));
    amount.SetText(TextUtils::FormatShort(count));
}

Sprite IconOf(TASK_TYPE type) {
    return Setup<TaskIconSetup>::Get().GetIconTask(type);
}

void ButtonOpenPremiumShop() {
    if (CharacterUtils::GetVIP()) return;
    // The profile dialog is hidden first if the scene has one; the search may find nothing, hence
    // the test.
    if (auto* profile = Scene::Find<TasksStatsDialog>()) profile->Hide();
    FerrowindDialogsContainer::InScene()->ShowPremiumDialog(Places::TaskElement, PREMIUM_DIALOG_TYPE::NONE);
}

}  // namespace

void TaskElementController::Describe(Fields& fields) {
    // May be left out of the template's data: the member starts as NONE and Setup puts in the real
    // type.
    fields.Optional("_taskType", _taskType);
    fields.Required("_imgTaskIcon", _imgTaskIcon);
    fields.Required("_txtDescription", _txtDescription);
    fields.Required("_lvlIndicatorsController", _lvlIndicatorsController);
    fields.Required("_sliderProgress", _sliderProgress);
    fields.Required("_txtProgress", _txtProgress);
    fields.Required("_imgCompleteTask", _imgCompleteTask);
    fields.Required("_offer", _offer);
    fields.Required("_imgReward1", _imgReward1);
    fields.Required("_imgReward2", _imgReward2);
    fields.Required("_imgRewardVIP", _imgRewardVIP);
    fields.Required("_txtReward1Count", _txtReward1Count);
    fields.Required("_txtReward2Count", _txtReward2Count);
    fields.Required("_txtRewardCountVIP", _txtRewardCountVIP);
    fields.Required("_buttonOpenPremiumShop", _buttonOpenPremiumShop);
    fields.Required("_btnGetReward", _btnGetReward);
    fields.Required("_x2BonusTask", _x2BonusTask);
    fields.Required("_buttonsViewController", _buttonsViewController);
    fields.Required("_claimEffect", _claimEffect);
}

// Has to come before Start, which looks the task up by this type. The window calls it straight
// after creating the row.
void TaskElementController::Setup(TASK_TYPE type) {
    _taskType = type;
    RefreshView();
}

void TaskElementController::Start() {
    _btnGetReward->OnClick.Add(this, [this] { CompleteTask(); });
    _x2BonusTask->OnClick.Add(this, [this] { X2AdsBonus(); });
    _buttonOpenPremiumShop->OnClick.Add(this, ButtonOpenPremiumShop);
    // The window adds rows in list order, and a claimable one then moves itself to the front. If
    // several are claimable, the one that starts last ends up on top.
    if (TasksUtils::GetTask(_taskType).IsClaimable()) GetNode().SetSiblingIndex(0);
}

void TaskElementController::RefreshView() {
    const Task& task = TasksUtils::GetTask(_taskType);
    _imgTaskIcon->SetSprite(IconOf(_taskType));
    _txtDescription->SetTerm(task.GetDescription());
    _lvlIndicatorsController->SetLVL(static_cast<int>(task.GetLvl()));
    _txtProgress->SetText(GetProgress());
    _sliderProgress->SetMax(static_cast<float>(task.GetFinishLVLProgress()));
    _sliderProgress->SetValue(static_cast<float>(task.GetProgress()));
    ShowRewards();

    _imgCompleteTask->SetActive(!task.IsTaskActive());
    _offer->SetActive(task.IsTaskActive());
    _buttonsViewController->SetCenterStateBtn(task.IsClaimable());
    // The video is offered only while the multiplier is still 1. Once X2AdsBonus has set it to 2,
    // the refresh hides the button.
    _x2BonusTask->GetNode().SetActive(task.IsClaimable() && task.GetCoefficientReward() == 1);
}

void TaskElementController::ShowRewards() {
    // The amounts come from TasksUtils and not from the Task, because the first and the VIP amount
    // are multiplied there. With a multiplier of 2, a base amount of 50 shows as 100, while the
    // second reward stays as it is.
    const TASK_TYPE type = _taskType;
    ShowReward(*_imgReward1, *_txtReward1Count, TasksUtils::GetReward1Type(type), TasksUtils::GetReward1Count(type));
    ShowReward(*_imgReward2, *_txtReward2Count, TasksUtils::GetReward2Type(type), TasksUtils::GetReward2Count(type));
    ShowReward(*_imgRewardVIP, *_txtRewardCountVIP, TasksUtils::GetRewardVIPType(type),
               TasksUtils::GetRewardVIPCount(type));
}

std::string TaskElementController::GetProgress() const {
    // Rounded down so that the text can't show a goal as reached too early: 9.9 of 10 is passed on
    // as 9.
    return TextUtils::FormatShort(std::floor(TasksUtils::GetTaskProgress(_taskType))) + "/" +
           TextUtils::FormatShort(TasksUtils::GetFinishLVLProgress(_taskType));
}

void TaskElementController::CompleteTask() {
    _buttonsViewController->OnClickButton();
    const std::vector<TaskPrize> prizes = ClaimTask(_taskType);
    // With nothing claimed there is no flight, no effect and no refresh.
    if (prizes.empty()) return;

    // Prizes are matched to icons by index, so this relies on ClaimTask returning at most three,
    // in the order first, second, VIP.
    const std::array icons{_imgReward1, _imgReward2, _imgRewardVIP};
    for (std::size_t index = 0; index < prizes.size(); ++index) {
        GetRewardEffect(prizes[index], icons[index]->GetNode().Position());
    }
    Instantiate(_claimEffect, &_imgTaskIcon->GetNode());
    // Comes after the flights, which take their start from the icons' positions. The refresh can
    // switch off _offer, the node that holds the rewards, if no level is left.
    RefreshView();
}

void TaskElementController::GetRewardEffect(const TaskPrize& prize, Vec2 spawnPosition) const {
    // Passed on for experience only; other prizes fly with a null parent.
    auto* dialog = GetNode().GetInParents<Dialog>();
    const PrizeFlight flight = FlightOf(prize);
    if (prize.type == REWARD_TYPE::DIAMOND) RollCounter(prize.type, static_cast<double>(prize.count));
    FlyReward({.objectName = prize.type,
               .startPos = flight.fromCentre ? Vec2{} : spawnPosition,
               .time = flight.seconds,
               .amount = flight.icons,
               .flyOutOfDialog = flight.leavesDialog,
               .resizer = flight.size,
               .dialogParent = prize.type == REWARD_TYPE::EXPERIENCE ? dialog : nullptr},
              ArrivalOf(prize));
}

void TaskElementController::X2AdsBonus() {
    // The video can outlast the row, so the type is copied and the row is held through a Ref that
    // is tested before use. The multiplier is stored even if the row has gone by then.
    const auto doubleRewards = [type = _taskType, row = Ref(this)] {
        TasksUtils::SetCoefficientReward(type, kVideoCoefficient);
        if (row) row->RefreshView();
    };
    Context::AdsHelper->PlayVideo(doubleRewards, VideoPlace::X2_BONUS_TASK);
}

void TasksWindowController::Describe(Fields& fields) {
    fields.Required("_taskElement", _taskElement);
    fields.Required("_transformContent", _transformContent);
    fields.Required("_scrollRect", _scrollRect);
}

void TasksWindowController::Start() {
    // Two passes over the same list put active tasks before completed ones and keep the store's
    // order within each group.
    for (const bool active : {true, false}) {
        for (const Task& task : TasksUtils::GetTaskList()) {
            if (task.IsTaskActive() != active) continue;
            Instantiate<TaskElementController>(_taskElement, _transformContent).Setup(task.GetTaskType());
        }
    }
    _scrollRect->ScrollToStart();
}

}  // namespace ferrowind
