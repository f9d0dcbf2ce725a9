/*
 * Keeps a list of enabled canvases and scales each one's node to the camera's view. The painter
 * calls `FitAll` before it walks the scene. The `PrepareDraw` hooks then set the order, fading and
 * clipping that hold for a node's subtree.
 */
#include "engine/render/Canvas.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/Painter.h"

namespace ferrowind {
namespace {

const ComponentTypes<Canvas, CanvasGroup, RectMask> kTypes;

std::vector<Ref<Canvas>> canvases;

}  // namespace

void Canvas::Describe(Fields& fields) {
    fields.Optional("order", _order);
}

void Canvas::PrepareDraw(Painter& painter) {
    painter.EnterCanvas(_order);
}

void Canvas::SetReferenceSize(Vec2 size) {
    _referenceSize = size;
    Fit();
}

void Canvas::FitAll() {
    for (Canvas* canvas : canvases) {
        if (canvas) canvas->Fit();
    }
}

float Canvas::UnitsPerPixel(const Node& node) {
    return node.GetInParents<Canvas>() ? 1 : 1 / kPixelsPerUnit;
}

void Canvas::OnEnable() {
    // Also drops entries that have gone null, and keeps a canvas that is enabled again from being
    // listed twice.
    std::erase_if(canvases, [this](Canvas* canvas) { return !canvas || canvas == this; });
    canvases.emplace_back(this);
    Fit();
}

void Canvas::Fit() {
    const Rect view = Camera::View();
    const Vec2 fits = view.Size() / _referenceSize;
    // Against 720 × 1280 a view of 7.2 × 16 gives 0.01 and 0.0125; the smaller wins, and the node
    // becomes 720 × 1600.
    const float scale = std::min(fits.x, fits.y);
    Node& node = GetNode();
    const Vec2 inherited = node.Parent() ? node.Parent()->WorldScale() : Vec2{1, 1};
    if (scale <= 0 || inherited.x == 0 || inherited.y == 0) return;
    node.SetScale(scale / inherited);
    node.SetSize(view.Size() / scale);
    node.SetPosition(view.At(node.Pivot()));
}

void CanvasGroup::Describe(Fields& fields) {
    fields.Optional("alpha", alpha);
    fields.Optional("interactable", interactable);
    fields.Optional("blocksInput", blocksInput);
}

void CanvasGroup::PrepareDraw(Painter& painter) {
    painter.Fade(alpha);
}

void RectMask::PrepareDraw(Painter& painter) {
    painter.Clip(painter.NodeRect());
}

}  // namespace ferrowind
