/*
 * Builds the ready-made tweens for nodes, graphics and canvas groups. Each takes a way to read and
 * to write one value and hands it to `To`, or to `Make` where the route is more than a straight
 * line. Node values go through the `Property` table, so one helper serves position, size, scale
 * and rotation alike. The writers hold references to the object they change, and that object is
 * also passed as the target, whose end stops the writing.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>

#include "engine/base/Random.h"
#include "engine/render/Canvas.h"
#include "engine/render/Graphic.h"

namespace ferrowind::Tweens {
namespace {

/// One of a node's values, by its getter and setter.
template <class T>
struct Property {
    T (Node::*get)() const;
    void (Node::*set)(T);
};

constexpr Property<Vec2> kPosition{&Node::Position, &Node::SetPosition};
constexpr Property<Vec2> kLocalPosition{&Node::LocalPosition, &Node::SetLocalPosition};
constexpr Property<Vec2> kAnchoredPosition{&Node::AnchoredPosition, &Node::SetAnchoredPosition};
constexpr Property<Vec2> kSize{&Node::Size, &Node::SetSize};
constexpr Property<Vec2> kScale{&Node::Scale, &Node::SetScale};
constexpr Property<float> kRotation{&Node::Rotation, &Node::SetRotation};
constexpr Property<float> kTurn{&Node::Turn, &Node::SetTurn};

constexpr int kX = 0;
constexpr int kY = 1;

template <class T>
Tween Whole(Node& node, Property<T> property, T to, float duration) {
    const auto get = [&node, property] { return (node.*property.get)(); };
    const auto set = [&node, property](T value) { (node.*property.set)(value); };
    return To(&node, get, set, to, duration);
}

// The other axis is read anew at each write, so tweens of x and y can run on one node at the same
// time.
Tween Axis(Node& node, Property<Vec2> property, int axis, float to, float duration) {
    const auto get = [&node, property, axis] { return (node.*property.get)()[axis]; };
    const auto set = [&node, property, axis](float value) {
        Vec2 whole = (node.*property.get)();
        whole[axis] = value;
        (node.*property.set)(whole);
    };
    return To(&node, get, set, to, duration);
}

// The route is built when the tween begins, from wherever the node then is. That start is always
// its first point, so the polyline never gets an empty list.
Tween Follow(Node& node, Property<Vec2> property, std::vector<Vec2> points, float duration, PathShape shape) {
    return Make(&node, duration, [&node, property, points = std::move(points), shape](bool relative) -> Writer {
        const Vec2 start = (node.*property.get)();
        std::vector<Vec2> route{start};
        // Relative points are all offsets from the start, not from each other: from 10, offsets 5
        // and 8 lead to 15 and 18.
        for (const Vec2 point : points) route.push_back(relative ? start + point : point);
        // `At` clamps, so an ease that overshoots does not carry the node beyond the path.
        return [&node, property, line = Polyline(route, shape)](float t) { (node.*property.set)(line.At(t)); };
    });
}

/// Visits offsets from the start value one after another, each weaker than the last, and comes back.
template <class T, class Swing>
Tween Oscillate(Node& node, Property<T> property, float duration, int vibrato, Swing swing) {
    // `vibrato` is the number of legs per second: 10 over half a second gives 5 legs. Two are
    // needed to go out and come back.
    const int count = std::max(Saturate<int>(static_cast<float>(vibrato) * duration), 2);
    std::vector<T> offsets{T{}};
    for (int index = 0; index + 1 < count; ++index) {
        // With 5 legs there are 4 swings, at 1, 0.8, 0.6 and 0.4 of their strength. They are
        // worked out when the tween is made, so each loop repeats the same ones.
        offsets.push_back(swing(index) * (1 - static_cast<float>(index) / static_cast<float>(count)));
    }
    offsets.push_back(T{});
    // Reads the rest value when the tween begins. The flag for relative is ignored, as swings are
    // offsets in any case.
    const auto begin = [&node, property, offsets, count](bool) -> Writer {
        return [&node, property, offsets, count, rest = (node.*property.get)()](float t) {
            const float along = Clamp01(t) * static_cast<float>(count);
            // At the very end `along` equals `count`; the limit keeps it in the last leg, which
            // then ends on the rest value. Halfway through 5 legs, 2.5 gives leg 2 and the middle
            // of it.
            const auto leg = static_cast<std::size_t>(std::min(Saturate<int>(along), count - 1));
            // Each leg starts and stops gently, so the value does not jerk where it turns round.
            const float within = Evaluate(Ease::InOutSine, along - static_cast<float>(leg));
            (node.*property.set)(rest + Lerp(offsets[leg], offsets[leg + 1], within));
        };
    };
    // Linear over the whole, so that all legs take the same time.
    return Make(&node, duration, begin).SetEase(Ease::Linear);
}

// Swings out by the full punch and back past the rest value by `elasticity` of it. A punch of 10
// with 0.5 and 5 legs visits 10, -4, 6 and -2. With an elasticity of 0 it returns to rest without
// crossing it.
template <class T>
Tween Punch(Node& node, Property<T> property, T punch, float duration, int vibrato, float elasticity) {
    return Oscillate(node, property, duration, vibrato,
                     [&](int index) { return index % 2 == 0 ? punch : punch * -elasticity; });
}

// Each swing turns 90 to 270 degrees away from the one before, so two in a row never point in
// nearly the same direction. `strength` scales x and y separately. Capturing `angle` by reference
// works because `Oscillate` calls the swing only before it returns.
Tween Shake(Node& node, Property<Vec2> property, Vec2 strength, float duration, int vibrato) {
    float angle = Random::Range(0.0f, 360.0f);
    return Oscillate(node, property, duration, vibrato,
                     [&](int) { return Direction(angle += Random::Range(90.0f, 270.0f)) * strength; });
}

}  // namespace

// Starts from the given value, not from one read when the tween begins.
Tween Float(Lifetime target, float from, float to, float duration, std::function<void(float)> set) {
    const auto get = [from] { return from; };
    return To(target, get, std::move(set), to, duration);
}

Tween Move(Node& node, Vec2 to, float duration) {
    return Whole(node, kPosition, to, duration);
}

Tween MoveX(Node& node, float to, float duration) {
    return Axis(node, kPosition, kX, to, duration);
}

Tween MoveY(Node& node, float to, float duration) {
    return Axis(node, kPosition, kY, to, duration);
}

Tween LocalMove(Node& node, Vec2 to, float duration) {
    return Whole(node, kLocalPosition, to, duration);
}

Tween LocalMoveX(Node& node, float to, float duration) {
    return Axis(node, kLocalPosition, kX, to, duration);
}

Tween LocalMoveY(Node& node, float to, float duration) {
    return Axis(node, kLocalPosition, kY, to, duration);
}

Tween AnchoredMove(Node& node, Vec2 to, float duration) {
    return Whole(node, kAnchoredPosition, to, duration);
}

Tween Resize(Node& node, Vec2 to, float duration) {
    return Whole(node, kSize, to, duration);
}

Tween Scale(Node& node, Vec2 to, float duration) {
    return Whole(node, kScale, to, duration);
}

Tween Scale(Node& node, float to, float duration) {
    return Scale(node, {to, to}, duration);
}

Tween ScaleX(Node& node, float to, float duration) {
    return Axis(node, kScale, kX, to, duration);
}

Tween ScaleY(Node& node, float to, float duration) {
    return Axis(node, kScale, kY, to, duration);
}

Tween Rotate(Node& node, float degrees, float duration) {
    return Whole(node, kRotation, degrees, duration);
}

Tween Turn(Node& node, float degrees, float duration) {
    return Whole(node, kTurn, degrees, duration);
}

Tween Jump(Node& node, Vec2 to, float height, int jumps, float duration) {
    // Fewer than one jump counts as one.
    const auto begin = [&node, to, height, arcs = static_cast<float>(std::max(jumps, 1))](bool relative) -> Writer {
        const Vec2 from = node.Position();
        return [&node, from, end = relative ? from + to : to, height, arcs](float t) {
            // How far the current jump has come. With 2 jumps, t = 0.25 is the middle of the
            // first.
            const float arc = glm::fract(t * arcs);
            // The parabola is 0 at both ends of a jump and reaches `height` in its middle, on top
            // of the straight way to the end. At t = 1 the fraction is 0 again, so the node lands
            // exactly on `end`.
            node.SetPosition(Lerp(from, end, t) + Vec2{0, 4 * height * arc * (1 - arc)});
        };
    };
    return Make(&node, duration, begin);
}

Tween Path(Node& node, std::vector<Vec2> worldPoints, float duration, PathShape shape) {
    return Follow(node, kPosition, std::move(worldPoints), duration, shape);
}

Tween LocalPath(Node& node, std::vector<Vec2> points, float duration, PathShape shape) {
    return Follow(node, kLocalPosition, std::move(points), duration, shape);
}

Tween PunchScale(Node& node, Vec2 punch, float duration, int vibrato, float elasticity) {
    return Punch(node, kScale, punch, duration, vibrato, elasticity);
}

Tween PunchPosition(Node& node, Vec2 punch, float duration, int vibrato, float elasticity) {
    return Punch(node, kLocalPosition, punch, duration, vibrato, elasticity);
}

Tween PunchRotation(Node& node, float degrees, float duration, int vibrato, float elasticity) {
    return Punch(node, kRotation, degrees, duration, vibrato, elasticity);
}

Tween ShakePosition(Node& node, Vec2 strength, float duration, int vibrato) {
    return Shake(node, kLocalPosition, strength, duration, vibrato);
}

Tween ShakeScale(Node& node, Vec2 strength, float duration, int vibrato) {
    return Shake(node, kScale, strength, duration, vibrato);
}

// Alternates sides, each swing at a random half to full strength before it fades, so every swing
// crosses the rest angle.
Tween ShakeRotation(Node& node, float degrees, float duration, int vibrato) {
    return Oscillate(node, kRotation, duration, vibrato, [degrees](int index) {
        return (index % 2 == 0 ? degrees : -degrees) * Random::Range(0.5f, 1.0f);
    });
}

Tween Tint(Graphic& graphic, Color to, float duration) {
    const auto get = [&graphic] { return graphic.GetColor(); };
    const auto set = [&graphic](Color color) { graphic.SetColor(color); };
    return To(&graphic, get, set, to, duration);
}

Tween Fade(Graphic& graphic, float to, float duration) {
    const auto get = [&graphic] { return graphic.Alpha(); };
    const auto set = [&graphic](float alpha) { graphic.SetAlpha(alpha); };
    return To(&graphic, get, set, to, duration);
}

// Writes the group's field directly, with no setter in between.
Tween Fade(CanvasGroup& group, float to, float duration) {
    const auto get = [&group] { return group.alpha; };
    const auto set = [&group](float alpha) { group.alpha = alpha; };
    return To(&group, get, set, to, duration);
}

}  // namespace ferrowind::Tweens
