/*
 * Computes prices, output and energy use from a machine's figures and the player's bonuses. Prices
 * are worked out for a single level or, for several at once, as a geometric sum. Output comes from
 * GetMachineFilling, and the per-second totals divide it by the cycle and add it up over the
 * catalogue. RefreshMachineEnergyConsumption keeps the energy total in _memory, so it must run
 * again after a machine's level or state has changed.
 */
#include <algorithm>
#include <cmath>

#include "machines/catalogue/MachineUtils.h"
#include "progression/rewards/RewardController.h"
#include "state/balance/GameBalance.h"
#include "state/boosts/MultipliersUtils.h"
#include "state/character/CharacterUtils.h"
#include "state/energy/EnergyUtils.h"
#include "state/wallet/GameUtils.h"

namespace ferrowind {
namespace {

constexpr MACHINE_TYPE kMain = MACHINE_TYPE::MAIN_MACHINE_DESERT_001;

/// By slot number.
constexpr double kPurchasePrices[kSlotsPerLocation] = {1000, 5.5e6, 1.1e7, 3e7, 1e8, 6e8, 1.6e9, 3.5e9, 1.58e10};
// In diamonds and flat: neither the location's factor nor the tower's saving is applied to it.
constexpr double kDiamondPurchasePrice = 100;

constexpr double kVipOutputFactor = 2;
constexpr double kVolcanoOutputFactor = 12;

struct Multiplier {
    MULTIPLIERS_TYPE type;
    double factor;
    // Takes the place of factor for a VIP and comes on top of kVipOutputFactor. With X2 running a
    // VIP gets 2 * 3 = 6 times the output, another player 2 times.
    double vipFactor;
};

/// Only the first that runs counts.
constexpr Multiplier kMultipliers[] = {
    {MULTIPLIERS_TYPE::MULTIPLIER_X2, 2, 3},
    {MULTIPLIERS_TYPE::MULTIPLIER_X4, 4, 4},
    {MULTIPLIERS_TYPE::MULTIPLIER_X6, 6, 6},
    {MULTIPLIERS_TYPE::MULTIPLIER_X10, 10, 10},
};

double RunningMultiplier() {
    for (const auto& [type, factor, vipFactor] : kMultipliers) {
        if (MultipliersUtils::IsMultiplierActive(type)) return CharacterUtils::GetVIP() ? vipFactor : factor;
    }
    // Neutral, so that the caller can multiply without asking whether anything runs.
    return 1;
}

/// Applies the location's factor and the tower's saving.
double LocalPrice(MACHINE_TYPE type, double basePrice) {
    const double price = basePrice * GameBalance::GetCoefficientMachineParametersDependingLocation(type);
    // The saving is a fraction: 0.1 turns 1000 into 900.
    return price - GameBalance::GetBonusSavingCostUpgradingMachines() * price;
}

/// In single precision.
float MainStepPrice(int lvl) {
    const int step = Saturate<int>(MachineUtils::GetSubLevelMainMachine());
    return static_cast<float>(GameBalance::GetStartPriceMainMachine(lvl)) *
           GameBalance::GetSubCoefficientPriceMainMachine(lvl, step);
}

/// The base price of a machine's first levels together.
double PriceOfLevels(const SecondaryMachine& machine, double levels) {
    const double ratio = machine.GetPriceCoefficient();
    // The formula below would divide by zero at a ratio of 1.
    if (ratio == 1) return machine.GetInitialPrice() * levels;
    // At 2000 and a ratio of 1.05, two levels give 2000 * (1 - 1.1025) / (1 - 1.05) = 4100, which
    // is 2000 + 2100.
    return RoundHalfEven(machine.GetInitialPrice() * (1 - std::pow(ratio, levels)) / (1 - ratio));
}

/// The slot's next milestone in the machine's own levels, or 0 when all are taken.
int NextMilestone(const SecondaryMachine& machine) {
    const UpgradesReward* reward = RewardController::GetNextUpgradeReward(machine.GetSubType());
    return reward ? reward->GetRewardLVL() - machine.GetLevelOffset() : 0;
}

/// Asking for the cycle of level 1 makes the main machine count with one second, as it runs in the scene.
double OutputPerSecond(const SecondaryMachine& machine) {
    const MACHINE_TYPE type = machine.GetMachineType();
    // GetFillingSpeed gives the length of a cycle, not a rate, and is therefore the divisor.
    return MachineUtils::GetMachineFilling(type, machine.GetLVL(), machine.GetInitialFillingVolume()) /
           MachineUtils::GetFillingSpeed(type, 1);
}

double SumOutputPerSecond(const MachineCatalogue& catalogue, LOCATION_TYPE location, const auto& counts) {
    double sum = 0;
    for (const SecondaryMachine& machine : catalogue) {
        if (machine.GetLocation() == location && counts(machine)) sum += OutputPerSecond(machine);
    }
    return sum;
}

}  // namespace

// The type and the record must belong to the same machine, as the first price is looked up by type
// and the rest is read from the record. A first purchase for money takes the location's factor,
// but neither the tower's saving nor the rounding.
double MachineUtils::GetMachinePrice(MACHINE_TYPE type, int machineLVL, const SecondaryMachine& machine) {
    const MONEY_TYPE currency = machine.GetTypePriceMoney();
    if (currency == MONEY_TYPE::MONEY && machineLVL < 1) {
        return GetFirstPriceMachine(type) * GameBalance::GetCoefficientMachineParametersDependingLocation(type);
    }
    if (currency == MONEY_TYPE::DIAMOND && machineLVL == 0) return kDiamondPurchasePrice;

    // Level 1 has the exponent 0 and costs the initial price; at 2000 and 1.05, level 3 costs 2000
    // * 1.1025 = 2205. The main machine is priced by level and sub-level instead.
    const double basePrice =
        type == kMain ? static_cast<double>(MainStepPrice(machineLVL))
                      : machine.GetInitialPrice() * std::pow(machine.GetPriceCoefficient(), machineLVL - 1.0);
    return RoundHalfEven(LocalPrice(type, basePrice));
}

// Goes by the real slot number, without the shift of the desert's balance lines, so desert slot 8
// costs 3.5e9. Event locations use the first entry for each slot, and max keeps a slot number of 0
// inside the table.
double MachineUtils::GetFirstPriceMachine(MACHINE_TYPE type) {
    const SecondaryMachine& machine = GetSecondaryMachine(type);
    const LOCATION_TYPE location = machine.GetLocation();
    const bool isEvent = location == LOCATION_TYPE::OCEAN || location == LOCATION_TYPE::ASTEROID;
    return kPurchasePrices[isEvent ? 0 : std::max(machine.GetSlotNumber() - 1, 0)];
}

// Takes the difference of two sums that both begin at the first level. At level 1 with 2000 and
// 1.05, one more level is 4100 - 2000 = 2100 before LocalPrice.
double MachineUtils::GetSumGeometricProgression(const SecondaryMachine& machine, std::int64_t appendLevels) {
    const double lvl = machine.GetLVL();
    const double added = PriceOfLevels(machine, lvl + static_cast<double>(appendLevels)) - PriceOfLevels(machine, lvl);
    return LocalPrice(machine.GetMachineType(), added);
}

double MachineUtils::GetMachinePriceMaxLevels(MACHINE_TYPE type, std::int64_t amountLevel) {
    const SecondaryMachine& machine = GetSecondaryMachine(type);
    const MONEY_TYPE currency = machine.GetTypePriceMoney();
    if (currency == MONEY_TYPE::DIAMOND && machine.GetLVL() <= 0) return kDiamondPurchasePrice;

    const double price = GetSumGeometricProgression(machine, amountLevel);
    const bool isChecked = currency == MONEY_TYPE::MONEY || currency == MONEY_TYPE::DIAMOND;
    // This sum and the count are reached in different ways, so the sum can exceed the balance; one
    // level is then left out. With a count of 1 the full price stands even when it is out of
    // reach, and event currencies are not compared with the balance.
    if (!isChecked || price <= GameUtils::GetBalance(currency) || GetCountLevelsFromMoney(type) < 2) return price;
    return GetSumGeometricProgression(machine, amountLevel - 1);
}

// Walks from the current level towards the next milestone until the summed prices reach the
// balance. From level 1, with the milestone at 10 and money for the whole way, reached ends at 10
// and the result is 10 - 1 - 1 = 8. The result is at least 1, also without money or a milestone
// left.
int MachineUtils::GetCountLevelsFromMoney(MACHINE_TYPE type) {
    const SecondaryMachine& machine = GetSecondaryMachine(type);
    const int milestone = NextMilestone(machine);
    const double balance = GameUtils::GetBalance(machine.GetTypePriceMoney());

    int reached = machine.GetLVL();
    for (double total = 0; reached < milestone; ++reached) {
        total += GetMachinePrice(type, reached, machine);
        if (total >= balance) break;
    }
    return std::max(reached - machine.GetLVL() - 1, 1);
}

// The main machine's output comes from its level plus the stored sub-level, another machine's from
// its figures: an initial 10 with 1 added per level gives 15 at level 5. The bonuses then multiply
// one another. A type without a record gives 0.
double MachineUtils::GetMachineFilling(MACHINE_TYPE type, int machineLVL, double initialMachineFilling) {
    const SecondaryMachine* machine = FindMachine(type);
    if (!machine) return 0;

    double output = machine->IsMain() ? static_cast<double>(GameBalance::GetStartMiningMainMachine(machineLVL)) +
                                            static_cast<double>(_memory.subLevelMainMachine)
                                      : machine->GetAddedProduct() * machineLVL + initialMachineFilling;
    output += output * GameBalance::GetBonusCoefficientMining();
    output *= GameBalance::GetBonusCostumeCoefficientMining(CharacterUtils::GetCurrentCostume());
    if (CharacterUtils::GetVIP()) output *= kVipOutputFactor;
    output *= RunningMultiplier();
    if (machine->GetLocation() == LOCATION_TYPE::VOLCANO) output *= kVolcanoOutputFactor;
    return output;
}

// Only the main machine's cycle depends on the level. A type without a record gets 1, since the
// result is used as a divisor.
double MachineUtils::GetFillingSpeed(MACHINE_TYPE type, int lvl) {
    if (type == kMain) return GameBalance::GetFillingSpeedMainMachine(lvl);
    const SecondaryMachine* machine = FindMachine(type);
    return machine ? machine->GetFillingSpeed() : 1;
}

double MachineUtils::GetMachineExtractionInSecond(LOCATION_TYPE location) {
    return SumOutputPerSecond(_memory.secondaryMachines, location,
                              [](const Machine& machine) { return machine.IsActive(); });
}

// The main machine counts whatever its state and the energy, while another must be active and have
// energy. Both need the mining type ACTIVE, which the catalogue gives to generation c alone among
// the secondary machines.
double MachineUtils::GetMachineAutoCollectInSecond(LOCATION_TYPE location) {
    const bool hasEnergy = EnergyUtils::GetEnergyState() != ENERGY_STATE::LOW_ENERGY;
    return SumOutputPerSecond(_memory.secondaryMachines, location, [hasEnergy](const Machine& machine) {
        const bool isWorking = machine.IsMain() || (machine.IsActive() && hasEnergy);
        return isWorking && machine.GetMiningType() == MINING_TYPE::ACTIVE;
    });
}

// Covers the desert only. Unlike GetMachineExtractionInSecond, it includes the main machine even
// when that is not active.
double MachineUtils::GetMiningInSecondForPassiveIncome() {
    return SumOutputPerSecond(_memory.secondaryMachines, LOCATION_TYPE::DESERT,
                              [](const Machine& machine) { return machine.IsMain() || machine.IsActive(); });
}

double MachineUtils::GetMachineEnergyConsumption(MACHINE_TYPE type, int machineLvl) {
    const SecondaryMachine* machine = FindMachine(type);
    if (!machine || machineLvl <= 0) return 0;

    // Neither `pow` nor a double-precision hundredth would give the same last digits.
    constexpr double kPercent = 0.01f;
    double consumption = machine->GetInitialEnergyConsumption();
    // One factor for each level above the first: 4 at 1.004 is 4 * 1.004 * 1.004 = 4.032064 at
    // level 3.
    for (int lvl = 1; lvl < machineLvl; ++lvl) consumption *= machine->GetEnergyConsumptionCoefficient();

    // The costume's saving is in percent, so 10 leaves 90 percent; the bonus after it is a
    // fraction, so 0.1 takes a tenth off what remains.
    const double costumeSaving = GameBalance::GetBonusCostumeEnergyConsumption(CharacterUtils::GetCurrentCostume());
    consumption = consumption * kPercent * (100 - costumeSaving);
    return consumption - GameBalance::GetBonusEnergyConsumption() * consumption;
}

// Sums from zero instead of adding differences, so repeated calls give the same total.
void MachineUtils::RefreshMachineEnergyConsumption() {
    _memory.machinesEnergyConsumption = 0;
    for (const SecondaryMachine& machine : _memory.secondaryMachines) {
        if (!machine.IsActive()) continue;
        _memory.machinesEnergyConsumption += GetMachineEnergyConsumption(machine.GetMachineType(), machine.GetLVL());
    }
}

// Takes the desert's first machine at level 1 whatever its real level or state, and the main
// machine at its current level.
double MachineUtils::GetInitialConsumptionForTutor() {
    return GetMachineEnergyConsumption(MACHINE_TYPE::MACHINE_DESERT_1a, 1) +
           GetMachineEnergyConsumption(kMain, GetMachineLVL(kMain));
}

}  // namespace ferrowind
