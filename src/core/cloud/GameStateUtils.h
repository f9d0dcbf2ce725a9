#pragma once

#include <string>

#include "engine/base/Clock.h"

/// When the game was last saved to the cloud, in local time.
namespace ferrowind::GameStateUtils {

void SetSaveTime();
void SetSaveTime(Ticks timeTicks);

/// 0 before the first save.
Ticks GetSaveTimeTicks();

/// The date and time for the player; "-" before the first save and for a moment outside the calendar.
std::string GetSaveTime();

}  // namespace ferrowind::GameStateUtils
