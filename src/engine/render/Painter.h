#pragma once

#include <array>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"

namespace ferrowind {

class Node;

inline constexpr Rect kWholeSprite{{0, 0}, {1, 1}};

/// A canvas sorts at this plus its own order, so a thing of the world with a higher order draws over it.
inline constexpr int kCanvasOrder = 10000;

/// What a quad is painted with. No sprite is a flat colour.
struct Brush {
    Sprite sprite;
    Color color;
    float greyscale = 0;
    /// Adds its light to what is behind it.
    bool additive = false;
};

struct GlyphBrush {
    const GlyphPage* page = nullptr;
    Color face;
    Color outline;
    /// How far the outline reaches beyond the edge, as a fall in the page's value: from 0, none, to just under 0.5.
    float outlineWidth = 0;
};

/// A corner of a free quad. Its colour multiplies the brush's.
struct FreeCorner {
    Vec2 position{};
    Vec2 uv{};
    Color color;
};

/// Turns the scene into a list of quads by calling the drawing hooks of its running components. It needs no graphics
/// context and touches no pixels. What is off screen, clipped away or transparent is left out.
class Painter {
public:
    /// The list is valid until the next call.
    const DrawList& Paint();

    /// @name The node being drawn
    /// @{
    const Affine& Transform() const { return _state.transform; }
    const Rect& NodeRect() const { return _state.rect; }
    /// What the groups above leave of its opacity.
    float Opacity() const { return _state.alpha; }
    bool UnderCanvas() const { return _state.underCanvas; }
    /// The length of one pixel of art or type in the node's space: 1 under a canvas, 0.01 in the world.
    float UnitsPerPixel() const;
    /// False when nothing of a rectangle in the node's space could be seen.
    bool Shows(const Rect& rect) const { return _state.clip.Overlaps(_state.transform.Bounds(rect)); }
    /// @}

    /// @name For `PrepareDraw`. Each holds for the node and its descendants.
    /// @{
    void Fade(float alpha) { _state.alpha *= alpha; }
    /// To the upright box around a rectangle in the node's space.
    void Clip(const Rect& rect);
    /// Adds to the order of everything in the world.
    void ShiftOrder(int offset);
    void EnterCanvas(int order);
    /// @}

    /// @name For `Draw`. Positions are in the node's space unless they are said to be in the world.
    /// @{
    /// Sorts what this component adds from now on; each begins at 0. Under a canvas only the tree's order counts.
    void SetOrder(int order) { _order = _state.baseOrder + (_state.underCanvas ? 0 : order); }
    /// `uv.min` is shown at `rect.min`.
    void AddSprite(const Brush& brush, const Rect& rect, const Rect& uv = kWholeSprite);
    /// `texels` is the glyph's box in pixels of the page, where y points down: `texels.min` is its top left corner.
    void AddGlyph(const GlyphBrush& brush, const Rect& rect, const Rect& texels);
    /// The corners go round the quad.
    void AddQuad(const Brush& brush, std::array<FreeCorner, 4> corners);
    void AddWorldQuad(const Brush& brush, const std::array<FreeCorner, 4>& corners);
    /// @}

private:
    struct State {
        Affine transform;
        Rect rect;
        Rect clip;
        float alpha = 1;
        int baseOrder = 0;
        bool underCanvas = false;
    };

    /// Consecutive quads of one order.
    struct Run {
        int order;
        int first;
        int count;
    };

    void VisitChildren(const Node& parent);
    void Visit(const Node& node);
    Quad& Append();
    Quad& AppendRect(const Rect& rect, const Rect& uv, const Color& color);
    Rgba Faded(const Color& color) const;
    void Sort();

    State _state;
    int _order = 0;
    DrawList _list;
    std::vector<Run> _runs;
    std::vector<Quad> _unsorted;
};

}  // namespace ferrowind
