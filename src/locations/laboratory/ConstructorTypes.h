#pragma once

#include "engine/base/NamedEnum.h"

namespace ferrowind {

// clang-format off
/// What a blueprint builds.
NAMED_ENUM(CONSTRUCTOR_ITEM_TYPE,
    NONE = 0,
    FIRST_COSTUME = 1,
    DRON = 20,
    MAP_SWAMP = 50,
    MACHINE_SWAMP_1 = 101,
    MACHINE_SWAMP_2 = 102,
    MACHINE_SWAMP_3 = 103,
    MACHINE_SWAMP_4 = 104,
    MACHINE_SWAMP_5 = 105,
    MACHINE_SWAMP_6 = 106,
    MACHINE_SWAMP_7 = 107,
    MACHINE_SWAMP_8 = 108,
    MACHINE_SWAMP_9 = 109)

/// A piece of a blueprint. NONE is its frame, which is always there.
NAMED_ENUM(CONSTRUCTOR_PART_TYPE,
    NONE = 0,
    PART_01 = 1,
    PART_02 = 2,
    PART_03 = 3,
    PART_04 = 4,
    PART_05 = 5,
    PART_06 = 6)

/// An OPEN blueprint has been assembled and has given its item.
NAMED_ENUM(CONSTRUCTOR_ITEM_STATE,
    CLOSED = 0,
    COLLECT = 5,
    OPEN = 10)

NAMED_ENUM(CONSTRUCTOR_PART_STATE,
    NOT_FOUND = 0,
    FOUND = 1)
// clang-format on

}  // namespace ferrowind
