#pragma once

#include "engine/base/Geometry.h"

namespace ferrowind {

class Session;

/// A finger's movements, through the same input queue as the mouse. Each begins at a point of the world, and steps the
/// game until it has been delivered.
namespace Gestures {

void Tap(Session& session, Vec2 point);
void Hold(Session& session, Vec2 point, float seconds);
/// By canvas pixels, with y downward. The finger rests before it lifts, so a list does not fly on.
void Drag(Session& session, Vec2 point, Vec2 distance);

/// Random taps, holds, drags and back keys on what can be tapped. It draws nothing from the game's own chance, and
/// overrules a quit. Throws as soon as a saved number or a balance is unsound.
void Monkey(Session& session, float seconds, unsigned seed);

}  // namespace Gestures
}  // namespace ferrowind
