#pragma once

#include <vector>

#include "engine/render/Graphic.h"
#include "engine/render/Sprite.h"

namespace ferrowind {

/// A ribbon along the path that its node has lately taken through the world. Lengths are pixels.
class TrailRenderer final : public Graphic {
public:
    void Describe(Fields& fields) override;
    void Draw(Painter& painter) override;

    /// While it is off the node moves without a trace, and what is there fades as usual.
    bool Emitting() const { return _emitting; }
    void SetEmitting(bool emitting);
    void Clear() { _points.clear(); }
    int Order() const { return _order; }
    void SetOrder(int order) { _order = order; }

private:
    struct Point {
        Vec2 position{};
        float age = 0;
        /// False for the first point of a stroke.
        bool joined = false;
    };

    void OnDisable() override { Clear(); }
    void LateUpdate() override;

    void Extend();
    bool EndsStroke(std::size_t index) const { return index + 1 == _points.size() || !_points[index + 1].joined; }
    /// From the point to the ribbon's left edge.
    Vec2 HalfWidthAt(std::size_t index) const;

    /// Seconds that a point lasts.
    float _time = 0.3f;
    float _width = 24;
    float _minDistance = 4;
    /// Its middle column is drawn across the ribbon, and its right half is the head.
    Sprite _sprite{"effects/dot"};
    std::vector<float> _widthOverLife{1, 0};
    std::vector<Color> _colorOverLife;
    bool _additive = false;
    bool _emitting = true;
    int _order = 0;

    /// The oldest first.
    std::vector<Point> _points;
    bool _strokeOpen = false;
};

}  // namespace ferrowind
