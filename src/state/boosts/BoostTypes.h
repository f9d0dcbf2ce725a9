#pragma once

#include "engine/base/NamedEnum.h"

namespace ferrowind {

// clang-format off
/// The timed bonuses.
NAMED_ENUM(BONUSES,
    NONE = 0,
    EXTRA_MACHINE_IN_CONTROLLER = 10,
    EXTRA_MACHINE_IN_SCENE = 11,
    ENEGY_MACHINE = 15,
    DIAMOND_MACHINE = 20,
    MONEY_BONUS = 25)

/// The value is the factor on production.
NAMED_ENUM(MULTIPLIERS_TYPE,
    NONE = 0,
    MULTIPLIER_X2 = 2,
    MULTIPLIER_X4 = 4,
    MULTIPLIER_X6 = 6,
    MULTIPLIER_X10 = 10)
// clang-format on

}  // namespace ferrowind
