/*
 * Pins the machine formulas to exact figures: price, output, energy use and income per second. The
 * tests set up levels, costumes, boosts, tower floors, money and energy through the state
 * utilities and then call MachineUtils directly, without running frames. Most checks compare
 * doubles for equality, so changing the order of operations or the rounding in a formula can fail
 * them.
 */
#include "progression/rewards/RewardController.h"
#include "state/boosts/MultipliersUtils.h"
#include "state/character/CharacterUtils.h"
#include "state/energy/EnergyUtils.h"
#include "state/tower/TowerUtils.h"
#include "state/wallet/GameUtils.h"
#include "support/GameTest.h"
#include "support/Machines.h"

namespace ferrowind {
namespace {

using enum MACHINE_TYPE;

class MachineFormulasTest : public GameTest {
protected:
    /// The tower's bonuses are counted in these.
    static constexpr double kPercent = 0.009999999776482582;

    // Hands over the machine's own record along with the level, so a price can be asked for any
    // level, whatever the level the record holds.
    static double Price(MACHINE_TYPE type, int level) {
        return MachineUtils::GetMachinePrice(type, level, MachineUtils::GetSecondaryMachine(type));
    }

    static double Output(MACHINE_TYPE type, int level) {
        return MachineUtils::GetMachineFilling(type, level, MachineUtils::GetInizializeFilling(type));
    }

    static void Wear(COSTUME_TYPE costume) {
        CharacterUtils::OpenCostume(costume);
        CharacterUtils::SetCurrentCostume(costume);
    }

    // The state that the formulas depend on is checked right after the amount changes, because no
    // frame runs here that could do it later.
    static void SetEnergy(double energy) {
        EnergyUtils::SetEnergy(energy);
        EnergyUtils::CheckChangeEnergyState();
    }
};

TEST_F(MachineFormulasTest, PricesFollowCurrencyLocationAndLevel) {
    // Level 0 is the purchase and level 1 onward the upgrades. MACHINE_DESERT_1a grows by 5% a
    // level and drops the fraction: 1000 * 1.05^2 = 1102.5 gives 1102 at level 3, and 1000 *
    // 1.05^9 gives 1551 at level 10.
    const struct {
        MACHINE_TYPE type;
        int level;
        double price;
    } cases[] = {
        {MACHINE_DESERT_1a, 0, 1000},     {MACHINE_DESERT_1a, 1, 1000},
        {MACHINE_DESERT_1a, 3, 1102},     {MACHINE_DESERT_1a, 10, 1551},
        {MACHINE_DESERT_8a, 0, 3.5e9},    {MACHINE_DESERT_8a, 1, 1.5e7},
        {MACHINE_JUNGLE_2a, 0, 1.65e7},   {MACHINE_JUNGLE_1a, 1, 6000},
        {MACHINE_DESERT_4a, 0, 100},      {MACHINE_DESERT_4a, 5, 6},
        {MACHINE_VOLCANO_6a, 1, 5},       {MACHINE_OCEAN_2a, 0, 56},
        {MAIN_MACHINE_DESERT_001, 1, 22}, {MACHINE_ASTEROID_9c, 1, 4.8779296875e27},
    };
    for (const auto& [type, level, price] : cases) EXPECT_EQ(Price(type, level), price) << EnumName(type) << level;
}

TEST_F(MachineFormulasTest, TheTowerSavesOnUpgradesButNotOnPurchases) {
    TowerUtils::SetOpenFloorCount(7);
    EXPECT_EQ(Price(MACHINE_DESERT_1a, 0), 1000);
    // Seven floors save 3%: 1000 becomes 970 for the upgrade, while the purchase above stays at
    // 1000.
    EXPECT_EQ(Price(MACHINE_DESERT_1a, 1), 970);
    OwnMachine(MACHINE_DESERT_1a);
    // From level 1 the next step costs 1000 * 1.05 = 1050. Unlike the price, this sum keeps its
    // fraction, so the expected value is written with the same kPercent.
    EXPECT_EQ(MachineUtils::GetSumGeometricProgression(MachineUtils::GetSecondaryMachine(MACHINE_DESERT_1a), 1),
              1050 - 3 * kPercent * 1050);
}

TEST_F(MachineFormulasTest, AMultiLevelUpgradeStaysWithinTheBalanceAndShortOfTheMilestone) {
    OwnMachine(MACHINE_DESERT_1a);
    const struct {
        double money;
        int levels;
        double priceOfFive;
    } cases[] = {{0, 1, 5802}, {4310, 2, 4526}, {5802, 4, 5802}, {1e12, 98, 5802}};
    for (const auto& [money, levels, priceOfFive] : cases) {
        GameUtils::SetMoney(money);
        EXPECT_EQ(MachineUtils::GetCountLevelsFromMoney(MACHINE_DESERT_1a), levels) << money;
        EXPECT_EQ(MachineUtils::GetMachinePriceMaxLevels(MACHINE_DESERT_1a, 5), priceOfFive) << money;
    }

    const auto milestones = RewardController::GetUpgradesRewardBySubtype(MACHINE_SUB_TYPE::DESERT_1);
    RewardController::ActivateReward(*milestones[0], true);
    EXPECT_EQ(MachineUtils::GetCountLevelsFromMoney(MACHINE_DESERT_1b), 399);
    // With every milestone active the count falls back to 1, although the wallet still holds 1e12.
    for (UpgradesReward* milestone : milestones) milestone->SetActiveState(true);
    EXPECT_EQ(MachineUtils::GetCountLevelsFromMoney(MACHINE_DESERT_1b), 1);
    // This machine is not owned, so asking for ten levels quotes its purchase price of 100, the
    // same as at level 0 in the price table.
    EXPECT_EQ(MachineUtils::GetMachinePriceMaxLevels(MACHINE_DESERT_4a, 10), 100);
}

TEST_F(MachineFormulasTest, OutputBonusesStackAndOnlyTheFirstMultiplierCounts) {
    EXPECT_EQ(Output(MACHINE_DESERT_1a, 1), 11);
    EXPECT_EQ(Output(MACHINE_VOLCANO_1a, 1), 132);
    MachineUtils::SetSubLevelMainMachine("test");
    // The one paid step adds 1 to the 8 of level 2.
    EXPECT_EQ(Output(MAIN_MACHINE_DESERT_001, 2), 8 + 1);

    MultipliersUtils::SetTimeActivateMultiplier(MULTIPLIERS_TYPE::MULTIPLIER_X10, Clock::UtcNow());
    EXPECT_EQ(Output(MACHINE_DESERT_1a, 1), 110);
    MultipliersUtils::SetTimeActivateMultiplier(MULTIPLIERS_TYPE::MULTIPLIER_X2, Clock::UtcNow());
    // X10 is still running, yet the result is 11 * 2 = 22: the multipliers do not combine, and X2
    // is taken ahead of X10.
    EXPECT_EQ(Output(MACHINE_DESERT_1a, 1), 22);
    CharacterUtils::SetVIP(true);
    // VIP does stack, with a factor of three on top of the 22.
    EXPECT_EQ(Output(MACHINE_DESERT_1a, 1), 66);

    Wear(COSTUME_TYPE::GOLD);
    TowerUtils::SetOpenFloorCount(5);
    // The costume adds half and five floors add 3%. The comparison allows for the last bits, as
    // the order of these multiplications may round differently.
    EXPECT_DOUBLE_EQ(Output(MACHINE_DESERT_1a, 1), 66 * 1.5 * (1 + 3 * kPercent));
}

TEST_F(MachineFormulasTest, ConsumptionUsesTheSinglePrecisionPercent) {
    EXPECT_EQ(MachineUtils::GetMachineEnergyConsumption(MACHINE_DESERT_1a, 0), 0);
    // This is 400 times the single-precision 0.01 widened to double; computing with a double 0.01
    // would give 4 and fail.
    EXPECT_EQ(MachineUtils::GetInitialConsumptionForTutor(), 3.999999910593033);
    OwnMachine(MACHINE_DESERT_1a, 2);
    // Only the level is set here and the machine is not opened, so the total stays close to the 4
    // of one machine.
    MachineUtils::SetMachineLVL(MACHINE_DESERT_2a, 50);
    EXPECT_EQ(MachineUtils::GetEnergyConsumption(), 4.015999910235405);

    Wear(COSTUME_TYPE::GOLD);
    // The costume halves the use: 200 times the same percent instead of 400.
    EXPECT_EQ(MachineUtils::GetMachineEnergyConsumption(MACHINE_DESERT_1a, 1), 1.9999999552965164);
}

TEST_F(MachineFormulasTest, LowEnergySlowsAndStopsCollectingAllButTheMainMachine) {
    MachineUtils::SetMachineLVL(MAIN_MACHINE_DESERT_001, 12);
    OwnMachine(MACHINE_DESERT_1c);
    OwnMachine(MACHINE_DESERT_2a, 2);
    Restart();
    constexpr double kMain = 115;
    // Low energy halves what the collecting machines bring, while kMain is taken in full.
    constexpr double kCollecting = (8150 + 350) / 2.0;
    constexpr double kByHand = (23 + 2 * 2) / 3.0;

    SetEnergy(10);
    // The three sums differ in what they include: this one leaves out the main machine, passive
    // income takes all three parts, and automatic collecting leaves out the part gathered by hand.
    EXPECT_EQ(MachineUtils::GetMachineExtractionInSecond(LOCATION_TYPE::DESERT), kCollecting + kByHand);
    EXPECT_EQ(MachineUtils::GetMiningInSecondForPassiveIncome(), kMain + kCollecting + kByHand);
    EXPECT_EQ(MachineUtils::GetMachineAutoCollectInSecond(LOCATION_TYPE::DESERT), kMain + kCollecting);

    SetEnergy(0);
    EXPECT_EQ(MachineUtils::GetFillingSpeed(MACHINE_DESERT_1c, 1), 6);
    // Without energy only the main machine still collects.
    EXPECT_EQ(MachineUtils::GetMachineAutoCollectInSecond(LOCATION_TYPE::DESERT), kMain);
}

}  // namespace
}  // namespace ferrowind
