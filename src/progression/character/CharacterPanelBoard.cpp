/*
 * Drives the sliding board of the character panel, which shows either a tutorial reward or a task
 * with its progress. When the content changes, the panel slides shut, and the completion of that
 * slide brings out what comes next. Who owns the board is worked out afresh from the tutorial's
 * state at each question; once the tutorial gives it up, a TASKS_REWARD_GET broadcast follows. The
 * last task text, the reopen flag, the drawn percentage and the closing and counting tweens carry
 * state between the calls.
 */
#include <algorithm>

#include "core/audio/PlaySound.h"
#include "core/bus/Messenger.h"
#include "engine/render/Image.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "progression/character/TutorialErrands.h"
#include "progression/character/UICharacterPanel.h"
#include "state/energy/EnergyUtils.h"
#include "state/setups/TaskIconSetup.h"
#include "state/text/TextUtils.h"
#include "state/wallet/GameUtils.h"
#include "tutorials/progress/TutorialUtils.h"
#include "tutorials/views/FAQController.h"
#include "ui/flights/AnimatingTemplates.h"

namespace ferrowind {
namespace {

constexpr float kSlideSeconds = 0.3f;
constexpr float kCloseSeconds = 1;
constexpr float kCountSeconds = 1.5f;
constexpr float kComplete = 100;

/// The tutorial keeps the board until its last earned reward has been taken.
bool IsBoardFreeForTasks() {
    const RewardsTutorial* reward = TutorialUtils::GetActiveTutorialReward();
    const bool isRewardWaiting = reward && reward->State == TutorialRewardState::Waiting;
    return TutorialUtils::GetStepTutor() == TutorStep::FinishTutor && !isRewardWaiting;
}

TASK_TYPE TaskLike(TaskProductType product) {
    switch (product) {
        case TaskProductType::URANUS: return TASK_TYPE::GET_PRODUCT_A;
        case TaskProductType::MONEY: return TASK_TYPE::GET_MONEY;
        case TaskProductType::ENERGY: return TASK_TYPE::GET_ENERGY;
        case TaskProductType::UPGRADES_MAIN_MACHINE: return TASK_TYPE::UPGRADE_MAIN_MACHINE;
        case TaskProductType::UPGRADES_FIRST_SECONDARY_MACHINE:
        case TaskProductType::NUCLEAR_UPGRADES: return TASK_TYPE::UPGRADE_SECONDARY_MACHINE;
        // NONE tells RefreshPercentageIcon to leave the present icon as it is.
        default: return TASK_TYPE::NONE;
    }
}

}  // namespace

// Hands the tween back so that the caller can add its easing or a completion. Close keeps the
// result in _closing, which is how the next slide finds it.
Tween UICharacterPanel::SlideTo(const Node& position, float seconds) {
    // Closing is the slowest slide, and would otherwise outlast and undo a later one.
    _closing.Kill();
    return Tweens::LocalMoveX(*panel, position.LocalPosition().x, seconds).SetOwner(this);
}

void UICharacterPanel::Open() {
    SlideTo(*openedPosition, kSlideSeconds).SetEase(Ease::Linear);
}

void UICharacterPanel::Close() {
    _closing = SlideTo(*closedPosition, kCloseSeconds);
}

// The flag is cleared before the slide, so a caller that tests it afterwards does not start a
// second one. The panel is shut for 0.3 seconds and then opened for another 0.3.
void UICharacterPanel::Reopen() {
    needToReopen = false;
    SlideTo(*closedPosition, kSlideSeconds).SetEase(Ease::Linear).OnComplete([this] { Open(); });
}

void UICharacterPanel::ShowTaskBoardPanel(bool showIcon) {
    objCharacterProgress->GetNode().SetActive(true);
    if (showIcon) _imgTaskIcon->GetNode().SetActive(true);
}

void UICharacterPanel::SetIconTask(Sprite icon) {
    _imgTaskIcon->GetNode().SetActive(true);
    _imgTaskIcon->SetSprite(icon);
}

void UICharacterPanel::SetTaskView(std::string_view text, float percentage, bool animate) {
    SetText(text);
    // A finished task swaps the icon and the slider for the check mark and leaves the percentage
    // untouched, so a count that is still running goes on behind the hidden slider.
    if (percentage >= kComplete) return SetCompleted();

    ShowTaskBoardPanel(false);
    _imgCheckMarkCompleted->SetActive(false);
    SetPercentage(percentage, animate && percentage != kNoPercentage);
    // This has to follow SetPercentage, which writes a number into the same label. A task without
    // a percentage is also drawn without counting, as a running count would overwrite the blank on
    // its next step.
    if (percentage == kNoPercentage) percentageText->SetText(" ");
}

void UICharacterPanel::SetText(std::string_view text) {
    message->SetText(text);
}

void UICharacterPanel::SetCompleted() {
    _imgCheckMarkCompleted->SetActive(true);
    _imgTaskIcon->GetNode().SetActive(false);
    objCharacterProgress->GetNode().SetActive(false);
}

void UICharacterPanel::SetPercentage(float percentage, bool animate) {
    // A count still running would go on writing its own values over the new ones.
    _counting.Kill();
    if (!animate) return UpdatePercentage(percentage);

    if (percentage >= kComplete) objCharacterProgress->GetNode().SetActive(false);
    // Counting starts from the value last drawn, not from the last target: a count from 20 to 60
    // that is cut short at 35 by a new target of 80 goes on from 35 to 80.
    _counting = Tweens::Float(this, _percentage, percentage, kCountSeconds, [this](float at) { UpdatePercentage(at); });
}

void UICharacterPanel::UpdatePercentage(float percentage) {
    // Negative values are raised to zero, both for the label and as the start of the next count. A
    // value of 45 puts the slider at 0.45.
    _percentage = std::max(0.0f, percentage);
    percentageText->SetText(TextUtils::FormatFixed(_percentage, 2) + "%");
    objCharacterProgress->SetNormalizedValue(_percentage / kComplete);
}

void UICharacterPanel::RefreshEnergyPercentInTaskBoard() {
    if (GameUtils::CurrentLocation != LOCATION_TYPE::MAP) SetPercentage(EnergyUtils::GetPercentEnergyFilling(), true);
}

void UICharacterPanel::RefreshPercentageIcon() {
    const TASK_TYPE task = TaskLike(TutorialUtils::GetCurrentFAQProductType());
    if (task != TASK_TYPE::NONE) _imgTaskIcon->SetSprite(Setup<TaskIconSetup>::Get().GetIconTask(task));
}

// Puts the tutorial's current task on the board and tells whether there was one. Without a text,
// the slider is hidden but the remembered text and the reopen flag stay as they were, and the
// caller decides what happens to the panel. The slider is shown just for tasks that take more than
// one step to finish.
bool UICharacterPanel::ShowStepTableTask() {
    const std::string text = TutorialUtils::GetCurrentTaskDescription();
    objCharacterProgress->GetNode().SetActive(!text.empty() && TutorialUtils::GetFinishCountCurrentFAQ() > 1);
    if (text.empty()) return false;

    // Compared before the new text is remembered. The same text again needs no slide, so it also
    // clears a reopen that was pending.
    needToReopen = text != _keyDescription;
    _keyDescription = text;
    SetText(text);
    return true;
}

void UICharacterPanel::RefreshTextsAfterClosingTutor() {
    FAQController::CheckTutorState();
    if (ShowStepTableTask()) return;
    Messenger::Broadcast(MessengerKeys::TASKS_REWARD_GET);
    Reopen();
}

void UICharacterPanel::RefreshTextsAfterTasks() {
    if (!ShowStepTableTask()) Close();
}

void UICharacterPanel::RefreshUICharacterPanel() {
    if (GameUtils::GetTutorStatus()) return RefreshTextsAfterClosingTutor();
    RefreshTextsAfterTasks();
}

void UICharacterPanel::TasksRecheck() {
    if (GameUtils::GetTutorStatus()) RefreshTextsAfterClosingTutor();
    // If no tutorial task was found above, the panel is already reopening and the flag is clear.
    // With a new task text the call above has just set the flag, and the slide starts here.
    if (needToReopen) Reopen();
}

void UICharacterPanel::TutorCompletedMessenger() {
    RefreshTextsAfterClosingTutor();
    if (needToReopen) Reopen();
}

void UICharacterPanel::UpdateTaskTutorSignal() {
    _currentRewardTutorial = TutorialUtils::GetActiveTutorialReward();
    _tutorialRewardBoard->SetActive(!IsBoardFreeForTasks());
    _taskBoard->SetActive(IsBoardFreeForTasks());
    // The reward's details are written once the panel is shut, so they do not change in the
    // player's view.
    SlideTo(*closedPosition, kSlideSeconds).OnComplete([this] { ShowNextOnBoard(); });
}

void UICharacterPanel::ShowNextOnBoard() {
    // Asked again because the reward may have been taken, or the tutorial finished, while the
    // panel was sliding.
    if (IsBoardFreeForTasks()) {
        _tutorialRewardBoard->SetActive(false);
        _taskBoard->SetActive(true);
        return Messenger::Broadcast(MessengerKeys::TASKS_REWARD_GET);
    }
    if (!_currentRewardTutorial) return Close();
    ShowTutorialReward(*_currentRewardTutorial);
    Open();
}

void UICharacterPanel::ShowTutorialReward(const RewardsTutorial& reward) {
    _tutorialTask->Bind([id = reward.TutorMain] { return TutorialUtils::GetTaskKey(id); });
    _tutorialRewardIcon->SetSprite(Setup<AnimatingTemplates>::Get().GetSprite(reward.RewardType));
    _tutorialRewardCount->SetText(TextUtils::FormatShort(static_cast<double>(reward.CountReward)));
    // Marks a reward that is earned but not yet taken, the same state that TakeRewardTutor
    // demands.
    backgroundCompleteTaskTutor->SetActive(reward.State == TutorialRewardState::Waiting);
}

void UICharacterPanel::TakeRewardTutor() {
    PlaySound::LevelUP();
    // A reward in another state is not paid. Once paid, it is stored as Complete, which is no
    // longer a state that holds the board back from the tasks.
    if (!_currentRewardTutorial || _currentRewardTutorial->State != TutorialRewardState::Waiting) return;
    AppendRewardTutor(*_currentRewardTutorial, _tutorialRewardIcon->GetNode().Position());
    TutorialUtils::SetStateTutorialReward(_currentRewardTutorial->TutorMain, TutorialRewardState::Complete);
}

}  // namespace ferrowind
