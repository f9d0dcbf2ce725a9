#pragma once

#include <vector>

#include "engine/base/Geometry.h"

namespace ferrowind {

enum class PathShape {
    /// Straight from point to point.
    Linear,
    /// A smooth line through every point.
    CatmullRom,
    /// Points come in threes: where the curve ends, then its first and second control points.
    CubicBezier,
};

/// A path cut into short straight pieces, so that it can be walked at an even speed.
class Polyline {
public:
    /// The first of the points is where the path starts.
    Polyline(const std::vector<Vec2>& points, PathShape shape);

    float Length() const { return _distances.back(); }
    /// By the fraction of the length, clamped.
    Vec2 At(float fraction) const;

private:
    void LineTo(Vec2 point);
    void CurveTo(Vec2 end, Vec2 firstControl, Vec2 secondControl);

    std::vector<Vec2> _points;
    std::vector<float> _distances;
};

}  // namespace ferrowind
