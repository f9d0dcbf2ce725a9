#pragma once

#include "engine/async/Routine.h"

/// Calls on game time, none sooner than the next frame. Components have `After` and `Every` of their own.
namespace ferrowind::Timers {

RoutineHandle After(Lifetime owner, float seconds, Action action);

/// Keeps its rhythm without drift, but makes at most one call a frame. An error in one call does not end it.
RoutineHandle Every(Lifetime owner, float firstAfter, float interval, Action action);

}  // namespace ferrowind::Timers
