#pragma once

#include <limits>

#include "engine/render/Graphic.h"
#include "engine/render/Sprite.h"

namespace ferrowind {

/// Shows a sprite at its node: 100 of its pixels to a unit in the world, and one to a unit under a canvas.
class SpriteRenderer final : public Graphic {
public:
    void Describe(Fields& fields) override;
    void Draw(Painter& painter) override;

    Sprite GetSprite() const { return _sprite; }
    void SetSprite(Sprite sprite) { _sprite = sprite; }
    int Order() const { return _order; }
    void SetOrder(int order) { _order = order; }
    /// The point that lies on the node, in the SVG's own coordinates. The centre by default.
    void SetPivot(Vec2 pivot) { _pivot = pivot; }

    /// A flip mirrors about the pivot.
    bool FlipX() const { return _flipX; }
    void SetFlipX(bool flip) { _flipX = flip; }
    bool FlipY() const { return _flipY; }
    void SetFlipY(bool flip) { _flipY = flip; }

    /// In the node's units: the sprite's own until one is set. The sprite is then stretched, sliced if it has
    /// borders, or repeated if `tiled`; with no sprite it is a rectangle of flat colour.
    Vec2 Size() const;
    void SetSize(Vec2 size) { _size = size; }

    /// The radial cut: the share of a full turn that shows, clockwise from the top.
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);

    void SetAdditive(bool additive) { _additive = additive; }

    /// The upright box around it, in the world.
    Rect Bounds() const;

private:
    static constexpr Vec2 kUnset{std::numeric_limits<float>::lowest()};

    /// In the node's space; `min` is the sprite's bottom left corner, so a flip gives a negative size.
    Rect Frame(float unitsPerPixel) const;

    Sprite _sprite;
    int _order = 0;
    Vec2 _pivot = kUnset;
    Vec2 _size = kUnset;
    bool _flipX = false;
    bool _flipY = false;
    bool _tiled = false;
    bool _additive = false;
    float _fillAmount = 1;
};

/// Adds its `order` to that of everything on its node and below it. Groups nest.
class SortingGroup final : public Component {
public:
    void Describe(Fields& fields) override;
    void PrepareDraw(Painter& painter) override;

    int Order() const { return _order; }
    void SetOrder(int order) { _order = order; }

private:
    int _order = 0;
};

}  // namespace ferrowind
