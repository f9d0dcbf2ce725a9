#include "core/analytics/AnalyticsVocabulary.h"
#include "progression/character/LvlDialogUpgrade.h"
#include "progression/chests/OpenChestDialog.h"
#include "progression/events/EventUtils.h"
#include "progression/events/StartGameEventDialog.h"
#include "progression/profile/TasksStatsDialog.h"
#include "ui/hub/FerrowindDialogsContainer.h"

namespace ferrowind {

Dialog* FerrowindDialogsContainer::ShowUpgradeLVLDialog(bool isStatsMenu, std::int64_t lvl) {
    auto* dialog = Open<LvlDialogUpgrade>(_upgradeLVLDialog);
    if (!dialog) return nullptr;
    dialog->InitializeDialog(lvl);
    if (isStatsMenu) dialog->SetActiveStatsMenu();
    return dialog;
}

Dialog* FerrowindDialogsContainer::ShowTasksStatsDialog(bool showStats, bool showChest) {
    auto* dialog = Open<TasksStatsDialog>(_tasksStatsDialog);
    if (!dialog) return nullptr;
    if (showStats) {
        dialog->ShowStats();
    } else if (showChest) {
        dialog->ShowChest(Places::ChestButton);
    } else {
        dialog->ShowTasks(Places::LineTask);
    }
    return dialog;
}

Dialog* FerrowindDialogsContainer::ShowChestDialog(CHEST_TYPE type) {
    auto* dialog = Open<OpenChestDialog>(_openChestDialog);
    if (dialog) dialog->InitializeDialog(type);
    return dialog;
}

Dialog* FerrowindDialogsContainer::ShowDailyRewardsDialog(Node& parent) {
    return Open(_dailyRewardsDialog, parent);
}

Dialog* FerrowindDialogsContainer::ShowEventReward() {
    return Open(_eventRewardDialog);
}

Dialog* FerrowindDialogsContainer::ShowDialogMachineUpgradesEvents() {
    return Open(_dialogMachineUpgradesTasks);
}

Dialog* FerrowindDialogsContainer::ShowDialogOfferEventsProduct() {
    return Open(_specialOfferEventProducts);
}

Dialog* FerrowindDialogsContainer::ShowStartGameEventDialog(GAME_EVENT_TYPE gameEventType) {
    if (EventUtils::IsShown(gameEventType)) return nullptr;
    auto* dialog = Open<StartGameEventDialog>(_startGameEventDialog);
    if (!dialog) return nullptr;
    dialog->Setup(gameEventType);
    EventUtils::MarkShown(gameEventType);
    return dialog;
}

}  // namespace ferrowind
