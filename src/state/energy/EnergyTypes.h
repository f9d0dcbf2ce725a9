#pragma once

#include "engine/base/NamedEnum.h"

namespace ferrowind {

// clang-format off
/// Secondary machines run by themselves when it is high, by hand when normal, and not at all when low.
NAMED_ENUM(ENERGY_STATE,
    NORM = 0,
    HI_ENERGY = 1,
    LOW_ENERGY = 2)
// clang-format on

}  // namespace ferrowind
