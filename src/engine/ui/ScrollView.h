#pragma once

#include "engine/ui/Control.h"

namespace ferrowind {

/// Slides its `content` node, up and down or with `horizontal` sideways, within the content's parent, which usually
/// has a `RectMask`. It glides on after a release, and springs back from beyond its ends.
class ScrollView final : public Control {
public:
    void Describe(Fields& fields) override;

    /// With the normalised position, once in each frame in which the content has moved, whatever moved it.
    Event<float> OnValueChanged;

    Node& Content() const { return *_content; }

    /// 0 shows the left or the bottom end, and 1 the right or the top. It leaves that range while overstretched.
    float NormalizedPosition() const;
    /// Stops any glide. From outside 0 to 1 the content springs back.
    void SetNormalizedPosition(float position);
    /// Shows the top or the left end.
    void ScrollToStart();
    /// Brings a node of the content as near to the middle as the ends allow.
    void ScrollTo(const Node& item);

    bool Dragging() const { return _dragging; }
    void StopMovement() { _velocity = 0; }

private:
    void OnDisable() override;
    void LateUpdate() override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;

    int Axis() const { return _horizontal ? 0 : 1; }
    Node& Viewport() const;
    /// How far the content is scrolled from its top or left end, and how far it can be.
    float Offset() const;
    float Range() const;
    void SetOffset(float offset);
    /// The change of offset that moves the content by this much in the world.
    float OffsetAlong(Vec2 worldDistance) const;
    void Glide(float seconds);
    void ReportMovement();

    Ref<Node> _content;
    bool _horizontal = false;
    bool _inertia = true;
    bool _elastic = true;

    bool _dragging = false;
    /// Where the finger has pulled the content to, before the ends resist.
    float _pulledOffset = 0;
    float _velocity = 0;
    float _lastOffset = 0;
};

}  // namespace ferrowind
