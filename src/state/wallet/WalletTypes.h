#pragma once

#include "engine/base/NamedEnum.h"

namespace ferrowind {

// clang-format off
/// `PRODUCT_E` has no place in the wallet.
NAMED_ENUM(PRODUCT_TYPE,
    NONE = 0,
    PRODUCT_A = 5,
    PRODUCT_B = 10,
    PRODUCT_C = 15,
    PRODUCT_D = 20,
    PRODUCT_E = 25,
    PRODUCT_EVENT = 56,
    PRODUCT_UNIQ = 57)

/// What a machine or a building is paid with.
NAMED_ENUM(MONEY_TYPE,
    NONE = 0,
    MONEY = 1,
    DIAMOND = 2,
    PRODUCT_EVENT = 3,
    PRODUCT_UNIQ = 4)

/// Where a change of the wallet comes from.
NAMED_ENUM(EVENT_PLACE,
    NONE = 0,
    MACHINE_MINING = 10,
    TASKS = 20,
    OFFLINE_INCOME = 30,
    CONTRACTS = 100,
    BLACK_MARKET = 110,
    TutorCollectMachine1A = 111)
// clang-format on

}  // namespace ferrowind
