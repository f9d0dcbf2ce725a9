/*
 * Opens the upgrade dialogs through the hub and works them with pointer input, as a player would,
 * then checks levels, money and what is on show. The location, the wallet and ownership are set
 * before Open. Open has to come before Named or Press, because both look inside the dialog that it
 * stores.
 */
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "machines/upgrades/PrizeSliderController.h"
#include "machines/upgrades/UpgradeMachineElement.h"
#include "progression/rewards/RewardController.h"
#include "state/map/LocationUtils.h"
#include "state/wallet/GameUtils.h"
#include "support/HubTest.h"
#include "support/Machines.h"

namespace ferrowind {
namespace {

using enum MACHINE_TYPE;

class UpgradeDialogsTest : public HubTest {
protected:
    UpgradeDialogsTest() {
        GameUtils::CurrentLocation = LOCATION_TYPE::DESERT;
        // Enough that price does not limit a purchase unless a test lowers the wallet.
        GameUtils::SetMoney(1e12);
        OwnMachine(MACHINE_DESERT_1a);
        LocationUtils::SetMachinePlaceState(MACHINE_SUB_TYPE::DESERT_1, MACHINE_PLACE_STATE::OPEN);
    }

    void Open(MACHINE_TYPE type = MACHINE_DESERT_1a) {
        _dialog = Hub().ShowUpgradeMachinesDialog(type)->GetNode();
        // Gives the dialog half a second to settle, since Press takes the button's position from
        // the scene.
        RunFor(0.5f);
    }

    Node& Named(std::string_view name) const { return *Ref(_dialog->Find(name)); }
    static int Level() { return MachineUtils::GetMachineLVL(MACHINE_DESERT_1a); }

    // The length of the press decides what it is: 0.1 s is a tap, 0.6 s a hold that repeats. Press
    // and release use the same point, even if the button moves or hides meanwhile.
    void Press(float seconds) {
        const Vec2 button = Camera::WorldToWindow(Named("buy").Position());
        Input::PointerDown(button);
        RunFor(seconds);
        Input::PointerUp(button);
        Step();
    }

    Ref<Node> _dialog;
};

TEST_F(UpgradeDialogsTest, ATapBuysOnceAndRestsTheButtonAndAHoldRepeats) {
    Open();
    // The second tap falls into the button's rest and buys nothing, so the level goes from 1 to 2.
    // After a second the hold buys two levels, and the tap right after it counts, as a hold leaves
    // no rest behind.
    Press(0.1f);
    Press(0.1f);
    EXPECT_EQ(Level(), 2);
    RunFor(1);
    Press(0.6f);
    EXPECT_EQ(Level(), 4);
    Press(0.1f);
    EXPECT_EQ(Level(), 5);
}

TEST_F(UpgradeDialogsTest, AButtonHiddenWhileHeldTakesTheNextTap) {
    Open();
    const Vec2 button = Camera::WorldToWindow(Named("buy").Position());
    Input::PointerDown(button);
    RunFor(0.4f);
    // Hidden while the finger is down, the button must forget the press. The hold bought one level
    // and the tap buys the other, from 1 to 3.
    Named("buy").SetActive(false);
    Input::PointerUp(button);
    Step();
    Named("buy").SetActive(true);
    Press(0.1f);
    EXPECT_EQ(Level(), 3);
}

TEST_F(UpgradeDialogsTest, MaxModeBuysOnlyTheLevelsThatAShrunkenWalletPaysFor) {
    Open();
    Named("mode").Require<Button>().Click();
    // The mode was chosen with 1e12 in the wallet, so the number of levels has to be worked out
    // again for 6000.
    GameUtils::SetMoney(6000);
    const auto& machine = MachineUtils::GetSecondaryMachine(MACHINE_DESERT_1a);
    const int levels = MachineUtils::GetCountLevelsFromMoney(MACHINE_DESERT_1a);
    // Worked out before the press, because the price depends on the machine's level.
    const double price = MachineUtils::GetSumGeometricProgression(machine, levels);
    // With a single level, max mode could not be told from an ordinary purchase.
    ASSERT_GT(levels, 1);
    Press(0.1f);
    EXPECT_EQ(Level(), 1 + levels);
    EXPECT_EQ(GameUtils::GetMoney(), 6000 - price);
}

TEST_F(UpgradeDialogsTest, TheLastMilestoneLeavesTheFinalPanelWhichSellsNothing) {
    // Two rewards carry the slot from its first generation to the third.
    for (int taken = 0; taken < 2; ++taken) {
        RewardController::ActivateReward(*RewardController::GetNextUpgradeReward(MACHINE_SUB_TYPE::DESERT_1), true);
    }
    MachineUtils::SetMachineLVL(MACHINE_DESERT_1c, 1499);
    GameUtils::SetMoney(1e200);
    Open(MACHINE_DESERT_1c);
    // The hold lasts long enough to repeat, yet it stops at 1500, where the final panel replaces
    // the button. The direct call below must not sell either, though money is plentiful.
    Press(1);
    EXPECT_TRUE(Named("final").Active());
    EXPECT_FALSE(Named("buy").Active());
    Scene::Find<UpgradeMachineElement>()->BuyUpgrade(true);
    EXPECT_EQ(MachineUtils::GetMachineLVL(MACHINE_DESERT_1c), 1500);
}

TEST_F(UpgradeDialogsTest, AMachineNotYetBoughtIsShownAlone) {
    Open(MACHINE_DESERT_3a);
    const auto rows = Scene::FindAll<UpgradeMachineElement>();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows.front()->GetCurrentMachineType(), MACHINE_DESERT_3a);
}

TEST_F(UpgradeDialogsTest, TheOceansHeaderShowsTheEventProduct) {
    GameUtils::CurrentLocation = LOCATION_TYPE::OCEAN;
    GameUtils::SetProduct(PRODUCT_TYPE::PRODUCT_EVENT, 321);
    Open(MACHINE_OCEAN_1a);
    EXPECT_EQ(Named("balance").GetInChildren<Label>()->Text(), "321");
}

TEST_F(UpgradeDialogsTest, TheMainDialogRoundsTheMoneyHalfToEven) {
    GameUtils::SetMoney(12.5);
    Open(MAIN_MACHINE_DESERT_001);
    // 12.5 lies halfway and goes to the even 12; rounding half up would show 13.
    EXPECT_EQ(Named("balance").GetInChildren<Label>()->Text(), "12");
}

TEST_F(UpgradeDialogsTest, TheMainBuyButtonStandsWhereTheTutorialPoints) {
    Open(MAIN_MACHINE_DESERT_001);
    EXPECT_NEAR(Named("buy").Position().x, 1.75f, 0.01f);
    EXPECT_NEAR(Named("buy").Position().y, -2.43f, 0.01f);
}

TEST_F(UpgradeDialogsTest, TheMilestoneBarPreviewsLevelsAndSweeps) {
    auto& bar = Instantiate<PrizeSliderController>(Template("upgrades/milestone_bar"), &DialogPool());
    const auto& caption = bar.GetNode().Find("count")->Require<Label>();
    bar.SetPreviewLvl(10, 3, 2, true, true);
    RunFor(0.4f);
    // Green stands at the 3 levels reached, yellow at 3 + 2 = 5 with the preview.
    EXPECT_EQ(bar.GetGreenSlider().Value(), 3);
    EXPECT_EQ(bar.GetYellowSlider().Value(), 5);
    bar.MoveSliderMainMachine();
    // The sweep takes about 1 s: nearly full at 0.9 s, back at 0 by 1.1 s.
    RunFor(0.9f);
    EXPECT_GT(bar.GetGreenSlider().Value(), 9);
    RunFor(0.2f);
    EXPECT_EQ(bar.GetGreenSlider().Value(), 0);
    // A total of 0 leaves the caption from the earlier call standing.
    bar.SetPreviewLvl(0, 7, 1, false);
    EXPECT_EQ(caption.Text(), "3/10");
}

}  // namespace
}  // namespace ferrowind
