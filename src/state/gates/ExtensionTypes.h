#pragma once

#include "engine/base/NamedEnum.h"

namespace ferrowind {

// clang-format off
/// The buttons that appear as the player advances.
NAMED_ENUM(EXTENSION_TYPE,
    BTN_MAP_OPENED_STATE = 1,
    BTN_BLACKMARKET = 5,
    BTN_MINE_UPGRADE_STATE = 6,
    BTN_ENERGY_RELOAD = 10,
    BTN_TOWNCITY_STATE = 20,
    BTN_NUCLEAR_UPGRADE = 30,
    BTN_BUSTERS = 35,
    BTN_MINE_STATE = 40,
    BTN_LABORATORY_STATE = 50)
// clang-format on

}  // namespace ferrowind
