#pragma once

#include <vector>

#include "engine/base/Lifetime.h"
#include "engine/input/PointerHandler.h"

namespace ferrowind {

class Node;

/// One press, from the finger's landing to its lifting, told to the pointer handlers. Positions are window pixels.
class Gesture {
public:
    explicit Gesture(Vec2 pixel);

    void Move(Vec2 pixel);
    /// Looks again at what is under the finger, which changes even while the finger rests.
    void Hover();
    void Release();

    static void Scroll(Vec2 pixel, float notches);

private:
    /// A node and all above it, nearest first. It outlasts any of them.
    using Chain = std::vector<Ref<Node>>;

    static Chain ChainAt(Vec2 pixel);

    PointerEvent EventFrom(Vec2 previousPixel) const;
    void SetHovered(Chain hovered);
    void OfferDrag();
    void TakeOver(Chain::const_iterator dragged);
    void Click(const PointerEvent& event) const;

    Vec2 _pressPixel;
    Vec2 _pixel;
    Chain _pressed;
    Chain _hovered;
    /// Those that may hear of the release: the node that took the press or the drag, or else the whole chain.
    Chain _holders;
    bool _dragging = false;
};

}  // namespace ferrowind
