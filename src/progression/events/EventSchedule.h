#pragma once

#include <string>

#include "engine/base/Clock.h"
#include "progression/events/GameEventTypes.h"

namespace ferrowind {

/// The life of the two events. Each runs once in a saved game: the first as soon as the tower has a second floor, the
/// other some hours after the player has closed the first.
namespace EventSchedule {

Ticks EndOf(GAME_EVENT_TYPE event);
std::string TimeLeftText(GAME_EVENT_TYPE event);
/// From its start until it is closed, however long after its end that is.
bool HasBegun(GAME_EVENT_TYPE event);
/// Its time is up, and it waits to be closed.
bool HasEnded(GAME_EVENT_TYPE event);

/// Both give the event that they scheduled, or `NONE`. A first event that ran out unplayed starts over.
GAME_EVENT_TYPE ActivateFirstEvent();
GAME_EVENT_TYPE ActivateNextEvent();

/// Pays a fifth of the unspent event product as money. Unclaimed steps of the ladder lapse.
void CloseOcean();
/// Pays nothing. It refuses while the event runs or its scene is on screen.
bool TryCloseAsteroid();

}  // namespace EventSchedule
}  // namespace ferrowind
