/*
 * Decides what a chest holds and pays it out, in two separate steps. `GetRandomPrize` takes the
 * slot table of the chest's type, rolls each slot and asks `GameBalance` for the amount;
 * `CreditChestPrize` then books one such prize with the system it belongs to. A caller can so keep
 * the list for display after paying it.
 */
#include "progression/chests/ChestPrizes.h"

#include <span>

#include "engine/base/Random.h"
#include "locations/laboratory/ConstructorItemUtils.h"
#include "locations/mine/MineUtils.h"
#include "state/balance/GameBalance.h"
#include "state/boosts/MultipliersUtils.h"
#include "state/energy/EnergyUtils.h"
#include "state/wallet/GameUtils.h"

namespace ferrowind {
namespace {

using enum CHEST_PRIZE_TYPE;

// No roll reaches 100, so a slot with this threshold gives `first` for certain, and `second` can
// stay NONE.
constexpr int kCertain = 100;

/// The odds of one slot: a roll from 0 to 99 gives `first` up to and including `threshold`, and `second` above it.
struct ChancePrizeFromChest {
    CHEST_PRIZE_TYPE first;
    int threshold = kCertain;
    CHEST_PRIZE_TYPE second = NONE;
};

// clang-format off
constexpr ChancePrizeFromChest kNormalSlots[] = {
    {MONEY, 80, BONUS_MINING_X4},
    {DIAMOND, 80, BONUS_MINING_X6},
    {PACK_MINE_TOOLS},
};

// The third slot gives DIAMOND for rolls 0 to 70, which is 71 of the 100, and DRAWING for the
// other 29.
constexpr ChancePrizeFromChest kUniqueSlots[] = {
    {MONEY},
    {BONUS_MINING_X4, 60, BONUS_MINING_X6},
    {DIAMOND, 70, DRAWING},
    {PACK_MINE_TOOLS},
};

constexpr ChancePrizeFromChest kRareSlots[] = {
    {MONEY},
    {DIAMOND},
    {BONUS_MINING_X6, 50, BONUS_MINING_X10},
    {PACK_MINE_TOOLS},
    {DRAWING},
    {PACK_MINE_TOOLS},
};
// clang-format on

std::span<const ChancePrizeFromChest> SlotsOf(CHEST_TYPE type) {
    // The advert kinds share the odds of their namesakes. Amounts can still differ, because the
    // type itself goes to `GameBalance`.
    switch (type) {
        case CHEST_TYPE::NORMAL:
        case CHEST_TYPE::NORMAL_ADS: return kNormalSlots;
        case CHEST_TYPE::UNIQUE:
        case CHEST_TYPE::UNIQUE_ADS: return kUniqueSlots;
        case CHEST_TYPE::RARE: return kRareSlots;
        default: return {};
    }
}

// A DRAWING turns into MONEY while `IsFindAllItem` is false. This comes before the amount is
// looked up, so the amount is one for money.
CHEST_PRIZE_TYPE Roll(const ChancePrizeFromChest& slot) {
    const CHEST_PRIZE_TYPE prize = Random::Range(0, kCertain) <= slot.threshold ? slot.first : slot.second;
    return prize == DRAWING && !ConstructorItemUtils::IsFindAllItem() ? MONEY : prize;
}

void CreditMineTools() {
    for (const auto tool : {MineGameToolType::PICK, MineGameToolType::BOMB, MineGameToolType::DYNAMITE}) {
        MineUtils::AppendUsedTools(tool, 1);
    }
}

}  // namespace

// Keeps the order of the table. A type without a table gives an empty list.
std::vector<PrizeFromChest> GetRandomPrize(CHEST_TYPE type) {
    std::vector<PrizeFromChest> prizes;
    for (const ChancePrizeFromChest& slot : SlotsOf(type)) {
        const CHEST_PRIZE_TYPE prize = Roll(slot);
        prizes.push_back({prize, GameBalance::GetCountRandomRewardInChest(prize, type)});
    }
    return prizes;
}

// `AmountPrize` is read for money and diamonds only. Energy is filled up by what is lacking, so 30
// out of 100 gains 70, and a tool pack is one of each tool.
void CreditChestPrize(const PrizeFromChest& prize) {
    switch (prize.PrizeType) {
        case MONEY: return GameUtils::AppendMoney(static_cast<double>(prize.AmountPrize), true);
        case DIAMOND: return GameUtils::AppendDiamond(prize.AmountPrize, true);
        case FULL_ENERGY: return EnergyUtils::AppendEnergy(EnergyUtils::GetMaxEnergy() - EnergyUtils::GetEnergy());
        case PACK_MINE_TOOLS: return CreditMineTools();
        case BONUS_MINING_X4: return MultipliersUtils::SetAmountMultiplier(MULTIPLIERS_TYPE::MULTIPLIER_X4, 1);
        case BONUS_MINING_X6: return MultipliersUtils::SetAmountMultiplier(MULTIPLIERS_TYPE::MULTIPLIER_X6, 1);
        case BONUS_MINING_X10: return MultipliersUtils::SetAmountMultiplier(MULTIPLIERS_TYPE::MULTIPLIER_X10, 1);
        case DRAWING:
        case NONE: return;
    }
}

}  // namespace ferrowind
