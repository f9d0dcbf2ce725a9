#pragma once

#include "engine/base/Geometry.h"
#include "engine/tween/Tween.h"

namespace ferrowind {

class Node;

/// Swells the node to scale 1 for 0.7 of `time`, and then takes it to a world position in `time`, swerving to the
/// right of it with `swerveEase` and back. On the way it takes on `endScale`.
Sequence SwervingFlight(Node& node, Vec2 target, float time, float endScale = 1, Ease swerveEase = Ease::OutCubic);

}  // namespace ferrowind
