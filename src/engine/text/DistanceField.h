#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Geometry.h"

namespace ferrowind {

/// A straight piece of a closed outline.
struct Edge {
    Vec2 from{};
    Vec2 to{};
};

/// How far each pixel is from an outline: one half on it, rising to 1 inside and falling to 0 outside.
struct DistanceField {
    /// The edges are in pixels, with y up. `spread` is the distance at which the values reach their ends.
    static DistanceField Of(const std::vector<Edge>& edges, float spread);

    /// The bottom left corner, in the edges' space.
    Vec2 origin{};
    int width = 0;
    int height = 0;
    /// Row by row from the top.
    std::vector<std::uint8_t> values;
};

}  // namespace ferrowind
