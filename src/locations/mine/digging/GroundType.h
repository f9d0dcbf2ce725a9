#pragma once

#include "engine/base/NamedEnum.h"

namespace ferrowind {

// clang-format off
/// What a slot of the digging board holds. Saved by value; a prize has the value of its `REWARD_TYPE`.
NAMED_ENUM(GroundType,
    NONE = 0,
    DESTROYED = 1,
    DARK = 2,
    REGULAR = 3,
    STONE_1 = 4,
    STONE_2 = 5,
    PRODUCT_A = 100,
    PRODUCT_B = 105,
    PRODUCT_C = 110,
    PRODUCT_D = 120,
    DRAWING = 125,
    NORMAL_CHEST = 170,
    UNIQUE_CHEST = 175,
    RARE_CHEST = 180)
// clang-format on

}  // namespace ferrowind
