/*
 * Scrolls a content node by moving its anchored position, and reckons everything in one offset
 * from the top or left end. A drag sums its raw movement in `_pulledOffset` and shows it with
 * resistance beyond the ends. LateUpdate then measures the drag's velocity or, without a drag,
 * lets Glide use it up and spring the content back, and finally reports the movement. Measuring
 * and reporting share `_lastOffset`, so the velocity has to be taken before the report overwrites
 * it.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>

#include "engine/base/Numbers.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Layout.h"

namespace ferrowind {
namespace {

const ComponentTypes<ScrollView> kTypes;

/// Lengths are canvas pixels, and rates are of exponential decay per second.
constexpr float kWheelStep = 90;
constexpr float kGlideFriction = 2.5f;
constexpr float kOverstretchFriction = 30;
constexpr float kSpringRate = 14;
constexpr float kVelocityTracking = 20;
constexpr float kRestSpeed = 8;
// Exponential decay never quite arrives, so an overhang shorter than this snaps to the end.
constexpr float kRestDistance = 0.25f;
constexpr float kSmallestMovement = 0.01f;
/// The share of a pull beyond an end that the content follows at first.
constexpr float kStretchGive = 0.55f;

float Decay(float rate, float seconds) {
    // Independent of the frame rate: the factors of two short steps multiply to that of one long
    // step.
    return std::exp(-rate * seconds);
}

/// Grows ever more slowly with the pull, and never reaches the limit.
float Stretch(float pull, float limit) {
    // A pull of 100 with a limit of 550 gives 55 * 550 / 605 = 50. A pull of zero is answered
    // first, since with a limit of zero it would divide zero by zero.
    return pull == 0 ? 0 : pull * kStretchGive * limit / (std::abs(pull) * kStretchGive + limit);
}

}  // namespace

void ScrollView::Describe(Fields& fields) {
    Control::Describe(fields);
    fields.Required("content", _content);
    fields.Optional("horizontal", _horizontal);
    fields.Optional("inertia", _inertia);
    fields.Optional("elastic", _elastic);
}

void ScrollView::OnDisable() {
    _dragging = false;
    StopMovement();
}

Node& ScrollView::Viewport() const {
    return *_content->Parent();
}

float ScrollView::Offset() const {
    const Rect view = Viewport().LocalRect();
    const Rect content = _content->LocalRect();
    const Vec2 at = _content->LocalPosition();
    // Grows as the content moves left or up: content whose top is 30 above the top of the view has
    // an offset of 30.
    return _horizontal ? view.min.x - (at.x + content.min.x) : at.y + content.max.y - view.max.y;
}

float ScrollView::Range() const {
    return std::max(0.0f, (_content->Size() - Viewport().Size())[Axis()]);
}

void ScrollView::SetOffset(float offset) {
    // Applied as a difference, so the anchors need no conversion. Nothing is clamped here, which
    // lets a drag and the spring go beyond the ends.
    const float change = offset - Offset();
    _content->SetAnchoredPosition(_content->AnchoredPosition() + (_horizontal ? Vec2{-change, 0} : Vec2{0, change}));
}

float ScrollView::OffsetAlong(Vec2 worldDistance) const {
    const Vec2 distance = Viewport().LocalToWorld().Inverse().Vector(worldDistance);
    return _horizontal ? -distance.x : distance.y;
}

float ScrollView::NormalizedPosition() const {
    // An offset of 30 in a range of 120 gives 0.25 sideways but 0.75 vertically, where 1 is the
    // top. Content that fits its view counts as being at the start.
    const float fromStart = Range() > 0 ? Offset() / Range() : 0;
    return _horizontal ? fromStart : 1 - fromStart;
}

void ScrollView::SetNormalizedPosition(float position) {
    // Layouts may still resize the content, and Range depends on its size.
    Layout::SettleAll();
    StopMovement();
    SetOffset((_horizontal ? position : 1 - position) * Range());
}

void ScrollView::ScrollToStart() {
    SetNormalizedPosition(_horizontal ? 0 : 1);
}

void ScrollView::ScrollTo(const Node& item) {
    Layout::SettleAll();
    StopMovement();
    // Measured without the world, since a dialog that is about to pop up has no scale yet.
    Vec2 centre = item.LocalRect().Centre();
    for (const Node* node = &item; node && node != &Viewport(); node = node->Parent()) centre += node->LocalPosition();
    const Vec2 away = Viewport().LocalRect().Centre() - centre;
    // An item 50 below the middle of the view raises a vertical offset by 50, as far as the range
    // allows.
    SetOffset(std::clamp(Offset() + (_horizontal ? -away.x : away.y), 0.0f, Range()));
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    const Vec2 travel = glm::abs(event.delta);
    // A drag mostly across the axis is refused here, and OnDrag then keeps passing it on because
    // `_dragging` stays false.
    _dragging = Usable() && travel[Axis()] >= travel[1 - Axis()];
    if (!_dragging) return PassOn();
    _pulledOffset = _lastOffset = Offset();
    StopMovement();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!_dragging) return PassOn();
    // The unresisted pull is kept apart from the shown offset, so that moving the finger back
    // retraces the same path. In a view of 550 with a range of 400, a pull to 500 shows 450.
    _pulledOffset += OffsetAlong(event.delta);
    const float within = std::clamp(_pulledOffset, 0.0f, Range());
    SetOffset(within + (_elastic ? Stretch(_pulledOffset - within, Viewport().Size()[Axis()]) : 0));
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    _dragging = false;
    if (!_inertia) StopMovement();
}

void ScrollView::OnScroll(const PointerEvent& event) {
    if (!Usable() || _dragging) return;
    StopMovement();
    SetOffset(std::clamp(Offset() - event.notches * kWheelStep, 0.0f, Range()));
}

void ScrollView::LateUpdate() {
    const float seconds = Time::UnscaledDelta();
    const TouchState& touch = Input::Touch();
    if (touch.began && Viewport().WorldRect().Contains(touch.position)) StopMovement();

    if (!_dragging) {
        Glide(seconds);
    } else if (seconds > 0) {
        // The last argument is the weight of the old velocity, about 0.72 at 60 frames a second,
        // which smooths out uneven finger movement. A frame of zero length is skipped, as it would
        // divide by zero.
        _velocity = Lerp((Offset() - _lastOffset) / seconds, _velocity, Decay(kVelocityTracking, seconds));
    }
    ReportMovement();
}

void ScrollView::Glide(float seconds) {
    const float offset = Offset() + _velocity * seconds;
    const float within = std::clamp(offset, 0.0f, Range());
    // At rest the content is not touched at all, yet a resize that leaves it beyond an end still
    // gets past this test.
    if (_velocity == 0 && std::abs(offset - within) < kSmallestMovement) return;

    _velocity *= Decay(offset == within ? kGlideFriction : kOverstretchFriction, seconds);
    if (std::abs(_velocity) < kRestSpeed) StopMovement();
    // An overhang of 100 shrinks to about 50 in 0.05 seconds. Without `_elastic` the content stops
    // dead at the end.
    const float beyond = _elastic ? (offset - within) * Decay(kSpringRate, seconds) : 0;
    SetOffset(std::abs(beyond) < kRestDistance ? within : within + beyond);
}

void ScrollView::ReportMovement() {
    if (std::abs(Offset() - _lastOffset) < kSmallestMovement) return;
    // Stored before the event, so that a listener that scrolls the content causes a new report in
    // a later frame. Movements too small to report add up until they are large enough.
    _lastOffset = Offset();
    OnValueChanged(NormalizedPosition());
}

}  // namespace ferrowind
