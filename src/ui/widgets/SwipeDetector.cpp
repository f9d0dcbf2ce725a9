/*
 * Remembers where a touch began and, when it ends, reports the dominant direction if the travel
 * passes a threshold in pixels.
 */
#include "ui/widgets/SwipeDetector.h"

#include "core/utils/ViewUtils.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace ferrowind {
namespace {

const ComponentTypes<SwipeDetector> kTypes;

}  // namespace

void SwipeDetector::OnCreate() {
    // World units become pixels here: 1280 pixels over a half height of 5 make 128 a unit, so the
    // threshold is 192. It is worked out once and does not follow a later change of screen size.
    _swipeThreshold = Screen::Size().y * 0.5f / ViewUtils::ScreenHalfHeight() * GameSizeSwipeThreshold;
}

void SwipeDetector::Update() {
    const TouchState& touch = Input::Touch();
    const Vec2 finger{touch.pixel.x, -touch.pixel.y};
    if (touch.began) _fingerUp = _fingerDown = finger;
    const bool judged = touch.ended || (!DetectSwipeOnlyAfterRelease && touch.pressed);
    if (!judged) return;
    _fingerDown = finger;
    CheckSwipe();
}

void SwipeDetector::CheckSwipe() {
    const Vec2 move = _fingerDown - _fingerUp;
    // Both comparisons are strict, so an exact diagonal reports nothing.
    if (VerticalMove() > _swipeThreshold && VerticalMove() > HorizontalValMove()) {
        OnSwipe(move.y > 0 ? SwipeDirection::Up : SwipeDirection::Down);
    } else if (HorizontalValMove() > _swipeThreshold && HorizontalValMove() > VerticalMove()) {
        OnSwipe(move.x > 0 ? SwipeDirection::Right : SwipeDirection::Left);
    } else {
        return;
    }
    _fingerUp = _fingerDown;
}

}  // namespace ferrowind
