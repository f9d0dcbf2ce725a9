#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"

namespace ferrowind {

class Label;
class Node;

/// What a player looking at the screen can see and reach. Positions are in the world unless said otherwise.
namespace Sight {

/// Canvas positions count from the top left corner of the view, downward.
Vec2 CanvasToWorld(Vec2 position);
Vec2 WorldToCanvas(Vec2 position);

/// Active, not faded or shrunk away, and at least partly within the view and its masks. It may be covered.
bool Visible(const Node& node);

/// What the node's label reads, on one line; empty when it has none that shows.
std::string TextOf(const Node& node);

/// Where a press would reach the node, its middle if possible; nothing when it is hidden or covered.
std::optional<Vec2> PointToPress(const Node& node);
/// What a press in the middle of the node lands on.
const Node* CoverOf(const Node& node);

/// The active nodes from `top` down, in file order.
std::vector<Node*> NodesFrom(Node& top);
/// The nodes that answer a press, whether they can be reached or not.
std::vector<Node*> AnsweringPresses();
/// The nodes that answer a press and can be reached.
std::vector<Node*> Tappable();

}  // namespace Sight
}  // namespace ferrowind
