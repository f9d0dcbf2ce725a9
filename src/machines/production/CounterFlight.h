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

/// The x that lies `offset` to the right of the counter, or as far as an icon can go and stay in view.
float Beside(const Node& counter, float offset);

/// Swings out to the right while growing, and back in to the counter. It ends with the icon.
Sequence Arc(Node& icon, const Node& counter, float seconds);

}  // namespace CounterFlight
}  // namespace ferrowind
