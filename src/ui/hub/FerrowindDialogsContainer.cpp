/*
 * Opens the game's dialogs from templates that the scene supplies. The `Show` methods here go
 * through `Open`, which creates the dialog under a parent, places it among its siblings and shows
 * it; methods that need to pass data do so on the dialog they get back. While enabled, the hub
 * also answers the back button and the offer event from `AdsHelper`. The static methods at the end
 * work on the game's state and scenes and need no hub.
 */
#include "ui/hub/FerrowindDialogsContainer.h"

#include "core/ads/AdsHelper.h"
#include "core/analytics/AnalyticsUtils.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "machines/upgrades/UpgradeSecondaryMachinesDialog.h"
#include "state/map/LocationUtils.h"
#include "state/map/MapUtils.h"
#include "state/tower/TowerUtils.h"
#include "state/wallet/GameUtils.h"
#include "ui/exit/ExitDialog.h"
#include "ui/no_money/NoMoneyDialog.h"

namespace ferrowind {

const ComponentTypes<FerrowindDialogsContainer> kTypes;

Ref<FerrowindDialogsContainer> FerrowindDialogsContainer::InScene() {
    return Scene::Find<FerrowindDialogsContainer>();
}

void FerrowindDialogsContainer::Describe(Fields& fields) {
    // The base class describes its own fields first; leaving this out would drop them from the
    // hub's description.
    DialogsContainer::Describe(fields);
    fields.Required("_tutorParrent", _tutorParrent);
    fields.Required("_noMoneyDialog", _noMoneyDialog);
    fields.Required("_exitDialog", _exitDialog);
    fields.Required("_passiveIncomeDialog", _passiveIncomeDialog);
    fields.Required("_reviewDialog", _reviewDialog);
    fields.Required("_debugDialog", _debugDialog);
    fields.Required("_upgradeMainMachineDialog", _upgradeMainMachineDialog);
    fields.Required("_upgradeSecondaryMachinesDialog", _upgradeSecondaryMachinesDialog);
    fields.Required("_upgradeLVLDialog", _upgradeLVLDialog);
    fields.Required("_tasksStatsDialog", _tasksStatsDialog);
    fields.Required("_openChestDialog", _openChestDialog);
    fields.Required("_dailyRewardsDialog", _dailyRewardsDialog);
    fields.Required("_eventRewardDialog", _eventRewardDialog);
    // These two are optional, so code that opens them must allow for an empty template.
    fields.Optional("_dialogMachineUpgradesTasks", _dialogMachineUpgradesTasks);
    fields.Optional("_specialOfferEventProducts", _specialOfferEventProducts);
    fields.Required("_startGameEventDialog", _startGameEventDialog);
    fields.Required("_premiumDialogInCanvas", _premiumDialogInCanvas);
    fields.Required("_premiumPrizeDialog", _premiumPrizeDialog);
    fields.Required("_offerVipDialog", _offerVipDialog);
    fields.Required("_offerNoInterDialog", _offerNoInterDialog);
    fields.Required("_nuclearStationsDialog", _nuclearStationsDialog);
    fields.Required("_nuclearStationsDialogLittle", _nuclearStationsDialogLittle);
    fields.Required("_blackMarketDialog", _blackMarketDialog);
    fields.Required("_blackMarketDialogLittle", _blackMarketDialogLittle);
    fields.Required("_nuclearUpgradeDialog", _nuclearUpgradeDialog);
    fields.Required("_addFloorDialog", _addFloorDialog);
    fields.Required("_towerStatsDialog", _towerStatsDialog);
    fields.Required("_upgradeRobotDialog", _upgradeRobotDialog);
    fields.Required("_constructorDialog", _constructorDialog);
    fields.Required("_mineUpgradeDialog", _mineUpgradeDialog);
}

// Both handlers hold `this`, so they are registered under `WhileEnabled()` and must not outlast
// it.
void FerrowindDialogsContainer::OnEnable() {
    Input::OnBack.Add(WhileEnabled(), [this] { ToggleExitDialog(); });
    AdsHelper::OnNoInterOfferDue.Add(WhileEnabled(), [this] { ShowNoInterDialog(); });
}

// Looking for an open exit dialog first keeps repeated presses from stacking copies. Other open
// dialogs are not considered, so the exit dialog can open while they are up.
void FerrowindDialogsContainer::ToggleExitDialog() {
    if (auto* open = Scene::Find<ExitDialog>()) return open->Hide();
    ShowExitDialog();
}

Dialog* FerrowindDialogsContainer::Open(const Template& dialog, Node& parent, Depth depth) {
    auto& opened = Instantiate<Dialog>(dialog, &parent);
    // `Back` puts the dialog before its siblings, and so beneath them. The place is settled before
    // `Show`, so the dialog does not appear in front first.
    if (depth == Depth::Back) opened.GetNode().SetSiblingIndex(0);
    opened.Show(parent);
    return &opened;
}

// The search covers the whole scene, so it also hides dialogs that were not opened through this
// hub.
void FerrowindDialogsContainer::HideAllDialogs() {
    for (Dialog* dialog : Scene::FindAll<Dialog>()) dialog->Hide();
}

void FerrowindDialogsContainer::SendFirebaseEvent(std::string_view eventType, std::string_view place) {
    AnalyticsUtils::SendEvent(eventType, {{EventParameters::Placement, place}});
}

Dialog* FerrowindDialogsContainer::ShowNoMoneyDialog(Action action, double price, bool isOnlyDiamond) {
    auto* dialog = Open<NoMoneyDialog>(_noMoneyDialog);
    // The dialog is already showing when it gets its price and action, because `Open` shows it
    // before returning.
    dialog->UpdateViewDialog(std::move(action), price, isOnlyDiamond);
    return dialog;
}

Dialog* FerrowindDialogsContainer::ShowExitDialog() {
    // The exit dialog goes under a parent of its own rather than the hub's usual one.
    return Open(_exitDialog, *_tutorParrent);
}

Dialog* FerrowindDialogsContainer::ShowPassiveIncomeDialog(Node& parent) {
    return Open(_passiveIncomeDialog, parent);
}

Dialog* FerrowindDialogsContainer::ShowRevewDialog() {
    return Open(_reviewDialog);
}

Dialog* FerrowindDialogsContainer::ShowDebugDialog() {
    return Open(_debugDialog);
}

// One main machine has a dialog to itself, which is not told the type. Every other type shares a
// single dialog, which has to be told which machine to show once it is open.
Dialog* FerrowindDialogsContainer::ShowUpgradeMachinesDialog(MACHINE_TYPE type) {
    if (type == MACHINE_TYPE::MAIN_MACHINE_DESERT_001) return Open(_upgradeMainMachineDialog);
    auto* dialog = Open<UpgradeSecondaryMachinesDialog>(_upgradeSecondaryMachinesDialog);
    dialog->ShowCurrentMachine(type);
    return dialog;
}

// It reads the current location but does not change it, so whatever loads next still sees the old
// value unless something else updates it.
void FerrowindDialogsContainer::LoadScene() {
    if (GameUtils::CurrentLocation == LOCATION_TYPE::DESERT) return;
    Scene::Load(GameUtils::CurrentLocation == LOCATION_TYPE::MAP ? "desert" : "map");
}

// Sets the states directly, without checking any price or progress.
void FerrowindDialogsContainer::OpenWhatNeeded() {
    constexpr int kOpenFloors = 25;
    TowerUtils::SetOpenFloorCount(kOpenFloors);
    using enum LOCATION_TYPE;
    for (const auto location : {WINTER, JUNGLE, SWAMP, MINE, TOWNCITY}) {
        MapUtils::ChangeLocationState(location, LOCATION_STATE::OPEN);
    }
    for (const MACHINE_PLACE place : EnumValues<MACHINE_PLACE>()) {
        // This relies on the order of the enum: any value declared between the first and the ninth
        // swamp place is unlocked too, so a new place must not be put among them by chance.
        if (place < MACHINE_PLACE::PLACE_SWAMP_01 || place > MACHINE_PLACE::PLACE_SWAMP_09) continue;
        LocationUtils::SetMachinePlaceState(place, MACHINE_PLACE_STATE::UNLOCKED);
    }
}

}  // namespace ferrowind
