#pragma once

#include "engine/base/NamedEnum.h"

namespace ferrowind {

// clang-format off
/// The digging tools.
NAMED_ENUM(MineGameToolType,
    NONE = 0,
    PICK = 1,
    BOMB = 2,
    DYNAMITE = 3)

/// The tool plants: the first makes picks, the second dynamite, the third bombs.
NAMED_ENUM(MINE_BUILDING_TYPE,
    MINE_FIRST_PLANT = 100,
    MINE_SECOND_PLANT = 110,
    MINE_THIRD_PLANT = 120)
// clang-format on

}  // namespace ferrowind
