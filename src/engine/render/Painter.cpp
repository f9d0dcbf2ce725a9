/*
 * Walks the scene depth first and gathers what its components draw into one list of quads.
 * `_state` carries what a node inherits: transform, rectangle, clip, opacity and base order. The
 * `PrepareDraw` hooks change it before the `Draw` hooks add quads and the children are visited,
 * and `VisitChildren` restores it after each child. Runs record where the sort order changes, so
 * the final sort moves whole runs instead of single quads.
 */
#include "engine/render/Painter.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/Numbers.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Scene.h"

namespace ferrowind {
namespace {

std::uint8_t ToByte(float channel) {
    return Saturate<std::uint8_t>(channel * 255 + 0.5f);
}

void Apply(const Brush& brush, Quad& quad) {
    quad.sprite = brush.sprite.Info();
    quad.greyscale = brush.greyscale;
    quad.additive = brush.additive;
}

bool IsCulled(const Node& node) {
    // Layer 0 is never culled, nor is anything when there is no main camera.
    const Camera* camera = node.Layer() == 0 ? nullptr : Camera::Main();
    return camera && !camera->DrawsLayer(node.Layer());
}

}  // namespace

const DrawList& Painter::Paint() {
    // Canvases must be fitted before the walk, which reads the scale, size and position of their
    // nodes.
    Canvas::FitAll();
    const Camera* camera = Camera::Main();
    _list.view = Camera::View();
    _list.background = camera ? camera->Background() : Camera::kDefaultBackground;
    _list.quads.clear();
    _runs.clear();
    _state = {.clip = _list.view};
    VisitChildren(Scene::Root());
    Sort();
    return _list;
}

void Painter::VisitChildren(const Node& parent) {
    const State inherited = _state;
    for (int index = 0; index < parent.ChildCount(); ++index) {
        const Node& child = parent.Child(index);
        if (!child.ActiveSelf() || IsCulled(child)) continue;
        Visit(child);
        _state = inherited;
    }
}

void Painter::Visit(const Node& node) {
    const auto call = [&](void (Component::*hook)(Painter&)) {
        for (const auto& component : node.Components()) {
            // The order includes the base as it stands now, and a `PrepareDraw` hook may have
            // moved that base, so it is set again before each hook.
            SetOrder(0);
            if (component->Running()) Log::Guard([&] { (component.get()->*hook)(*this); });
        }
    };
    // Both lines need the parent's rectangle, so the transform comes first and the rectangle is
    // replaced after it.
    _state.transform = _state.transform * node.LocalToParent(_state.rect);
    _state.rect = node.LocalRect(_state.rect);
    call(&Component::PrepareDraw);
    // An invisible node ends here with its whole subtree, and its `EndDraw` hooks are not called
    // either.
    if (_state.alpha <= 0 || _state.clip.min.x >= _state.clip.max.x || _state.clip.min.y >= _state.clip.max.y) return;
    call(&Component::Draw);
    if (node.ChildCount() > 0) VisitChildren(node);
    call(&Component::EndDraw);
}

float Painter::UnitsPerPixel() const {
    return _state.underCanvas ? 1 : 1 / kPixelsPerUnit;
}

void Painter::Clip(const Rect& rect) {
    const Rect bounds = _state.transform.Bounds(rect);
    // Clips can only shrink on the way down. Two that do not meet leave a minimum beyond the
    // maximum, which `Visit` takes as nothing to draw.
    _state.clip = {glm::max(_state.clip.min, bounds.min), glm::min(_state.clip.max, bounds.max)};
}

void Painter::ShiftOrder(int offset) {
    if (!_state.underCanvas) _state.baseOrder += offset;
}

void Painter::EnterCanvas(int order) {
    _state.underCanvas = true;
    // Replaces the base instead of adding to it: a canvas of order 3 inside another sorts at
    // 10003, whatever the outer one's order.
    _state.baseOrder = kCanvasOrder + order;
}

void Painter::AddSprite(const Brush& brush, const Rect& rect, const Rect& uv) {
    if (brush.color.a > 0 && Shows(rect)) Apply(brush, AppendRect(rect, uv, brush.color));
}

void Painter::AddGlyph(const GlyphBrush& brush, const Rect& rect, const Rect& texels) {
    if (!Shows(rect)) return;
    constexpr float kSide = GlyphPage::kSide;
    // The page's y points down and the node's points up, so the two y values trade places. Texels
    // (0, 0) to (32, 64) give a `uv.min` of (0, 0.0625) and a `uv.max` of (0.03125, 0).
    const Rect uv{Vec2{texels.min.x, texels.max.y} / kSide, Vec2{texels.max.x, texels.min.y} / kSide};
    Quad& quad = AppendRect(rect, uv, brush.face);
    quad.glyphs = brush.page;
    quad.outlineColor = Faded(brush.outline);
    quad.outlineWidth = brush.outlineWidth;
}

void Painter::AddQuad(const Brush& brush, std::array<FreeCorner, 4> corners) {
    for (FreeCorner& corner : corners) corner.position = _state.transform.Point(corner.position);
    AddWorldQuad(brush, corners);
}

void Painter::AddWorldQuad(const Brush& brush, const std::array<FreeCorner, 4>& corners) {
    // Starts at a corner, since starting from zero would stretch the box to the world's origin.
    Rect bounds{corners[0].position, corners[0].position};
    for (const FreeCorner& corner : corners) {
        bounds = {glm::min(bounds.min, corner.position), glm::max(bounds.max, corner.position)};
    }
    if (brush.color.a <= 0 || !_state.clip.Overlaps(bounds)) return;
    Quad& quad = Append();
    Apply(brush, quad);
    std::ranges::transform(corners, quad.corners.begin(), [&](const FreeCorner& corner) {
        return Corner{corner.position, corner.uv, Faded(corner.color * brush.color)};
    });
}

Quad& Painter::Append() {
    if (_runs.empty() || _runs.back().order != _order) {
        _runs.push_back({_order, static_cast<int>(_list.quads.size()), 0});
    }
    ++_runs.back().count;
    // The new quad has no sprite, glyphs or outline until the caller sets them. The reference
    // holds only until the next quad is added, which may move the list.
    Quad& quad = _list.quads.emplace_back();
    quad.clip = _state.clip;
    return quad;
}

Quad& Painter::AppendRect(const Rect& rect, const Rect& uv, const Color& color) {
    const Affine& transform = _state.transform;
    const Rgba tint = Faded(color);
    Quad& quad = Append();
    quad.corners[0] = {transform.Point(rect.min), uv.min, tint};
    quad.corners[1] = {transform.Point({rect.max.x, rect.min.y}), {uv.max.x, uv.min.y}, tint};
    quad.corners[2] = {transform.Point(rect.max), uv.max, tint};
    quad.corners[3] = {transform.Point({rect.min.x, rect.max.y}), {uv.min.x, uv.max.y}, tint};
    return quad;
}

Rgba Painter::Faded(const Color& color) const {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a * _state.alpha)};
}

void Painter::Sort() {
    if (std::ranges::is_sorted(_runs, {}, &Run::order)) return;
    // Must be stable, so that runs of equal order stay in tree order. Runs of orders 0, 5, 0 that
    // start at 0, 2, 3 come out starting at 0, 3, 2; `first` still refers to the list before
    // sorting.
    std::ranges::stable_sort(_runs, {}, &Run::order);
    _unsorted.swap(_list.quads);
    _list.quads.clear();
    for (const Run& run : _runs) {
        const auto first = _unsorted.begin() + run.first;
        _list.quads.insert(_list.quads.end(), first, first + run.count);
    }
}

}  // namespace ferrowind
