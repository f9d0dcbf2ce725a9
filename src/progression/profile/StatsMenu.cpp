/*
 * Shows the character's figures and plays earned experience into the level bar, one step at a
 * time. UpdateCurrentAccumulatedExperience takes a step into _playing; icons then fly to the bar,
 * the bar fills, and FinishStep redraws the level and goes on to the level-up dialog or the next
 * step. _playing keeps two steps from running at once, and late callbacks check it to see whether
 * their step was ended from outside.
 */
#include "progression/profile/StatsMenu.h"

#include <utility>

#include "core/Context.h"
#include "core/analytics/AnalyticsUtils.h"
#include "core/bus/Messenger.h"
#include "engine/content/Localization.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "progression/profile/TasksStatsDialog.h"
#include "state/setups/CostumeSetup.h"
#include "state/statistics/StatisticUtils.h"
#include "state/text/TextUtils.h"
#include "ui/flights/AnimationSource.h"
#include "ui/hub/FerrowindDialogsContainer.h"

namespace ferrowind {
namespace {

const ComponentTypes<StatsMenu> kTypes;

constexpr float kFlightSeconds = 0.7f;
constexpr int kFlightIcons = 7;
/// Times the bar's handle, which is one pixel across.
constexpr float kIconSize = 50;
constexpr float kFillSeconds = 0.7f;

void ShowShort(Label& label, auto count) {
    label.SetText(TextUtils::FormatShort(static_cast<double>(count)));
}

}  // namespace

void StatsMenu::Describe(Fields& fields) {
    _frame.Describe(fields);
    fields.Required("_characterIconHolder", _characterIconHolder);
    fields.Required("_namePlayer", _namePlayer);
    fields.Required("_sliderCurrentExp", _sliderCurrentExp);
    fields.Required("_currentExp", _currentExp);
    fields.Required("_currentLvl", _currentLvl);
    fields.Required("_futureLvl", _futureLvl);
    fields.Required("_completeTask", _completeTask);
    fields.Required("_productA", _productA);
    fields.Required("_productB", _productB);
    fields.Required("_productC", _productC);
    fields.Required("_productD", _productD);
    fields.Required("_collectDrawing", _collectDrawing);
    fields.Required("_allMoney", _allMoney);
    fields.Required("_countUpgradeMachine", _countUpgradeMachine);
}

void StatsMenu::OnEnable() {
    ShowParameters();
    // A step in play has already changed the store, so a redraw here would make the bar jump ahead
    // of its own animation.
    if (!_playing) ShowLevel();
    AnalyticsUtils::SendEvent(FirebaseEvents::UiProfileShow);
    Messenger::AddListener(MessengerKeys::UPDATE_LEVEL_IN_STATS_DIALOG, WhileEnabled(),
                           [this] { UpdateCurrentAccumulatedExperience(); });
}

TasksStatsDialog& StatsMenu::Profile() const {
    return *Ref(GetNode().GetInParents<TasksStatsDialog>());
}

void StatsMenu::ChangeName() {
    _namePlayer->SetText(CharacterUtils::GetName());
}

void StatsMenu::ShowParameters() {
    ChangeName();
    _frame.Refresh();
    // Each showing instantiates a fresh icon, so the old one must go first or they would pile up
    // in the holder.
    _characterIconHolder->DestroyChildren();
    Instantiate(Setup<CostumeSetup>::Get().GetPlayerMiddleIconsSkeletonTemplate(CharacterUtils::GetCurrentCostume()),
                _characterIconHolder);

    ShowShort(*_completeTask, StatisticUtils::GetCompleteTask());
    ShowShort(*_productA, StatisticUtils::GetProductA());
    ShowShort(*_productB, StatisticUtils::GetProductB());
    ShowShort(*_productC, StatisticUtils::GetProductC());
    ShowShort(*_productD, StatisticUtils::GetProductD());
    ShowShort(*_collectDrawing, StatisticUtils::GetAllFoundDrawing());
    ShowShort(*_allMoney, StatisticUtils::GetAllMoney());
    _countUpgradeMachine->SetText(std::to_string(StatisticUtils::GetUpgradesMachine()));
}

// Redraws from the store. At level 4 with 30 of 100 experience, the texts read "4", "30/100" and
// "5" before the translated "LVL".
void StatsMenu::ShowLevel() {
    const int level = CharacterUtils::GetLVL();
    const int experience = CharacterUtils::GetExp();
    const int need = CharacterUtils::GetLVLMaxEXP(level);
    _currentLvl->SetText(std::to_string(level));
    _futureLvl->Bind([level] { return std::to_string(level + 1) + " " + Localization::Translate("LVL"); });
    _currentExp->SetText(std::to_string(experience) + "/" + std::to_string(need));
    _sliderCurrentExp->SetMax(static_cast<float>(need));
    _sliderCurrentExp->SetValue(static_cast<float>(experience));
}

// A call that comes during a step does nothing. When no step is left to play, the settings button
// that FinishStep may have locked is released.
void StatsMenu::UpdateCurrentAccumulatedExperience() {
    if (_playing) return;
    _playing = TakeExperienceStep();
    if (_playing) return FlyExperience();
    Profile().ButtonSettings().SetInteractable(true);
}

std::optional<int> StatsMenu::TakeUnshownLevelUp() {
    // Emptied before the broadcast, so a listener that calls back finds no step, and a second call
    // can't give the same level again.
    const auto step = std::exchange(_playing, std::nullopt);
    if (!step) return std::nullopt;
    Messenger::Broadcast(MessengerKeys::EXPERIENCE_CHANGED);
    return step->levelUp ? std::optional(step->level) : std::nullopt;
}

void StatsMenu::FlyExperience() {
    // The icons may arrive after the menu is gone or after the dialog's Hide has ended the step;
    // the bar is then left alone.
    const auto arrive = [menu = Ref(this)] {
        if (menu && menu->_playing) menu->FillBar();
    };
    Context::AnimationSource->AnimateObject(_sliderCurrentExp->Handle(), {.objectName = REWARD_TYPE::EXPERIENCE,
                                                                          .startPos = Profile().ButtonLeft().Position(),
                                                                          .time = kFlightSeconds,
                                                                          .amount = kFlightIcons,
                                                                          .resizer = kIconSize,
                                                                          .dialogParent = &Profile(),
                                                                          .onComplete = arrive});
}

void StatsMenu::FillBar() {
    // The caller must have checked that a step is there. It is checked again at the end, since the
    // step can be ended while the bar fills.
    Tweens::Value(*_sliderCurrentExp, static_cast<float>(_playing->reached), kFillSeconds).OnComplete([this] {
        if (_playing) FinishStep();
    });
}

void StatsMenu::FinishStep() {
    const auto completedLevel = TakeUnshownLevelUp();
    ShowLevel();
    // Locked only when a level was completed while this tab is running.
    Profile().ButtonSettings().SetInteractable(!completedLevel || !Running());
    // The level-up dialog opens even if the player has moved to another tab. A plain step that
    // ends on a hidden tab stops the chain, and ShowStats starts it again.
    if (completedLevel) {
        FerrowindDialogsContainer::InScene()->ShowUpgradeLVLDialog(true, *completedLevel);
    } else if (Running()) {
        // More may have been claimed on the tasks tab in the meantime.
        UpdateCurrentAccumulatedExperience();
    }
}

}  // namespace ferrowind
