/*
 * Turns a closed outline into a grid of bytes. Each edge is moved into pixel space, then lowers
 * the squared distances of the pixels near it and marks the rows it crosses. Once all edges are
 * in, one pass over the grid sums the crossings into a winding number, which gives each distance
 * its sign.
 */
#include "engine/text/DistanceField.h"

#include <algorithm>

#include "engine/base/Numbers.h"

namespace ferrowind {
namespace {

/// The pixels of a field, with the centre of the top left one at (0, 0) and y down.
class Grid {
public:
    // Every pixel starts at the spread squared, the greatest distance kept, so one that no edge
    // reaches ends up fully inside or fully outside.
    Grid(int width, int height, float spread)
        : _width(width),
          _height(height),
          _spread(spread),
          _squaredDistances(static_cast<std::size_t>(width * height), spread * spread),
          _crossings(_squaredDistances.size()) {}

    /// Visits only the pixels that the edge can reach, which is what makes a glyph cheap.
    void Measure(const Edge& edge) {
        const Vec2 low = glm::min(edge.from, edge.to) - _spread;
        const Vec2 high = glm::max(edge.from, edge.to) + _spread;
        const int left = Ceiling(low.x, _width);
        const int right = Ceiling(high.x, _width);
        const Vec2 along = edge.to - edge.from;
        // Dividing by the squared length makes t run from 0 at one end of the edge to 1 at the
        // other. The edge must therefore have some length, which the font's tracer ensures by
        // dropping empty ones.
        const Vec2 projector = along / glm::dot(along, along);
        for (int y = Ceiling(low.y, _height), bottom = Ceiling(high.y, _height); y < bottom; ++y) {
            float* row = &_squaredDistances[Index(0, y)];
            const float dy = static_cast<float>(y) - edge.from.y;
            for (int x = left; x < right; ++x) {
                const float dx = static_cast<float>(x) - edge.from.x;
                const float t = Clamp01(dx * projector.x + dy * projector.y);
                const float gapX = dx - along.x * t;
                const float gapY = dy - along.y * t;
                row[x] = std::min(row[x], gapX * gapX + gapY * gapY);
            }
        }
    }

    /// Notes, for each row that the edge crosses, where the winding number changes.
    void Cross(const Edge& edge) {
        const auto [top, bottom] = std::minmax(edge.from.y, edge.to.y);
        // The top is included and the bottom is not, so a corner shared by two edges is counted
        // once: an edge from 1.5 to 4 crosses rows 2 and 3. A level edge crosses none, which also
        // avoids a division by zero below.
        for (int y = Ceiling(top, _height); y < Ceiling(bottom, _height); ++y) {
            const float t = (static_cast<float>(y) - edge.from.y) / (edge.to.y - edge.from.y);
            _crossings[Index(Ceiling(Lerp(edge.from.x, edge.to.x, t), _width - 1), y)] +=
                edge.to.y > edge.from.y ? 1 : -1;
        }
    }

    std::vector<std::uint8_t> Values() const {
        std::vector<std::uint8_t> values(_crossings.size());
        int winding = 0;
        for (std::size_t index = 0; index < values.size(); ++index) {
            // Never reset between rows: the crossings of a closed outline cancel out within each
            // row, so the next one starts at zero again.
            winding += _crossings[index];
            const float depth = std::sqrt(_squaredDistances[index]) / (winding != 0 ? _spread : -_spread);
            // A pixel on the outline gets 128. At full depth inside the sum is 255.5, which has to
            // be saturated to fit a byte.
            values[index] = Saturate<std::uint8_t>(128 + 127.5f * depth);
        }
        return values;
    }

private:
    static int Ceiling(float value, int limit) { return std::clamp(Saturate<int>(std::ceil(value)), 0, limit); }
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y * _width + x); }

    int _width;
    int _height;
    float _spread;
    std::vector<float> _squaredDistances;
    std::vector<int> _crossings;
};

}  // namespace

DistanceField DistanceField::Of(const std::vector<Edge>& edges, float spread) {
    if (edges.empty()) return {};
    Rect box{edges.front().from, edges.front().from};
    // Looking at the ends alone is enough, since in a closed outline each edge starts where
    // another ends.
    for (const Edge& edge : edges) box = {glm::min(box.min, edge.to), glm::max(box.max, edge.to)};
    box = {glm::floor(box.min - spread), glm::ceil(box.max + spread)};

    const int width = Saturate<int>(box.Size().x);
    const int height = Saturate<int>(box.Size().y);
    // Flips y and shifts by half a pixel, so that pixel centres fall on whole numbers. With the
    // box's top at 10, a point at 9.5 lands on row 0.
    const Affine toGrid{{1, 0}, {0, -1}, Vec2{-box.min.x, box.max.y} - 0.5f};
    Grid grid(width, height, spread);
    for (const Edge& edge : edges) {
        const Edge placed{toGrid.Point(edge.from), toGrid.Point(edge.to)};
        grid.Measure(placed);
        grid.Cross(placed);
    }
    return {box.min, width, height, grid.Values()};
}

}  // namespace ferrowind
