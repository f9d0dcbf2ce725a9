/*
 * Checks which dialogs the hub lets stand side by side, how it orders them and what it reports on
 * opening. A show call returns the dialog, or null when that dialog is already open, so the tests
 * read both the return value and the visibility of the others.
 */
#include <gmock/gmock.h>

#include "core/analytics/AnalyticsUtils.h"
#include "machines/upgrades/UpgradeMainMachineDialog.h"
#include "machines/upgrades/UpgradeSecondaryMachinesDialog.h"
#include "support/HubTest.h"

namespace ferrowind {
namespace {

using DialogHubTest = HubTest;

TEST_F(DialogHubTest, ASiteDialogOpensOnceAndClosesTheOthers) {
    const Ref exit = Hub().ShowExitDialog();
    const Ref refuel = Hub().ShowNuclearStationDialog("");
    EXPECT_FALSE(exit->Visible());

    const Ref shortfall = Hub().ShowNoMoneyDialog([] {}, 1e9, false);
    // A refused call must have no side effects, so the shortfall dialog opened in between stays
    // visible.
    EXPECT_EQ(Hub().ShowNuclearStationDialog(""), nullptr);
    EXPECT_TRUE(shortfall->Visible());

    EXPECT_NE(Hub().ShowBlackMarketDialog(""), nullptr);
    EXPECT_EQ(Hub().ShowBlackMarketDialog(""), nullptr);
    EXPECT_FALSE(refuel->Visible());
    EXPECT_FALSE(shortfall->Visible());
}

TEST_F(DialogHubTest, TheTowersDialogsOpenBehindTheOthers) {
    const Node& shortfall = Hub().ShowNoMoneyDialog([] {}, 1e9, false)->GetNode();
    // Siblings with a lower index are drawn first and so lie behind; the robot dialog goes below
    // the shortfall and the mine dialog above it.
    EXPECT_LT(Hub().ShowUpgradeRobotDialog()->GetNode().SiblingIndex(), shortfall.SiblingIndex());
    EXPECT_GT(Hub().ShowMineUpgradeDialog()->GetNode().SiblingIndex(), shortfall.SiblingIndex());
}

TEST_F(DialogHubTest, OnlyTheMainMachineHasADialogOfItsOwn) {
    EXPECT_TRUE(
        Hub().ShowUpgradeMachinesDialog(MACHINE_TYPE::MAIN_MACHINE_DESERT_001)->Get<UpgradeMainMachineDialog>());
    EXPECT_TRUE(
        Hub().ShowUpgradeMachinesDialog(MACHINE_TYPE::MACHINE_DESERT_1a)->Get<UpgradeSecondaryMachinesDialog>());
}

TEST_F(DialogHubTest, TheShopAndTheOffersReportThemselves) {
    std::vector<std::string> sent;
    // Declared after the vector and therefore destroyed before it, since the handler bound to this
    // token writes into the vector by reference.
    const LifetimeSource listening;
    AnalyticsUtils::Composed.Add(listening.Token(), [&](auto name, const auto&) { sent.emplace_back(name); });
    Hub().ShowPremiumDialog("", PREMIUM_DIALOG_TYPE::NONE);
    Hub().ShowOfferDialogStartPack();
    Hub().ShowOfferDialogVipSale();
    // A superset is enough, because opening these dialogs may send further events.
    EXPECT_THAT(sent,
                testing::IsSupersetOf({"ui_premshop_show", "offer_welcome_pack_show", "offer_special_offer_show"}));
}

}  // namespace
}  // namespace ferrowind
