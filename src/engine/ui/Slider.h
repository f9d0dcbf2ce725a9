#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Control.h"

namespace ferrowind {

/// A value between two bounds, shown from left to right, or upward when `vertical`. The `fill` node spans that share
/// of its parent, and the `handle` node stands at that share of its own. With `displayOnly` it is a progress bar, which
/// presses pass through.
class Slider final : public Control {
public:
    void Describe(Fields& fields) override;

    /// Only on a change.
    Event<float> OnValueChanged;

    float Value() const { return _value; }
    /// Clamped to the range, and rounded when the slider takes whole numbers.
    void SetValue(float value);
    void SetValueWithoutNotice(float value);
    /// From 0 at the minimum to 1 at the maximum; 0 for an empty range.
    float NormalizedValue() const;
    void SetNormalizedValue(float fraction);

    float Min() const { return _min; }
    float Max() const { return _max; }
    /// The value is brought into the new range, with notice if that changes it.
    void SetRange(float min, float max);
    void SetMax(float max) { SetRange(_min, max); }
    void SetWholeNumbers(bool wholeNumbers);

    Node* Fill() const { return _fill; }
    Node* Handle() const { return _handle; }

    bool TakesPresses() const override { return !_displayOnly; }

private:
    void OnCreate() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

    void MoveTo(Vec2 position);
    void ShowValue();

    float _min = 0;
    float _max = 1;
    float _value = 0;
    bool _wholeNumbers = false;
    bool _vertical = false;
    bool _displayOnly = false;
    Ref<Node> _fill;
    /// The length from which a fill grows, so that its round ends keep their shape. It is still empty at the minimum.
    float _shortestFill = 0;
    Ref<Node> _handle;
};

namespace Tweens {

/// Listeners of the slider hear of every step.
Tween Value(Slider& slider, float to, float duration);

}  // namespace Tweens
}  // namespace ferrowind
