#pragma once

#include "engine/base/NamedEnum.h"

namespace ferrowind {

// clang-format off
/// The two advert chests are never in stock.
NAMED_ENUM(CHEST_TYPE,
    NONE = 0,
    NORMAL = 1,
    UNIQUE = 5,
    RARE = 10,
    NORMAL_ADS = 50,
    UNIQUE_ADS = 55)

/// The cells in which a chest opens over time.
NAMED_ENUM(CELL_TYPE,
    NONE = 0,
    FIRST_CELL = 1,
    SECOND_CELL = 2,
    VIP_CELL = 10)

/// A cell goes from `FREE` through `OPPENING` to `OPEN`, when its chest can be taken. `CLOSE` is a locked cell.
NAMED_ENUM(STATE_CELL_CHEST,
    NONE = 0,
    OPEN = 1,
    CLOSE = 2,
    FREE = 5,
    OPPENING = 10)

/// What a chest can hold. `DRAWING` is a blueprint part.
NAMED_ENUM(CHEST_PRIZE_TYPE,
    NONE = 0,
    MONEY = 1,
    DIAMOND = 2,
    FULL_ENERGY = 5,
    DRAWING = 15,
    PACK_MINE_TOOLS = 20,
    BONUS_MINING_X4 = 50,
    BONUS_MINING_X6 = 52,
    BONUS_MINING_X10 = 54)
// clang-format on

}  // namespace ferrowind
