/*
 * Works out the duration, path and final size of an icon that flies to the HUD counter. Arc builds
 * a curve from separate x and y moves, with Beside limiting the outward swing and ArrivalScale
 * giving the last size. The caller passes in the duration, which Seconds can derive from the
 * distance.
 */
#include "machines/production/CounterFlight.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"

namespace ferrowind::CounterFlight {
namespace {

constexpr float kLongWay = 10;
constexpr float kMostHaste = 1.5f;
constexpr float kSwell = 1.5f;
constexpr float kArrivalFactor = 45;
constexpr float kEdgeMargin = 0.4f;

}  // namespace

Node* FindCounter() {
    return Scene::FindByTag("productTarget");
}

float Seconds(const Node& icon, const Node& counter, float longest) {
    const float distance = glm::distance(icon.Position(), counter.Position());
    // With `longest` 1, a distance of 8 gives 0.8 s, 2 is raised to about 0.67 s, and 10 or more
    // gives 1 s. A negative `longest` would break the clamp's bounds.
    return std::clamp(distance * longest / kLongWay, longest / kMostHaste, longest);
}

Vec2 ArrivalScale(const Node& counter) {
    return counter.WorldScale() * kArrivalFactor;
}

float Beside(const Node& counter, float offset) {
    return std::min(counter.Position().x + offset, Camera::View().max.x - kEdgeMargin);
}

Sequence Arc(Node& icon, const Node& counter, float seconds) {
    const Vec2 goal = counter.Position();
    const float half = seconds / 2;
    const float swing = glm::distance(icon.Position(), goal) / 3;
    // A distance of 9 swings 3 past the counter, unless the view's edge is nearer. The way back is
    // created when this leg ends, so it starts from the x that was reached. It captures by value,
    // because it runs after Arc has returned.
    const Tween swingOut = Tweens::MoveX(icon, Beside(counter, swing), half);
    swingOut.SetEase(Ease::OutCubic).OnComplete([&icon, goal, half] {
        Tweens::MoveX(icon, goal.x, half).SetEase(Ease::InCubic);
    });

    Sequence flight(&icon);
    flight.Insert(0, Tweens::MoveY(icon, goal.y, seconds).SetEase(Ease::InOutSine))
        .Insert(0, Tweens::Rotate(icon, 0, seconds).SetEase(Ease::Linear))
        .Insert(0, swingOut)
        .Insert(0, Tweens::Scale(icon, icon.Scale() * kSwell, half))
        .Insert(half, Tweens::Scale(icon, ArrivalScale(counter), half))
        .SetEase(Ease::OutSine);
    return flight;
}

}  // namespace ferrowind::CounterFlight
