/*
 * Covers a node's rectangle with a sprite or a flat colour, whole or cut down by a fill amount.
 * `Draw` builds a brush from the fields, finds the frame within the rectangle, and passes a radial
 * fill to `AddSector` and the rest to `AddStretched`. The tween at the end moves the fill amount
 * through the public setter.
 */
#include "engine/render/Image.h"

#include <algorithm>

#include "engine/base/Numbers.h"
#include "engine/render/Canvas.h"
#include "engine/render/Shapes.h"
#include "engine/tween/Tweens.h"

namespace ferrowind {
namespace {

const ComponentTypes<Image> kTypes;

float AngleOf(FillOrigin origin) {
    switch (origin) {
        case FillOrigin::right: return 0;
        case FillOrigin::left: return 180;
        case FillOrigin::bottom: return 270;
        default: return 90;
    }
}

}  // namespace

void Image::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields.Optional("sprite", _sprite);
    fields.Optional("keepAspect", _keepAspect);
    fields.Optional("additive", _additive);
    fields.Optional("borderScale", _borderScale);
    fields.Optional("fill", _fill);
    fields.Optional("fillOrigin", _fillOrigin);
    fields.Optional("fillAmount", _fillAmount);
    fields.Optional("clockwise", _clockwise);
}

void Image::Draw(Painter& painter) {
    const Brush brush{_sprite, GetColor(), Greyscale(), _additive};
    const Rect frame = Frame(painter.NodeRect());
    if (frame.min.x >= frame.max.x || frame.min.y >= frame.max.y) return;
    if (_fill == Fill::radial) {
        // The sign gives the direction: a clockwise fill of 0.25 sweeps -90 degrees. `Describe`
        // exposes the field without the setter's clamp, so it is clamped here again.
        const float sweep = Clamp01(_fillAmount) * (_clockwise ? -360.0f : 360.0f);
        return Shapes::AddSector(painter, brush, frame, AngleOf(_fillOrigin), sweep);
    }
    Shapes::AddStretched(painter, brush, frame, _borderScale * painter.UnitsPerPixel(), FilledPart());
}

void Image::SetSprite(Sprite sprite) {
    _sprite = sprite;
    SizeIfEmpty();
}

void Image::SetNativeSize() {
    GetNode().SetSize(_sprite.Size() * Canvas::UnitsPerPixel(GetNode()));
}

void Image::SetFill(Fill fill, FillOrigin origin) {
    _fill = fill;
    _fillOrigin = origin;
}

void Image::SetFillAmount(float amount) {
    _fillAmount = Clamp01(amount);
}

void Image::OnCreate() {
    SizeIfEmpty();
}

void Image::SizeIfEmpty() {
    const Node& node = GetNode();
    // Anchors that lie apart stretch the node with its parent, so only coinciding anchors with a
    // zero delta count as having no size.
    if (node.Anchors().Size() == Vec2{} && node.SizeDelta() == Vec2{}) SetNativeSize();
}

Rect Image::Frame(const Rect& nodeRect) const {
    if (!_keepAspect || !_sprite) return nodeRect;
    // A 50 × 50 sprite in a 200 × 100 rectangle fits 4 and 2 times, so it is drawn at 100 × 100.
    // The pivot shares out the 100 left over: 0.5 centres it, 0 puts it at the left.
    const Vec2 fits = nodeRect.Size() / _sprite.Size();
    const Vec2 size = _sprite.Size() * std::min(fits.x, fits.y);
    const Vec2 corner = nodeRect.min + (nodeRect.Size() - size) * GetNode().Pivot();
    return {corner, corner + size};
}

Rect Image::FilledPart() const {
    Rect part = kWholeSprite;
    if (_fill == Fill::none) return part;
    const int axis = _fill == Fill::horizontal ? 0 : 1;
    // The `usual` origin falls to the other branch, which fills from the left or the bottom. From
    // the right, an amount of 0.3 covers 0.7 to 1.
    if (_fillOrigin == FillOrigin::right || _fillOrigin == FillOrigin::top) {
        part.min[axis] = 1 - Clamp01(_fillAmount);
    } else {
        part.max[axis] = Clamp01(_fillAmount);
    }
    return part;
}

Tween Tweens::Fill(Image& image, float to, float duration) {
    const auto get = [&image] { return image.FillAmount(); };
    const auto set = [&image](float amount) { image.SetFillAmount(amount); };
    return To(&image, get, set, to, duration);
}

}  // namespace ferrowind
