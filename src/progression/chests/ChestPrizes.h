#pragma once

#include <cstdint>
#include <vector>

#include "state/chests/ChestTypes.h"

namespace ferrowind {

struct PrizeFromChest {
    CHEST_PRIZE_TYPE PrizeType = CHEST_PRIZE_TYPE::NONE;
    std::int64_t AmountPrize = 0;
};

/// Rolls a prize for each slot of the chest. A blueprint part comes only while one is missing.
std::vector<PrizeFromChest> GetRandomPrize(CHEST_TYPE type);

/// Pays everything but a blueprint part, which has a ceremony of its own.
void CreditChestPrize(const PrizeFromChest& prize);

}  // namespace ferrowind
