#pragma once

#include <cstdint>
#include <string_view>

#include "locations/laboratory/ConstructorTypes.h"
#include "machines/catalogue/MachineTypes.h"
#include "progression/events/GameEventTypes.h"
#include "progression/shop/PremiumTypes.h"
#include "state/chests/ChestTypes.h"
#include "ui/dialogs/DialogsContainer.h"

namespace ferrowind {

class DailyRewardsDialog;

/// The dialog hub: every dialog of the game is opened here, past the stack of the base class. A `place` says for
/// analytics where the player came from. A method gives null when it opens nothing.
class FerrowindDialogsContainer final : public DialogsContainer {
public:
    /// The hub of the scene on screen; empty in a scene without a HUD.
    static Ref<FerrowindDialogsContainer> InScene();

    void Describe(Fields& fields) override;

    // General, in FerrowindDialogsContainer.cpp.
    /// `action` completes the purchase without charging for it. It outlives the asker, so it captures values.
    Dialog* ShowNoMoneyDialog(Action action, double price, bool isOnlyDiamond);
    Dialog* ShowExitDialog();
    Dialog* ShowPassiveIncomeDialog(Node& parent);
    Dialog* ShowRevewDialog();
    Dialog* ShowDebugDialog();
    Dialog* ShowUpgradeMachinesDialog(MACHINE_TYPE type);

    // Progression, in ProgressionDialogs.cpp.
    Dialog* ShowUpgradeLVLDialog(bool isStatsMenu, std::int64_t lvl);
    Dialog* ShowTasksStatsDialog(bool showStats, bool showChest);
    Dialog* ShowChestDialog(CHEST_TYPE type);
    Dialog* ShowOpenChest() { return ShowChestDialog(CHEST_TYPE::RARE); }
    DailyRewardsDialog* ShowDailyRewardsDialog(Node& parent);
    Dialog* ShowEventReward();
    /// A hub may go without these two.
    Dialog* ShowDialogMachineUpgradesEvents();
    Dialog* ShowDialogOfferEventsProduct();
    /// Once for each event in a saved game.
    Dialog* ShowStartGameEventDialog(GAME_EVENT_TYPE gameEventType);

    // The shop, in ShopDialogs.cpp.
    Dialog* ShowPremiumDialog(std::string_view place, PREMIUM_DIALOG_TYPE type);
    Dialog* ShowPremiumPrizeDialog(PREMIUM_PURCHASE_TYPE type);
    /// Opens on the upper canvas, and so does every later dialog of the scene.
    Dialog* ShowOfferVipDialog(PREMIUM_PURCHASE_TYPE type, std::string_view place);
    Dialog* ShowOfferDialogStartPack();
    Dialog* ShowOfferDialogVip();
    Dialog* ShowOfferDialogVipSale();
    Dialog* ShowNoInterDialog();

    // The special sites, in SiteDialogs.cpp.
    /// These three close every other dialog first.
    Dialog* ShowNuclearStationDialog(std::string_view place);
    Dialog* ShowBlackMarketDialog(std::string_view place);
    Dialog* ShowNuclearUpgradeDialog();
    Dialog* ShowAddFloorDialogDialog();
    Dialog* ShowTowerStatsDialog(int indexFllor);
    Dialog* ShowUpgradeRobotDialog();
    Dialog* ShowConstructorDialog(CONSTRUCTOR_ITEM_TYPE itemType, CONSTRUCTOR_PART_TYPE partType, bool addNewPart);
    Dialog* ShowMineUpgradeDialog();
    static void ShowMineResultsDialog();

    /// To the desert from the map, and to the map from anywhere but the desert; without the curtain.
    static void LoadScene();
    /// A developer's shortcut to the late game.
    static void OpenWhatNeeded();

private:
    /// Where a new dialog goes among the open ones.
    enum class Depth { Front, Back };

    void OnEnable() override;
    void ToggleExitDialog();

    static Dialog* Open(const Template& dialog, Node& parent, Depth depth = Depth::Front);

    template <class T = Dialog>
    T* Open(const Template& dialog, Depth depth = Depth::Front) const {
        return &Open(dialog, *_parentRectTransform, depth)->template Require<T>();
    }

    static void HideAllDialogs();
    static void SendFirebaseEvent(std::string_view eventType, std::string_view place);

    Ref<Node> _tutorParrent;

    Template _noMoneyDialog;
    Template _exitDialog;
    Template _passiveIncomeDialog;
    Template _reviewDialog;
    Template _debugDialog;
    Template _upgradeMainMachineDialog;
    Template _upgradeSecondaryMachinesDialog;
    Template _upgradeLVLDialog;
    Template _tasksStatsDialog;
    Template _openChestDialog;
    Template _dailyRewardsDialog;
    Template _eventRewardDialog;
    Template _dialogMachineUpgradesTasks;
    Template _specialOfferEventProducts;
    Template _startGameEventDialog;
    Template _premiumDialogInCanvas;
    Template _premiumPrizeDialog;
    Template _offerVipDialog;
    Template _offerNoInterDialog;
    Template _nuclearStationsDialog;
    Template _nuclearStationsDialogLittle;
    Template _blackMarketDialog;
    Template _blackMarketDialogLittle;
    Template _nuclearUpgradeDialog;
    Template _addFloorDialog;
    Template _towerStatsDialog;
    Template _upgradeRobotDialog;
    Template _constructorDialog;
    Template _mineUpgradeDialog;
};

}  // namespace ferrowind
