#pragma once

#include <vector>

#include "engine/base/Numbers.h"
#include "engine/tween/Polyline.h"
#include "engine/tween/Tween.h"

namespace ferrowind {

class CanvasGroup;
class Graphic;
class Node;

/// The ready-made tweens. Each takes its target first and its length in seconds after the end value.
namespace Tweens {

/// Any value, through a getter and a setter.
template <class T, class Getter, class Setter>
Tween To(Lifetime target, Getter get, Setter set, T end, float duration) {
    return Make(target, duration, [get, set, end](bool relative) -> Writer {
        const T from = get();
        return [set, from, to = relative ? from + end : end](float t) { set(t == 1 ? to : Lerp(from, to, t)); };
    });
}

Tween Float(Lifetime target, float from, float to, float duration, std::function<void(float)> set);

Tween Move(Node& node, Vec2 to, float duration);
Tween MoveX(Node& node, float to, float duration);
Tween MoveY(Node& node, float to, float duration);
Tween LocalMove(Node& node, Vec2 to, float duration);
Tween LocalMoveX(Node& node, float to, float duration);
Tween LocalMoveY(Node& node, float to, float duration);
Tween AnchoredMove(Node& node, Vec2 to, float duration);
Tween Resize(Node& node, Vec2 to, float duration);

Tween Scale(Node& node, Vec2 to, float duration);
Tween Scale(Node& node, float to, float duration);
Tween ScaleX(Node& node, float to, float duration);
Tween ScaleY(Node& node, float to, float duration);

/// To exactly this local angle, however many turns away it is.
Tween Rotate(Node& node, float degrees, float duration);
/// About the vertical axis.
Tween Turn(Node& node, float degrees, float duration);

/// To a world position in arcs of the given height.
Tween Jump(Node& node, Vec2 to, float height, int jumps, float duration);

/// From where the node is, at an even speed.
Tween Path(Node& node, std::vector<Vec2> worldPoints, float duration, PathShape shape);
Tween LocalPath(Node& node, std::vector<Vec2> points, float duration, PathShape shape);

// These swing `vibrato` times a second, ever less, and end where they began. A punch goes along its vector and, by
// `elasticity`, against it; a shake goes every way.
Tween PunchScale(Node& node, Vec2 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween PunchPosition(Node& node, Vec2 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween PunchRotation(Node& node, float degrees, float duration, int vibrato = 10, float elasticity = 1);
Tween ShakePosition(Node& node, Vec2 strength, float duration, int vibrato = 10);
Tween ShakeScale(Node& node, Vec2 strength, float duration, int vibrato = 10);
Tween ShakeRotation(Node& node, float degrees, float duration, int vibrato = 10);

Tween Tint(Graphic& graphic, Color to, float duration);
Tween Fade(Graphic& graphic, float to, float duration);
Tween Fade(CanvasGroup& group, float to, float duration);

}  // namespace Tweens
}  // namespace ferrowind
