/*
 * Opens the popups of the game's sites, such as the stations, the black market, the tower and the
 * laboratory. The station and market dialogs refuse to open twice and return null then. They and
 * the nuclear upgrade first hide the other dialogs, while the remaining methods hide nothing
 * themselves. Dialogs about one floor or one part are given it right after opening.
 */
#include "core/analytics/AnalyticsUtils.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "locations/laboratory/ConstructorDialog.h"
#include "locations/station/BlackMarketDialog.h"
#include "locations/station/NuclearStationsDialog.h"
#include "locations/tower/TowerDialogs.h"
#include "ui/hub/FerrowindDialogsContainer.h"

namespace ferrowind {

Dialog* FerrowindDialogsContainer::ShowNuclearStationDialog(std::string_view /*place*/) {
    // This test must come before `HideAllDialogs`: a repeated request then returns with the screen
    // untouched instead of hiding what is open.
    if (Scene::Find<NuclearStationsDialog>()) return nullptr;
    HideAllDialogs();
    return Open(kRefuelMemory.OffersRoulette() ? _nuclearStationsDialog : _nuclearStationsDialogLittle, Depth::Back);
}

Dialog* FerrowindDialogsContainer::ShowBlackMarketDialog(std::string_view /*place*/) {
    if (Scene::Find<BlackMarketDialog>()) return nullptr;
    HideAllDialogs();
    // The full dialog is opened when `kMarketMemory` offers a roulette, and the little one
    // otherwise.
    return Open(kMarketMemory.OffersRoulette() ? _blackMarketDialog : _blackMarketDialogLittle, Depth::Back);
}

Dialog* FerrowindDialogsContainer::ShowNuclearUpgradeDialog() {
    HideAllDialogs();
    return Open(_nuclearUpgradeDialog);
}

Dialog* FerrowindDialogsContainer::ShowAddFloorDialogDialog() {
    return Open(_addFloorDialog, Depth::Back);
}

Dialog* FerrowindDialogsContainer::ShowTowerStatsDialog(int indexFllor) {
    auto* dialog = Open<TowerStatsDialog>(_towerStatsDialog, Depth::Back);
    dialog->UpdateViewDialog(indexFllor);
    // The floor index goes out unchanged as the event's id, so it matches the value that filled
    // the dialog.
    AnalyticsUtils::SendEvent(FirebaseEvents::UiOfficeFloorDetailsShow, {{EventParameters::Id, indexFllor}});
    return dialog;
}

Dialog* FerrowindDialogsContainer::ShowUpgradeRobotDialog() {
    return Open(_upgradeRobotDialog, Depth::Back);
}

Dialog* FerrowindDialogsContainer::ShowConstructorDialog(CONSTRUCTOR_ITEM_TYPE itemType, CONSTRUCTOR_PART_TYPE partType,
                                                         bool addNewPart) {
    auto* dialog = Open<ConstructorDialog>(_constructorDialog);
    if (addNewPart) {
        dialog->ShowDialogAddNewPart(itemType, partType);
    } else {
        dialog->ShowDialog(itemType, partType);
    }
    return dialog;
}

Dialog* FerrowindDialogsContainer::ShowMineUpgradeDialog() {
    return Open(_mineUpgradeDialog);
}

void FerrowindDialogsContainer::ShowMineResultsDialog() {
    Log::Info("SHOW RESULT");
}

}  // namespace ferrowind
