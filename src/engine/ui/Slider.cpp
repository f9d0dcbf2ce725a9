/*
 * Keeps a value within its bounds and draws it by moving the anchors of a fill and a handle.
 * Presses and drags become a fraction of the track, and they pass through SetNormalizedValue to
 * SetValue, as range changes and tweens reach SetValue too. SetValueWithoutNotice does the
 * rounding, clamping and drawing for all of them, and SetValue adds the event.
 */
#include "engine/ui/Slider.h"

#include <algorithm>

#include "engine/base/Numbers.h"
#include "engine/tween/Tweens.h"

namespace ferrowind {

const ComponentTypes<Slider> kTypes;

void Slider::Describe(Fields& fields) {
    Control::Describe(fields);
    fields.Optional("min", _min);
    fields.Optional("max", _max);
    fields.Optional("value", _value);
    fields.Optional("wholeNumbers", _wholeNumbers);
    fields.Optional("vertical", _vertical);
    fields.Optional("displayOnly", _displayOnly);
    fields.Optional("fill", _fill);
    fields.Optional("shortestFill", _shortestFill);
    fields.Optional("handle", _handle);
}

void Slider::OnCreate() {
    SetValueWithoutNotice(_value);
}

void Slider::SetValue(float value) {
    const float before = _value;
    SetValueWithoutNotice(value);
    // Compared after rounding and clamping, so 2.2 on a whole-number slider that stands at 2
    // raises no event.
    if (_value != before) OnValueChanged(_value);
}

void Slider::SetValueWithoutNotice(float value) {
    // In this order NaN and a reversed range both give the minimum.
    _value = std::max(_min, std::min(_wholeNumbers ? RoundHalfEven(value) : value, _max));
    ShowValue();
}

float Slider::NormalizedValue() const {
    return _max > _min ? Clamp01((_value - _min) / (_max - _min)) : 0;
}

void Slider::SetNormalizedValue(float fraction) {
    // Takes the maximum itself at the end, where interpolation could miss it by a rounding error.
    SetValue(fraction >= 1 ? _max : Lerp(_min, _max, fraction));
}

void Slider::SetRange(float min, float max) {
    _min = min;
    _max = max;
    // Setting the same value again clamps it and redraws its share: a 5 whose range becomes 0 to 4
    // turns into 4, with notice.
    SetValue(_value);
}

void Slider::SetWholeNumbers(bool wholeNumbers) {
    _wholeNumbers = wholeNumbers;
    SetValue(_value);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    MoveTo(event.position);
}

void Slider::OnDrag(const PointerEvent& event) {
    MoveTo(event.position);
}

void Slider::MoveTo(Vec2 position) {
    if (!Usable()) return;
    // The handle is anchored within its parent, so the press is measured against that same node to
    // bring the handle under the pointer.
    const Node& track = _handle ? *_handle->Parent() : GetNode();
    const Rect rect = track.LocalRect();
    const Vec2 fraction = (track.LocalToWorld().Inverse().Point(position) - rect.min) / rect.Size();
    SetNormalizedValue(Clamp01(_vertical ? fraction.y : fraction.x));
}

void Slider::ShowValue() {
    const int axis = _vertical ? 1 : 0;
    const auto span = [axis](Node& node, float from, float to) {
        Rect anchors = node.Anchors();
        anchors.min[axis] = from;
        anchors.max[axis] = to;
        node.SetAnchors(anchors);
    };
    const float share = NormalizedValue();
    if (_handle) span(*_handle, share, share);
    if (!_fill) return;
    span(*_fill, 0, share);
    if (_shortestFill > 0) {
        Vec2 extra = _fill->SizeDelta();
        // The anchored part grows as the extra shrinks. In a parent of 200 with a shortest fill of
        // 20, half gives 100 + 10 = 110, and the full share exactly 200.
        extra[axis] = share > 0 ? _shortestFill * (1 - share) : 0;
        _fill->SetSizeDelta(extra);
    }
}

Tween Tweens::Value(Slider& slider, float to, float duration) {
    // Both functions hold the slider by reference, so it has to exist whenever they are called.
    const auto get = [&slider] { return slider.Value(); };
    const auto set = [&slider](float value) { slider.SetValue(value); };
    return To(&slider, get, set, to, duration);
}

}  // namespace ferrowind
