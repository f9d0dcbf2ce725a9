/*
 * Flattens a path into points and keeps, for each, the distance walked to reach it. The
 * constructor adds pieces with `LineTo`, directly or through `CurveTo`, and `At` searches the
 * distances for the piece that holds a fraction of the length. Both lists start with one entry and
 * grow together, so an index means the same in each.
 */
#include "engine/tween/Polyline.h"

#include <algorithm>

#include "engine/base/Numbers.h"

namespace ferrowind {
namespace {

constexpr int kPiecesPerCurve = 24;

}  // namespace

// An empty list throws `std::out_of_range`.
Polyline::Polyline(const std::vector<Vec2>& points, PathShape shape) : _points{points.at(0)}, _distances{0} {
    const std::size_t last = points.size() - 1;
    for (std::size_t index = 1; index <= last; ++index) {
        if (shape == PathShape::Linear) {
            LineTo(points[index]);
        } else if (shape == PathShape::CatmullRom) {
            // An end point serves as its own missing neighbour.
            const Vec2 leaving = (points[index] - points[index > 1 ? index - 2 : 0]) / 6.0f;
            const Vec2 arriving = (points[std::min(index + 1, last)] - points[index - 1]) / 6.0f;
            CurveTo(points[index], points[index - 1] + leaving, points[index] - arriving);
        } else if (index % 3 == 0) {
            CurveTo(points[index - 2], points[index - 1], points[index]);
        }
    }
}

Vec2 Polyline::At(float fraction) const {
    const float distance = Clamp01(fraction) * Length();
    // At least 1, as the first distance is 0. Pieces of no length are passed over, so the division
    // below is by more than 0.
    const auto next = static_cast<std::size_t>(std::ranges::upper_bound(_distances, distance) - _distances.begin());
    if (next == _points.size()) return _points.back();
    const float within = (distance - _distances[next - 1]) / (_distances[next] - _distances[next - 1]);
    return Lerp(_points[next - 1], _points[next], within);
}

void Polyline::LineTo(Vec2 point) {
    // Measured first, while `back` is still the previous point.
    _distances.push_back(Length() + glm::distance(_points.back(), point));
    _points.push_back(point);
}

void Polyline::CurveTo(Vec2 end, Vec2 firstControl, Vec2 secondControl) {
    const Vec2 start = _points.back();
    for (int piece = 1; piece <= kPiecesPerCurve; ++piece) {
        const float t = static_cast<float>(piece) / kPiecesPerCurve;
        const float u = 1 - t;
        LineTo(start * (u * u * u) + firstControl * (3 * u * u * t) + secondControl * (3 * u * t * t) +
               end * (t * t * t));
    }
}

}  // namespace ferrowind
