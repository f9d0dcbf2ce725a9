#pragma once

#include "engine/base/NamedEnum.h"

namespace ferrowind {

// clang-format off
/// The timed events.
NAMED_ENUM(GAME_EVENT_TYPE,
    NONE = -1,
    OCEAN = 0,
    ASTEROID = 1)
// clang-format on

}  // namespace ferrowind
