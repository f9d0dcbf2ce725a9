/*
 * Works out the rectangle a sprite covers in its node's space and hands it to the shape that suits
 * its settings. Drawing, size and world bounds all go through Frame, so they agree on flips, pivot
 * and size.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/base/Numbers.h"
#include "engine/render/Canvas.h"
#include "engine/render/Shapes.h"

namespace ferrowind {
namespace {

const ComponentTypes<SpriteRenderer, SortingGroup> kTypes;

}  // namespace

void SpriteRenderer::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields.Optional("sprite", _sprite);
    fields.Optional("order", _order);
    fields.Optional("pivot", _pivot);
    fields.Optional("size", _size);
    fields.Optional("flipX", _flipX);
    fields.Optional("flipY", _flipY);
    fields.Optional("tiled", _tiled);
    fields.Optional("additive", _additive);
    fields.Optional("fillAmount", _fillAmount);
}

void SpriteRenderer::Draw(Painter& painter) {
    const Brush brush{_sprite, GetColor(), Greyscale(), _additive};
    const float scale = painter.UnitsPerPixel();
    const Rect frame = Frame(scale);
    painter.SetOrder(_order);
    // A partial fill wins over tiling. The sweep is negative to run clockwise from the top, so
    // 0.25 gives -90 degrees. The clamp is repeated because Describe hands out the field itself,
    // past SetFillAmount.
    if (_fillAmount < 1) return Shapes::AddSector(painter, brush, frame, 90, -360 * Clamp01(_fillAmount));
    if (_tiled) return Shapes::AddTiled(painter, brush, frame, scale);
    Shapes::AddStretched(painter, brush, frame, scale);
}

Vec2 SpriteRenderer::Size() const {
    return glm::abs(Frame(Canvas::UnitsPerPixel(GetNode())).Size());
}

void SpriteRenderer::SetFillAmount(float amount) {
    _fillAmount = Clamp01(amount);
}

Rect SpriteRenderer::Bounds() const {
    return GetNode().LocalToWorld().Bounds(Frame(Canvas::UnitsPerPixel(GetNode())));
}

Rect SpriteRenderer::Frame(float unitsPerPixel) const {
    const Vec2 drawn = _sprite.Size();
    const Vec2 mirror{_flipX ? -1 : 1, _flipY ? -1 : 1};
    const Vec2 size = mirror * (_size == kUnset ? drawn * unitsPerPixel : _size);
    // The pivot's y counts downward and the frame's upward: (25, 10) in a sprite of 100 by 50
    // becomes (0.25, 0.8). With no sprite there is nothing to divide by, so the centre is used.
    const Vec2 pivot = _pivot == kUnset || !_sprite ? Vec2{0.5f} : Vec2{_pivot.x, drawn.y - _pivot.y} / drawn;
    return {-size * pivot, size * (1.0f - pivot)};
}

void SortingGroup::Describe(Fields& fields) {
    fields.Optional("order", _order);
}

void SortingGroup::PrepareDraw(Painter& painter) {
    painter.ShiftOrder(_order);
}

}  // namespace ferrowind
