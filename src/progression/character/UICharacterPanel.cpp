/*
 * Ties the character panel to the game: it wires up messages and buttons, shows the portrait,
 * frame, level and experience bar, and runs the level-up loop. Each round takes one step from
 * TakeExperienceStep, which has already changed the stored state, and plays it on the bar. A
 * completed level then opens the dialog, whose closing sends UPDATE_LEVEL_IN_SCENE and so starts
 * the next round, until a step ends short of a level-up or no experience waits. The _levelUp tween
 * guards the loop while the bar fills.
 */
#include "progression/character/UICharacterPanel.h"

#include "core/Context.h"
#include "core/bus/Messenger.h"
#include "core/bus/Signals.h"
#include "engine/render/Image.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "locations/hud/LocationCanvasController.h"
#include "progression/character/LevelUps.h"
#include "progression/character/TutorialErrands.h"
#include "progression/tasks/TasksUtils.h"
#include "state/character/CharacterUtils.h"
#include "state/setups/CostumeSetup.h"
#include "state/wallet/GameUtils.h"
#include "tutorials/progress/TutorialUtils.h"
#include "tutorials/views/FAQController.h"
#include "ui/hub/FerrowindDialogsContainer.h"

namespace ferrowind {
namespace {

const ComponentTypes<UICharacterPanel> kTypes;

constexpr float kBarSeconds = 0.4f;

bool AreButtonsTaught() {
    // Relies on the order of the TutorStep values: up to and including UpgradeMainMachine, clicks
    // on both the player button and the task board do nothing.
    return TutorialUtils::GetStepTutor() > TutorStep::UpgradeMainMachine;
}

void OpenProfileOrTaskDialog() {
    if (!AreButtonsTaught()) return;
    // A completed task counts here just while GetTutorStatus holds, and it turns the first
    // argument to false, the same value that ShopTasksPanel passes.
    const bool hasClaim = TasksUtils::GetIsCompleteTask() && GameUtils::GetTutorStatus();
    FerrowindDialogsContainer::InScene()->ShowTasksStatsDialog(!hasClaim, false);
}

void ShopTasksPanel() {
    FerrowindDialogsContainer::InScene()->ShowTasksStatsDialog(false, false);
}

void OpenTutorPlace(TutorStep step) {
    const LOCATION_TYPE place = TutorPlace(step, TutorialUtils::GetStepIndexTutor(step));
    // There is nowhere to go when the step has no place or the player is already there. Without a
    // location HUD in the scene, the click has no effect either.
    if (place == LOCATION_TYPE::NONE || place == GameUtils::CurrentLocation) return;
    if (auto* hud = Scene::Find<LocationCanvasController>()) hud->GoToLocation(std::string(SceneOf(place)));
}

void OnClickTaskBoard() {
    if (!AreButtonsTaught()) return;
    const TutorStep step = TutorialUtils::GetStepTutor();
    if (step == TutorStep::FinishTutor) return ShopTasksPanel();
    OpenTutorPlace(step);
}

}  // namespace

void UICharacterPanel::Describe(Fields& fields) {
    fields.Required("_buttonPlayer", _buttonPlayer);
    fields.Required("_characterImage", _characterImage);
    fields.Required("_characterFrame", _characterFrame);
    fields.Required("_characterFrameDefault", _characterFrameDefault);
    fields.Required("_characterFrameVIP", _characterFrameVIP);
    fields.Required("_txtLvlSmall", _txtLvlSmall);
    fields.Required("_sliderExp", _sliderExp);
    fields.Required("panel", panel);
    fields.Required("openedPosition", openedPosition);
    fields.Required("closedPosition", closedPosition);
    fields.Required("_btnTaskBoard", _btnTaskBoard);
    fields.Required("_taskBoard", _taskBoard);
    fields.Required("message", message);
    fields.Required("objCharacterProgress", objCharacterProgress);
    fields.Required("percentageText", percentageText);
    fields.Required("_imgTaskIcon", _imgTaskIcon);
    fields.Required("_imgCheckMarkCompleted", _imgCheckMarkCompleted);
    fields.Required("_tutorialRewardBoard", _tutorialRewardBoard);
    fields.Required("_tutorialTask", _tutorialTask);
    fields.Required("backgroundCompleteTaskTutor", backgroundCompleteTaskTutor);
    fields.Required("_tutorialRewardComplete", _tutorialRewardComplete);
    fields.Required("_tutorialRewardIcon", _tutorialRewardIcon);
    fields.Required("_tutorialRewardCount", _tutorialRewardCount);
}

void UICharacterPanel::OnEnable() {
    using enum MessengerKeys;
    // Each handler is a member function without parameters, and its subscription is bound to the
    // time the panel is enabled.
    const auto on = [this](MessengerKeys key, void (UICharacterPanel::*handler)()) {
        Messenger::AddListener(key, WhileEnabled(), [this, handler] { (this->*handler)(); });
    };
    on(TUTOR_CHANGE_TASK, &UICharacterPanel::TutorCompletedMessenger);
    on(TASKS_RECHECK, &UICharacterPanel::TasksRecheck);
    on(UPDATE_LEVEL_IN_SCENE, &UICharacterPanel::UpdateCurrentAccumulatedExperience);
    on(CHARACTER_COSTUME_CHANGED, &UICharacterPanel::CharacterUpdateSprite);
    on(VIP_STATUS_CHANGED, &UICharacterPanel::SetCharacterFrame);
    on(ENERGY_PERCENTAGE_SHOW_IN_TASK_BOARD, &UICharacterPanel::RefreshEnergyPercentInTaskBoard);
    on(EXPERIENCE_CHANGED, &UICharacterPanel::RefreshCharacterLvlAndExp);
    on(LANGUAGE_CHANGED, &UICharacterPanel::UpdateTaskTutorSignal);
    // The word struct is needed: inside this class the bare name finds the method
    // UpdateTaskTutorSignal, which hides the signal type of the same name. The call in the lambda
    // means the method.
    Context::Instance->SignalBus.Subscribe<struct UpdateTaskTutorSignal>(WhileEnabled(),
                                                                         [this] { UpdateTaskTutorSignal(); });
}

void UICharacterPanel::Start() {
    TutorialUtils::GetFirstActiveFAQ(TUTOR_SUBBRANCH::DESERT);
    _buttonPlayer->OnClick.Add(this, OpenProfileOrTaskDialog);
    _btnTaskBoard->OnClick.Add(this, OnClickTaskBoard);
    _tutorialRewardComplete->OnClick.Add(this, [this] { TakeRewardTutor(); });

    // Sets the bar to the stored values without animation. It has to run before the next call,
    // which may move waiting experience into the level at once; the bar then has the old value to
    // start from.
    UpdateViewSliderExperience();
    UpdateCurrentAccumulatedExperience();
    CharacterUpdateSprite();
    SetCharacterFrame();
    FAQController::CheckTutorState();
    UpdateTaskTutorSignal();
}

void UICharacterPanel::UpdateCurrentAccumulatedExperience() {
    // The dialog that this level-up is about to open asks for the next step.
    if (_levelUp.Active()) return;

    const auto step = TakeExperienceStep();
    // The buttons stay off while a step is played. After an ordinary step, the end of the bar's
    // animation turns them on again; after a level-up they wait for the round that the dialog's
    // closing starts.
    SetButtonsInteractable(!step);
    if (step && step->levelUp) return PlayLevelUp(*step);
    RefreshCharacterLvlAndExp();
}

void UICharacterPanel::ShowLevel(int level) {
    _txtLvlSmall->SetText(std::to_string(level));
    // The maximum belongs to the level shown, so it is set together with the number and before the
    // value that the callers give the bar.
    _sliderExp->SetMax(static_cast<float>(CharacterUtils::GetLVLMaxEXP(level)));
}

void UICharacterPanel::UpdateViewSliderExperience() {
    ShowLevel(CharacterUtils::GetLVL());
    _sliderExp->SetValue(static_cast<float>(CharacterUtils::GetExp()));
}

void UICharacterPanel::RefreshCharacterLvlAndExp() {
    // During a level-up the stored level is already the next one, and showing it now would break
    // off the old level's bar. PlayLevelUp refreshes the view itself when it ends.
    if (_levelUp.Active()) return;
    ShowLevel(CharacterUtils::GetLVL());
    // Two tweens on one slider would both write its value, so the earlier one has to go first.
    Tweens::Kill(_sliderExp);
    Tweens::Value(*_sliderExp, static_cast<float>(CharacterUtils::GetExp()), kBarSeconds).OnComplete([this] {
        SetButtonsInteractable(true);
    });
}

void UICharacterPanel::PlayLevelUp(const ExperienceStep& step) {
    // Uses the level from the step, because CharacterUtils has moved on. Completing level 4 fills
    // the bar of level 4 up to its end, opens the dialog for 4, and then sets the view to the
    // stored level and experience.
    ShowLevel(step.level);
    Tweens::Kill(_sliderExp);
    _levelUp = Tweens::Value(*_sliderExp, static_cast<float>(step.reached), kBarSeconds).OnComplete([this, step] {
        FerrowindDialogsContainer::InScene()->ShowUpgradeLVLDialog(false, step.level);
        UpdateViewSliderExperience();
    });
}

void UICharacterPanel::SetButtonsInteractable(bool interactable) {
    _buttonPlayer->SetInteractable(interactable);
    _btnTaskBoard->SetInteractable(interactable);
}

void UICharacterPanel::CharacterUpdateSprite() {
    _characterImage->SetSprite(Setup<CostumeSetup>::Get().GetCostumeMiniIcon(CharacterUtils::GetCurrentCostume()));
}

void UICharacterPanel::SetCharacterFrame() {
    _characterFrame->SetSprite(CharacterUtils::GetVIP() ? _characterFrameVIP : _characterFrameDefault);
    // The size is taken from the sprite, so this must follow the change of frame; otherwise the
    // new frame would keep the size of the old one.
    _characterFrame->SetNativeSize();
}

}  // namespace ferrowind
