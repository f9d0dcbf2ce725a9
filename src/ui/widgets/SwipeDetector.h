#pragma once

#include <cstdint>

#include "engine/scene/Component.h"

namespace ferrowind {

/// Reports a swipe anywhere on the screen, once the finger lifts.
class SwipeDetector final : public Component {
public:
    enum class SwipeDirection : std::int32_t { Up = 0, Down = 1, Right = 2, Left = 3 };

    /// How far a swipe must go, in world units.
    static constexpr float GameSizeSwipeThreshold = 1.5f;
    /// A gesture is judged when the finger lifts; otherwise also on each frame while it is down.
    static constexpr bool DetectSwipeOnlyAfterRelease = true;

    Event<SwipeDirection> OnSwipe;

    /// Of the last gesture, in screen pixels; 0 once it has been reported as a swipe.
    float VerticalMove() const { return std::abs(_fingerDown.y - _fingerUp.y); }
    float HorizontalValMove() const { return std::abs(_fingerDown.x - _fingerUp.x); }

private:
    void OnCreate() override;
    void Update() override;
    void CheckSwipe();

    float _swipeThreshold = 0;
    /// Where the gesture began and where it ended, despite the names; y points up.
    Vec2 _fingerUp{};
    Vec2 _fingerDown{};
};

}  // namespace ferrowind
