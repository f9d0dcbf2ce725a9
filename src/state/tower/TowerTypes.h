#pragma once

#include "engine/base/NamedEnum.h"

namespace ferrowind {

// clang-format off
/// A new floor may be started only while the top one is `OPEN`.
NAMED_ENUM(TOWER_STATE_LAST_FLOOR,
    OPEN = 1,
    BULDING = 2,
    WAITING_OPENING = 3)

NAMED_ENUM(ROBOT_TYPE,
    NORMAL = 0,
    FAST = 1,
    PREMIUM = 5)

/// The side of the dome that a robot works on.
NAMED_ENUM(SIDE,
    FRONT = 1,
    LATERAL = 2)
// clang-format on

}  // namespace ferrowind
