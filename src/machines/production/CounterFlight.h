#pragma once

#include "engine/tween/Tween.h"

namespace ferrowind {

class Node;

/// The way of an icon from the world to the HUD's product counter.
namespace CounterFlight {

/// Null in a scene without one.
Node* FindCounter();

/// From two thirds of `longest` for a short way to all of it for a long one.
float Seconds(const Node& icon, const Node& counter, float longest);

/// The scale at which an icon matches the counter's own.
Vec2 ArrivalScale(const Node& counter);

/// 1 for the right and -1 for the left: the side of the counter on which a flight stays in view.
float RoomySide(const Node& counter);

/// Swings out to that side while growing, and back in to the counter. It ends with the icon.
Sequence Arc(Node& icon, const Node& counter, float seconds);

}  // namespace CounterFlight
}  // namespace ferrowind
