/*
 * Runs a dialog of five tabs, one active at a time. The buttons call the Show methods, which leave
 * the common work to SwitchTo and then add what their tab needs, such as analytics, messages or a
 * costume hint. While the dialog is open the camera can't be dragged and the stats tab plays the
 * experience loop; Hide ends both and passes the loop on to the level-up dialog or the HUD panel.
 */
#include "progression/profile/TasksStatsDialog.h"

#include "core/Context.h"
#include "core/analytics/AnalyticsUtils.h"
#include "core/audio/PlaySound.h"
#include "core/bus/Messenger.h"
#include "core/bus/Signals.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "locations/tower/MoveCamera.h"
#include "progression/character/UICharacterPanel.h"
#include "progression/chests/ChestMenu.h"
#include "progression/profile/StatsMenu.h"
#include "state/character/CharacterUtils.h"
#include "state/statistics/StatisticUtils.h"
#include "tutorials/runtime/TutorialSceneContainer.h"
#include "tutorials/views/FAQController.h"
#include "ui/hub/FerrowindDialogsContainer.h"
#include "ui/hud/ButtonsViewController.h"

namespace ferrowind {
namespace {

const ComponentTypes<TasksStatsDialog> kTypes;

void ShowCostumeHint(void (FAQController::*blackOut)()) {
    if (!TasksStatsDialog::CheckIfNeedShowCostumeTutor()) return;
    if (FAQController* hints = FAQController::InScene()) (hints->*blackOut)();
}

}  // namespace

// Holds with two open costumes and no change yet; the first counted change ends it.
bool TasksStatsDialog::CheckIfNeedShowCostumeTutor() {
    return StatisticUtils::GetCostumeChangingCount() == 0 && CharacterUtils::GetOpenCostumesCount() > 1;
}

void TasksStatsDialog::CloseCostumeTutorIfNeed() {
    Messenger::Broadcast(MessengerKeys::POINTER_FORCE_CLOSE_WITHOUT_TUTOR);
}

void TasksStatsDialog::Describe(Fields& fields) {
    Dialog::Describe(fields);
    fields.Required("_nameDialog", _nameDialog);
    fields.Required("_downButtons", _downButtons);
    fields.Required("_buttonsViewController", _buttonsViewController);
    fields.Required("_buttonLeft", _buttonLeft);
    fields.Required("_statsButton", _statsButton);
    fields.Required("_tasksButton", _tasksButton);
    fields.Required("_costumeButtons", _costumeButtons);
    fields.Required("_chestButton", _chestButton);
    fields.Required("_settingsButton", _settingsButton);
    fields.Required("_backFromSettingsButton", _backFromSettingsButton);
    fields.Required("_statsPanel", _statsPanel);
    fields.Required("_tasksMenu", _tasksMenu);
    fields.Required("_costumeMenu", _costumeMenu);
    fields.Required("_chestMenu", _chestMenu);
    fields.Required("_settings", _settings);
    fields.Required("ButtonOpenChestPosition", ButtonOpenChestPosition);
}

void TasksStatsDialog::OnEnable() {
    Messenger::AddListener(MessengerKeys::CLOSE_DIALOG, WhileEnabled(), [this] { Hide(); });
}

void TasksStatsDialog::Start() {
    Dialog::Start();
    _statsButton->OnClick.Add(this, [this] { ShowStats(); });
    _tasksButton->OnClick.Add(this, [this] { ShowTasks(Places::Profile); });
    for (Button* button : _costumeButtons) button->OnClick.Add(this, [this] { ShowCostume(); });
    _chestButton->OnClick.Add(this, [this] { ShowChest(Places::Profile); });
    _settingsButton->OnClick.Add(this, [this] { ShowSettings(); });
    _backFromSettingsButton->OnClick.Add(this, [this] { ShowStats(); });
    Messenger::Broadcast(MessengerKeys::DIALOG_PROFILE_OPEN);
    // Hide is what allows dragging again, so closing has to go through it.
    MoveCamera::AllowDragging(false);
}

void TasksStatsDialog::Hide() {
    // Closing can be asked for by message as well as directly, and a repeated request must not
    // play the click or pass the loop on again.
    if (!Visible()) return;
    PlaySound::CommonClick();
    // A level-up that is cut short still gets its dialog, whose closing goes on with the loop.
    if (const auto level = _statsPanel->TakeUnshownLevelUp()) {
        FerrowindDialogsContainer::InScene()->ShowUpgradeLVLDialog(false, *level);
    } else if (auto* panel = Scene::Find<UICharacterPanel>()) {
        // Reached only when no level-up dialog opens, so the loop has one owner. Any step in play
        // has been ended by then, even one without a level-up.
        panel->UpdateCurrentAccumulatedExperience();
    }
    // Comes before Dialog::Hide because it judges by which tab is still active.
    DropCostumeHint();
    MoveCamera::AllowDragging(true);
    Dialog::Hide();
}

void TasksStatsDialog::DropCostumeHint() const {
    // These two tabs are the ones that bring up a costume hint. From any other tab the broadcast
    // could take away a pointer that isn't a costume hint, such as the one for the chests.
    const bool isHintedTab = _statsPanel->Running() || _costumeMenu->Active();
    if (isHintedTab && CheckIfNeedShowCostumeTutor()) CloseCostumeTutorIfNeed();
}

void TasksStatsDialog::SwitchTo(Node& tab, std::string_view title) {
    PlaySound::CommonClick();
    // Has to come before the tabs change, because it looks at the tab being left.
    DropCostumeHint();
    Node* const stats = &_statsPanel->GetNode();
    for (Node* other : {stats, _tasksMenu.Get(), _costumeMenu.Get(), &_chestMenu->GetNode(), _settings.Get()}) {
        // The wanted tab is skipped, so choosing the current one doesn't turn it off and on.
        if (other != &tab) other->SetActive(false);
    }
    tab.SetActive(true);
    _nameDialog->SetTerm(title);

    // Stats and tasks show two buttons and the way into the settings. The other three tabs show
    // one button and the way back; besides that, the chests tab hides the chest button and the
    // settings tab hides the whole lower row.
    const bool isFrontTab = &tab == stats || &tab == _tasksMenu.Get();
    isFrontTab ? _buttonsViewController->ActivTwoButton() : _buttonsViewController->ActivOneButton();
    _settingsButton->GetNode().SetActive(isFrontTab);
    _backFromSettingsButton->GetNode().SetActive(!isFrontTab);
    _chestButton->GetNode().SetActive(&tab != &_chestMenu->GetNode());
    _downButtons->SetActive(&tab != _settings.Get());
}

void TasksStatsDialog::ShowStats() {
    SwitchTo(_statsPanel->GetNode(), "PROFILE");
    _buttonsViewController->SetLeftActiveRightUnselect();
    // Picks up experience that was earned while another tab was in front and the menu's own
    // listener was off.
    _statsPanel->UpdateCurrentAccumulatedExperience();
    ShowCostumeHint(&FAQController::ShowNonTutorBlackOutForCostume);
}

void TasksStatsDialog::ShowTasks(std::string_view place) {
    SwitchTo(*_tasksMenu, "TASKS");
    _buttonsViewController->SetRightActiveLeftUnselect();
    AnalyticsUtils::SendEvent(FirebaseEvents::UiTasksShow, {{EventParameters::Placement, place}});
}

void TasksStatsDialog::ShowCostume() {
    SwitchTo(*_costumeMenu, "COSTUME");
    Messenger::Broadcast(MessengerKeys::DIALOG_COSTUME_OPEN);
    ShowCostumeHint(&FAQController::ShowNonTutorBlackOutForCostumeBtn);
}

void TasksStatsDialog::ShowChest(std::string_view place) {
    // Before the signal, since leaving the costume tab may remove every pointer, and the signal brings a new one.
    SwitchTo(_chestMenu->GetNode(), "CHESTS");
    _chestMenu->Show();
    if (auto* tutorials = Scene::Find<TutorialSceneContainer>()) {
        // Set before the signal is fired, so that a pointer brought up by it can find this
        // dialog's button.
        tutorials->ButtonOpenChestPosition = ButtonOpenChestPosition;
    }
    Context::Instance->SignalBus.Fire<OpenChestDialogSignal>();
    AnalyticsUtils::SendEvent(FirebaseEvents::UiChestsShow, {{EventParameters::Placement, place}});
}

void TasksStatsDialog::ShowSettings() {
    SwitchTo(*_settings, "SETTINGS");
}

}  // namespace ferrowind
