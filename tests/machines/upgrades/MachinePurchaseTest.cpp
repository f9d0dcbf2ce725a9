/*
 * Buys and upgrades machines against the game's stored state and checks the wallet, levels,
 * generations, energy, places and signals that follow. An order names the machine, the number of
 * levels and the price, and the purchase takes the price as given. Buy, BuyQuickly and
 * UpgradeMachine differ in whether they charge and when they change the generation, so tests with
 * like setups are best read side by side. The last two tests cover the texts that show an
 * upgrade's gain.
 */
#include "machines/upgrades/MachinePurchase.h"

#include "core/bus/Signals.h"
#include "machines/upgrades/UpgradeTexts.h"
#include "progression/rewards/RewardController.h"
#include "state/energy/EnergyUtils.h"
#include "state/map/LocationUtils.h"
#include "state/text/TextUtils.h"
#include "state/wallet/GameUtils.h"
#include "support/BusLog.h"
#include "support/GameTest.h"
#include "support/Machines.h"

namespace ferrowind {
namespace {

using enum MACHINE_TYPE;
using namespace MachinePurchase;

constexpr auto kDesert = LOCATION_TYPE::DESERT;
constexpr auto kSlot = MACHINE_SUB_TYPE::DESERT_1;

class MachinePurchaseTest : public GameTest {
protected:
    // The separator is fixed because the text tests expect strings such as "6.7 /s". The refusal
    // test relies on the 5000: its orders at 5001 are one too dear.
    MachinePurchaseTest() {
        TextUtils::SetDecimalSeparator(".");
        GameUtils::SetMoney(5000);
    }

    // Shows a change of generation, since the slot then answers with another type.
    static MACHINE_TYPE Working() { return MachineUtils::GetFirstActiveSecondaryMachine(kSlot); }

    // Leaves the slot at its third generation with no upgrade reward to come.
    static void TakeEveryMilestone() {
        OwnMachine(MACHINE_DESERT_1a);
        for (const auto* reward : RewardController::GetUpgradesRewardBySubtype(kSlot)) {
            RewardController::ActivateReward(*reward, true);
        }
    }
};

TEST_F(MachinePurchaseTest, AFirstPurchaseOpensTheNextPlaceAndCountsInTheMiningRate) {
    // Emptied first, so the energy that the purchase brings can be read as it stands.
    EnergyUtils::SetEnergy(0);
    Buy({MACHINE_DESERT_1a, 1, 1000});
    EXPECT_EQ(GameUtils::GetMoney(), 4000);
    EXPECT_EQ(MachineUtils::GetMachineLVL(MACHINE_DESERT_1a), 1);
    EXPECT_EQ(EnergyUtils::GetEnergy(), 10);
    EXPECT_EQ(LocationUtils::GetStateMachinePlace(MACHINE_SUB_TYPE::DESERT_2), MACHINE_PLACE_STATE::UNLOCKED);
    EXPECT_GT(LocationUtils::GetMiningInSecond(kDesert), 0);
}

TEST_F(MachinePurchaseTest, APurchaseThroughDiamondsChargesNothingMoreAndBringsMoreEnergy) {
    EnergyUtils::SetEnergy(0);
    // The order carries a price of 1000, but this path leaves the 5000 untouched. It brings 100
    // energy where Buy brings 10.
    UpgradeMachine({MACHINE_DESERT_1a, 1, 1000});
    EXPECT_EQ(Working(), MACHINE_DESERT_1a);
    EXPECT_EQ(GameUtils::GetMoney(), 5000);
    EXPECT_EQ(EnergyUtils::GetEnergy(), 100);
}

TEST_F(MachinePurchaseTest, TheTutorialHearsOfTheFirstMachinesPurchaseAndUpgrade) {
    std::string heard;
    Context::Instance->SignalBus.Subscribe<BuyFirstSecondaryMachineSignal>(kUnowned, [&] { heard += "bought "; });
    Context::Instance->SignalBus.Subscribe<UpgradeSecondaryMachineToLevel2Signal>(kUnowned, [&] { heard += "raised"; });
    // The third order raises the first machine from level 1 to 2. The string keeps the order of
    // the signals as well as their number.
    for (const auto type : {MACHINE_DESERT_1a, MACHINE_DESERT_2a, MACHINE_DESERT_1a}) Buy({type, 1, 1});
    EXPECT_EQ(heard, "bought bought raised");
}

TEST_F(MachinePurchaseTest, AnEventMachineIsPaidWithItsProduct) {
    GameUtils::SetProduct(PRODUCT_TYPE::PRODUCT_EVENT, 70);
    EXPECT_FALSE(CanAfford({MACHINE_OCEAN_2a, 1, 71}));
    const BusLog log{MessengerKeys::MONEY_CHANGED};
    Buy({MACHINE_OCEAN_2a, 1, 60});
    EXPECT_EQ(GameUtils::GetProduct(PRODUCT_TYPE::PRODUCT_EVENT), 10);
    EXPECT_EQ(GameUtils::GetMoney(), 5000);
    // The money message is sent once even though only the event product was spent.
    EXPECT_EQ(log.Heard().size(), 1u);
}

TEST_F(MachinePurchaseTest, TheDialogChangesTheGenerationAt99AndTheMiningRateFollows) {
    // The first order reaches 98 and keeps the generation, the second reaches 99 and changes it.
    OwnMachine(MACHINE_DESERT_1a, 97);
    Buy({MACHINE_DESERT_1a, 1, 1});
    EXPECT_EQ(Working(), MACHINE_DESERT_1a);
    Buy({MACHINE_DESERT_1a, 1, 1});
    EXPECT_EQ(Working(), MACHINE_DESERT_1b);
    const double rate = LocationUtils::GetMiningInSecond(kDesert);
    // Recounting must not move the rate, which shows that the purchase had already brought it up
    // to date.
    LocationUtils::RefreshMiningCount();
    EXPECT_EQ(rate, LocationUtils::GetMiningInSecond(kDesert));
}

TEST_F(MachinePurchaseTest, TheQuickButtonChangesTheGenerationAt100) {
    // The quick button changes the generation one level later than Buy: 99 still keeps it, 100
    // does not.
    OwnMachine(MACHINE_DESERT_1a, 98);
    BuyQuickly({MACHINE_DESERT_1a, 1, 1});
    EXPECT_EQ(Working(), MACHINE_DESERT_1a);
    BuyQuickly({MACHINE_DESERT_1a, 1, 1});
    EXPECT_EQ(Working(), MACHINE_DESERT_1b);
}

TEST_F(MachinePurchaseTest, TheQuickButtonStillChargesWithNoMilestoneLeft) {
    TakeEveryMilestone();
    MachineUtils::SetMachineLVL(MACHINE_DESERT_1c, 1500);
    BuyQuickly({MACHINE_DESERT_1c, 1, 300});
    EXPECT_EQ(MachineUtils::GetMachineLVL(MACHINE_DESERT_1c), 1501);
    EXPECT_EQ(GameUtils::GetMoney(), 4700);
}

TEST_F(MachinePurchaseTest, AnOrderThatTheWalletDoesNotHoldChangesNothing) {
    OwnMachine(MACHINE_DESERT_2a, 5);
    // The cases cover a machine not yet owned, an owned one through both ways of buying, and the
    // main machine. The last order costs only 1, but in the event product, which this test never
    // grants.
    const struct {
        MachineOrder order;
        bool (*buy)(MachineOrder);
    } kCases[] = {
        {{MACHINE_DESERT_1a, 1, 5001}, Buy},
        {{MACHINE_DESERT_2a, 3, 5001}, Buy},
        {{MACHINE_DESERT_2a, 1, 5001}, BuyQuickly},
        {{kMainMachine, 1, 5001}, BuyQuickly},
        {{MACHINE_OCEAN_2a, 1, 1}, Buy},
    };
    for (const auto& [order, buy] : kCases) {
        const int level = MachineUtils::GetMachineLVL(order.type);
        // The main machine advances by steps within a level, so its level alone would not show a
        // purchase that slipped through.
        const std::int64_t mainStep = MachineUtils::GetSubLevelMainMachine();
        // Capture starts anew for each case, because reading the captured text also ends the
        // capture.
        testing::internal::CaptureStderr();
        EXPECT_FALSE(buy(order)) << EnumName(order.type);
        EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("refused"));
        EXPECT_EQ(GameUtils::GetMoney(), 5000) << EnumName(order.type);
        EXPECT_EQ(MachineUtils::GetMachineLVL(order.type), level) << EnumName(order.type);
        EXPECT_EQ(MachineUtils::GetSubLevelMainMachine(), mainStep) << EnumName(order.type);
    }
}

TEST_F(MachinePurchaseTest, TheCheapestIsTheMainMachineUntilItsTopLevelAndNeverAnEventMachine) {
    OwnMachine(MACHINE_DESERT_1a);
    OwnMachine(MACHINE_OCEAN_1a);
    EXPECT_EQ(FindCheapest(kDesert).type, kMainMachine);
    // At its top level the main machine drops out, and the desert machine is chosen.
    MachineUtils::SetMachineLVL(kMainMachine, 50);
    MachineUtils::SetMachineLVL(MACHINE_DESERT_1a, 99);
    EXPECT_EQ(FindCheapest(kDesert).type, MACHINE_DESERT_1a);
    // An order without a machine converts to false.
    EXPECT_FALSE(FindCheapest(LOCATION_TYPE::OCEAN));
}

TEST_F(MachinePurchaseTest, TheMainMachinesLastStepShowsTheWholeLevelsGain) {
    using namespace UpgradeTexts;
    // The numbers are the level, the steps done and the steps in the level. With 4 of 6 done the
    // next step adds 1; with 5 done it completes the level, so the gain is 5 and the cycle drops
    // by 0.1 s.
    EXPECT_EQ(MainVolume({9, 4, 6}), "79<color=green> + 1</color>");
    EXPECT_EQ(MainCycle({9, 4, 6}), "1.0");
    EXPECT_EQ(MainVolume({9, 5, 6}), "80<color=green> + 5</color>");
    EXPECT_EQ(MainCycle({9, 5, 6}), "1.0<color=green> - 0.1</color>");
    EXPECT_EQ(MainChance({9, 0, 6}), "");
    // The last step of the top level leads nowhere, so no gain is appended.
    EXPECT_FALSE(MainVolume({50, 9, 10}).ends_with("</color>"));
}

TEST_F(MachinePurchaseTest, OnlyAMachineThatCanBeUpgradedShowsAGain) {
    const auto& ocean = MachineUtils::GetSecondaryMachine(MACHINE_OCEAN_2a);
    EXPECT_EQ(UpgradeTexts::Volume(ocean, 1), "20 pcs");
    OwnMachine(MACHINE_OCEAN_2a);
    EXPECT_EQ(UpgradeTexts::Volume(ocean, 1), "20 pcs <color=green>+ 2</color>");
    // 20 pieces in a cycle of 3 s are 6.7 per second, and 2 more pieces add 0.7.
    EXPECT_EQ(UpgradeTexts::Speed(ocean, 1), "6.7 /s <color=green>+ 0.7</color>");
    EXPECT_EQ(UpgradeTexts::Consumption(ocean, 1), "0.00 W");
    TakeEveryMilestone();
    EXPECT_TRUE(UpgradeTexts::Volume(MachineUtils::GetSecondaryMachine(MACHINE_DESERT_1c), 1).ends_with("pcs"));
}

}  // namespace
}  // namespace ferrowind
