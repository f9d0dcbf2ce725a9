#pragma once

#include "engine/base/NamedEnum.h"

namespace ferrowind {

// clang-format off
NAMED_ENUM(COSTUME_TYPE,
    NONE = 0,
    BLUE = 1,
    YELLOW = 2,
    GREEN = 3,
    WHITE = 4,
    GOLD = 5)

NAMED_ENUM(COSTUME_PART,
    NONE = 0,
    CHEST = 1,
    RIGHT_HAND = 2,
    LEFT_LEG = 3,
    LEFT_HAND = 4,
    RIGHT_LEG = 5,
    HELMET = 6)

NAMED_ENUM(COSTUME_STATE,
    CLOSED = 0,
    OPEN = 1)
// clang-format on

}  // namespace ferrowind
