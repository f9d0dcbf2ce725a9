#pragma once

#include "engine/base/NamedEnum.h"

namespace ferrowind {

/// Where a rewarded video is asked for. The names go into the analytics events.
NAMED_ENUM(VideoPlace, none = 0, DEBUG_TEST_ADS = 5, X2_MINIGN = 10, AUTOCOLLECT = 15, EXTRA_MACHINE = 16,
           SPEED_UP_BUILDING = 20, PASSIVE_INCOME = 25, CRAFT_PICK = 30, CRAFT_DYNAMITE = 35, CRAFT_BOMB = 40,
           AIRSHIP_PRIZE = 45, ENERGY_MACHINE = 50, DIAMOND_MACHINE = 55, MONEY_BONUS = 60, DAILY_REWARD = 65,
           SELL_PRODUCT_IN_BLACK_MARKET = 70, REFULE_PRODUCT_IN_NUCLEAR_STATION = 75, OPEN_CHESTS = 80,
           X2_BONUS_TASK = 85)

}  // namespace ferrowind
