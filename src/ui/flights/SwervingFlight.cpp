#include "ui/flights/SwervingFlight.h"

#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"

namespace ferrowind {
namespace {

constexpr float kStartScale = 0.9f;
constexpr float kScalingShare = 0.7f;

/// A third of the way; a long flight swerves by only a third of a unit.
float Swerve(float distance) {
    return (distance > 3 ? 1 : distance) / 3;
}

}  // namespace

Sequence SwervingFlight(Node& node, Vec2 target, float time, float endScale, Ease swerveEase) {
    const float swerve = Swerve(glm::length(target - node.Position()));
    const float scaling = time * kScalingShare;
    const float leg = time / 2;
    node.SetScale(kStartScale);
    return Sequence(&node)
        .Append(Tweens::Scale(node, 1, scaling))
        .Append(Tweens::MoveY(node, target.y, time).SetEase(Ease::Linear))
        .Join(Tweens::Scale(node, endScale, scaling))
        .Join(Tweens::MoveX(node, target.x + swerve, leg).SetEase(swerveEase))
        .Insert(scaling + leg, Tweens::MoveX(node, target.x, leg).SetEase(Ease::InCubic));
}

}  // namespace ferrowind
