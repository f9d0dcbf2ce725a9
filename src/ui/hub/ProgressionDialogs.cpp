/*
 * Opens the hub's popups for levels, tasks, chests, daily rewards and events. The typed ones are
 * opened first and then told what to show, since the setup calls need the opened instance. A null
 * result means that nothing was opened, either because an optional dialog is not assigned or
 * because the event is already marked as shown, so callers must test for it.
 */
#include <stdexcept>

#include "core/analytics/AnalyticsVocabulary.h"
#include "engine/base/Log.h"
#include "progression/character/LvlDialogUpgrade.h"
#include "progression/chests/OpenChestDialog.h"
#include "progression/daily/DailyRewardsDialog.h"
#include "progression/events/EventUtils.h"
#include "progression/events/StartGameEventDialog.h"
#include "progression/profile/TasksStatsDialog.h"
#include "ui/hub/FerrowindDialogsContainer.h"

namespace ferrowind {

Dialog* FerrowindDialogsContainer::ShowUpgradeLVLDialog(bool isStatsMenu, std::int64_t lvl) {
    auto* dialog = Open<LvlDialogUpgrade>(_upgradeLVLDialog);
    dialog->InitializeDialog(lvl);
    if (isStatsMenu) dialog->SetActiveStatsMenu();
    return dialog;
}

// Stats win over the chest, and tasks are the fallback: (true, true) opens the stats, (false,
// true) the chest and (false, false) the tasks.
Dialog* FerrowindDialogsContainer::ShowTasksStatsDialog(bool showStats, bool showChest) {
    auto* dialog = Open<TasksStatsDialog>(_tasksStatsDialog);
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
    dialog->InitializeDialog(type);
    return dialog;
}

DailyRewardsDialog* FerrowindDialogsContainer::ShowDailyRewardsDialog(Node& parent) {
    return &Open(_dailyRewardsDialog, parent)->Require<DailyRewardsDialog>();
}

Dialog* FerrowindDialogsContainer::ShowEventReward() {
    return Open(_eventRewardDialog);
}

Dialog* FerrowindDialogsContainer::ShowDialogMachineUpgradesEvents() {
    return _dialogMachineUpgradesTasks ? Open(_dialogMachineUpgradesTasks) : nullptr;
}

Dialog* FerrowindDialogsContainer::ShowDialogOfferEventsProduct() {
    return _specialOfferEventProducts ? Open(_specialOfferEventProducts) : nullptr;
}

Dialog* FerrowindDialogsContainer::ShowStartGameEventDialog(GAME_EVENT_TYPE gameEventType) {
    if (EventUtils::IsShown(gameEventType)) return nullptr;
    auto* dialog = Open<StartGameEventDialog>(_startGameEventDialog);
    try {
        // Only `std::invalid_argument` is handled here; another exception would pass to the caller
        // with the event still unmarked.
        dialog->Setup(gameEventType);
    } catch (const std::invalid_argument& error) {
        // Without a row for the event the popup stays up blank, and is offered again next time.
        Log::Error("{}", error.what());
        return dialog;
    }
    // Marking waits for a successful setup, because a marked event returns null at the top of this
    // method on later calls.
    EventUtils::MarkShown(gameEventType);
    return dialog;
}

}  // namespace ferrowind
