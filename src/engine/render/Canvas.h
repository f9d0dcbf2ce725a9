#pragma once

#include "engine/scene/Component.h"

namespace ferrowind {

inline constexpr Vec2 kReferenceCanvasSize{720, 1280};
inline constexpr float kPixelsPerUnit = 100;

/// The root of an interface, in which lengths are canvas pixels. It covers the camera's view and moves with it, is
/// scaled so that 720 × 1280 always fits, and draws over the world; of two canvases the higher `order` is on top.
class Canvas final : public Component {
public:
    void Describe(Fields& fields) override;
    void PrepareDraw(Painter& painter) override;

    int Order() const { return _order; }
    /// The size that always fits, in place of 720 × 1280.
    void SetReferenceSize(Vec2 size);

    /// Fits every canvas to the view as it is now.
    static void FitAll();
    /// The length of one pixel of art or type at a node: 1 under a canvas, 0.01 in the world.
    static float UnitsPerPixel(const Node& node);

private:
    void OnEnable() override;
    void Fit();

    int _order = 0;
    Vec2 _referenceSize = kReferenceCanvasSize;
};

/// Fades a whole subtree, and decides whether it takes presses.
class CanvasGroup final : public Component {
public:
    void Describe(Fields& fields) override;
    void PrepareDraw(Painter& painter) override;

    float alpha = 1;
    /// When false the controls below still stop presses, but ignore them.
    bool interactable = true;
    /// When false presses pass through to whatever is behind.
    bool blocksInput = true;
};

/// Shows of the node's descendants, and lets be pressed, only what lies within the node's rectangle.
/// It serves in the world too, on a node that has been given a size.
class RectMask final : public Component {
public:
    void PrepareDraw(Painter& painter) override;
};

}  // namespace ferrowind
