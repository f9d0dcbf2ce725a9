#include "engine/effects/TrailRenderer.h"

#include "engine/base/Time.h"
#include "engine/effects/Ramp.h"
#include "engine/render/Canvas.h"
#include "engine/render/Painter.h"

namespace ferrowind {
namespace {

const ComponentTypes<TrailRenderer> kTypes;

/// The quad that caps a stroke ending in these two corners.
std::array<FreeCorner, 4> Head(const FreeCorner& right, const FreeCorner& left) {
    const Vec2 across = left.position - right.position;
    const Vec2 ahead = Vec2{across.y, -across.x} / 2.0f;
    return {right, FreeCorner{right.position + ahead, {1, 0}, right.color},
            FreeCorner{left.position + ahead, {1, 1}, left.color}, left};
}

}  // namespace

void TrailRenderer::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields.Optional("time", _time);
    fields.Optional("width", _width);
    fields.Optional("minDistance", _minDistance);
    fields.Optional("sprite", _sprite);
    fields.Optional("widthOverLife", _widthOverLife);
    fields.Optional("colorOverLife", _colorOverLife);
    fields.Optional("additive", _additive);
    fields.Optional("emitting", _emitting);
    fields.Optional("order", _order);
}

void TrailRenderer::SetEmitting(bool emitting) {
    _emitting = emitting;
    if (!emitting) _strokeOpen = false;
}

void TrailRenderer::LateUpdate() {
    for (Point& point : _points) point.age += Time::Delta();
    std::erase_if(_points, [this](const Point& point) { return point.age >= _time; });
    if (_emitting) Extend();
}

void TrailRenderer::Extend() {
    const Vec2 position = GetNode().Position();
    const bool joined = _strokeOpen && !_points.empty();
    if (joined && glm::distance(position, _points.back().position) * kPixelsPerUnit <= _minDistance) return;
    _points.push_back({position, 0, joined});
    _strokeOpen = true;
}

Vec2 TrailRenderer::HalfWidthAt(std::size_t index) const {
    const Point& point = _points[index];
    const Point& before = index > 0 && point.joined ? _points[index - 1] : point;
    const Point& after = EndsStroke(index) ? point : _points[index + 1];
    const Vec2 along = after.position - before.position;
    if (along == Vec2{}) return {};
    const float width = _width / kPixelsPerUnit * SampleRamp(_widthOverLife, point.age / _time, 1.0f);
    return glm::normalize(Vec2{-along.y, along.x}) * (width / 2);
}

void TrailRenderer::Draw(Painter& painter) {
    painter.SetOrder(_order);
    const Brush brush{_sprite, GetColor(), Greyscale(), _additive};
    const auto corner = [this](std::size_t index, float side) {
        const Point& point = _points[index];
        return FreeCorner{point.position + HalfWidthAt(index) * side, Vec2{1, 1 + side} / 2.0f,
                          SampleRamp(_colorOverLife, point.age / _time, Color{})};
    };
    for (std::size_t index = 1; index < _points.size(); ++index) {
        if (!_points[index].joined) continue;
        painter.AddWorldQuad(brush, {corner(index - 1, -1), corner(index, -1), corner(index, 1), corner(index - 1, 1)});
        if (EndsStroke(index)) painter.AddWorldQuad(brush, Head(corner(index, -1), corner(index, 1)));
    }
}

}  // namespace ferrowind
