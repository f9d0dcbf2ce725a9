#pragma once

#include "progression/events/EventClock.h"

namespace ferrowind {

/// The clock of the asteroid event.
using TimeEventMachines = EventClock<GAME_EVENT_TYPE::ASTEROID>;

}  // namespace ferrowind
