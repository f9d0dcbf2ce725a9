#pragma once

#include <vector>

#include "engine/base/Geometry.h"

namespace ferrowind {

class Node;
class PointerHandler;

/// Decides what a press lands on. Positions are in the world.
namespace HitTest {

/// The node that would take a press here: the interface first, then the world's colliders. Null for none.
Node* At(Vec2 position);
/// The same, among the canvases alone.
Node* InterfaceAt(Vec2 position);

/// The node's running handlers that take presses.
std::vector<PointerHandler*> HandlersOf(const Node& node);

}  // namespace HitTest
}  // namespace ferrowind
