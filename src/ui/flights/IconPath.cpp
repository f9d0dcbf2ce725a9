/*
 * Builds the tweens and timed steps that carry one icon from its burst to the target. `Start`
 * picks a path by animation type. The burst paths scatter the icon, swell it in a separate
 * sequence, and end in `Finish`, which hides the icon and reports the landing; the arc paths move
 * it straight to the goal and report from their last tween. Beside the motion, `Later` moves the
 * icon to another parent partway, so that it draws over the dialogs or under the target. No
 * callback holds the `IconPath` itself, so it may go once `Start` returns.
 */
#include "ui/flights/IconPath.h"

#include <algorithm>

#include "core/Context.h"
#include "core/delay/DelayedCallback.h"
#include "engine/base/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Layout.h"

namespace ferrowind {
namespace {

// The spreads are radii in world units on each axis; unequal ones flatten the burst into an
// ellipse.
constexpr Vec2 kRoundSpread{2, 2};
constexpr Vec2 kSmallSpread{0.6f, 0.6f};
constexpr Vec2 kFlatSpread{1.6f, 0.16f};
constexpr float kBurstSeconds = 0.5f;
constexpr float kShrinkSeconds = 1.1f;
constexpr float kFixedFlySeconds = 0.8f;
constexpr float kDockAfter = 1.2f;

constexpr float kPeakScale = 1.5f;
constexpr float kLandingScale = 0.5f;
constexpr float kArcStartScale = 0.7f;
constexpr float kArcLandingScale = 0.2f;

/// Keeps the icons of one burst from moving in step.
float Jitter() {
    return Random::Range(0.0f, 0.2f);
}

float Hesitation() {
    return Random::Range(0.1f, 0.3f);
}

/// Leaves the scale alone, which a tween is driving.
void Reparent(Node& icon, Node& parent) {
    // The world position is read before the parent changes, since keeping the local one would make
    // the icon jump under its new parent.
    const Vec2 position = icon.Position();
    icon.SetParent(&parent, Keep::Local);
    icon.SetPosition(position);
}

}  // namespace

// The goal is fixed here, so an icon does not follow a target that moves later. The flight is held
// by reference and must live until `Start` has returned.
IconPath::IconPath(const Flight& flight, Node& icon, Node& target, Node& mainCanvas, int index, int count, Action land)
    : _flight(flight),
      _icon(icon),
      _target(target),
      _mainCanvas(mainCanvas),
      _goal(target.WorldRect().Centre()),
      _index(static_cast<float>(index)),
      _count(static_cast<float>(count)),
      _land(std::move(land)) {}

void IconPath::Start() const {
    switch (_flight.animType) {
        case AnimationType::FlyToPoint: return FlyToPoint();
        case AnimationType::Circle: return AnimateCircle2();
        case AnimationType::SmallCircle: return AnimateSmallCircle();
        case AnimationType::Square: return AnimateSquare2();
        case AnimationType::CircleWithRotation: return CircleWithEndRotation();
        case AnimationType::Parabola: return Parabola();
        case AnimationType::CircleParabolaLeft: return CircleParabola(-1);
        case AnimationType::CircleParabolaRight: return CircleParabola(1);
        case AnimationType::FlyInTurns: return FlyInTurns();
        case AnimationType::CircleOLD: return AnimateCircle();
        case AnimationType::SquareOLD: return AnimateSquare();
    }
}

// The delay counts twice on this path, before the burst and again in `Finish`. With a delay of
// 0.5, a jitter of 0.1 and a pace of 1, the burst runs from 0.6 to 1.1 seconds and the last leg
// begins at 1.6.
void IconPath::AnimateCircle2() const {
    constexpr float kLiftAfter = 1.08f;
    const float start = Jitter() + _flight.delay;
    const Sequence route = CommonCircle(kRoundSpread, start, Pace());
    if (_flight.flyOutOfDialog) {
        Later(kLiftAfter, LiftThenDock(start, Berth::AtTarget));
        return Finish(route, MoveOutOfDialog2());
    }
    Later((start + kDockAfter) * Pace(), Dock(Berth::AtTarget));
    Finish(route, Fly(_flight.time));
}

// It has a swell of its own, with a lower peak than `Swell`, and a fixed last leg, so neither
// `time` nor `FastAnimation` affects it.
void IconPath::AnimateSmallCircle() const {
    constexpr float kSmallPeakScale = 0.8f;
    Sequence(&_icon)
        .AppendInterval(_flight.delay)
        .Append(Tweens::Scale(_icon, kSmallPeakScale, kBurstSeconds))
        .Append(Tweens::Scale(_icon, kLandingScale, kBurstSeconds));
    const Sequence route = Scatter(kSmallSpread, Jitter() + _flight.delay, kBurstSeconds);
    Later(_flight.delay + kFixedFlySeconds, Dock(Berth::AtTarget));
    Finish(route, Fly(kFixedFlySeconds));
}

void IconPath::AnimateSquare2() const {
    constexpr float kFirstLiftAfter = 0.72f;
    constexpr float kSecondLiftAfter = 1.42f;
    const Sequence route = CommonCircle(kFlatSpread, _flight.delay, 1);
    if (_flight.flyOutOfDialog) {
        Later(kFirstLiftAfter, Lift());
        Later(_flight.delay + kSecondLiftAfter + Hesitation(), LiftThenDock(0, Berth::Behind));
        return Finish(route, MoveOutOfDialog2());
    }
    // More icons dock sooner: with a time of 0.5 and no delay, 10 icons dock at 0.475 seconds and
    // 2 at 0.675.
    Later(0.85f * _flight.time + _flight.time / _count + _flight.delay, Dock(Berth::Behind));
    Finish(route, Fly(kFixedFlySeconds));
}

void IconPath::CircleWithEndRotation() const {
    constexpr float kFewIcons = 3;
    constexpr float kFewIconsScale = 4;
    constexpr float kSpinDegrees = 720;
    constexpr float kSpinSeconds = 0.3f;
    // A flight of up to three icons starts them oversized, so the swell that follows shrinks them
    // from 4 to 1.5 instead of growing them.
    if (_count <= kFewIcons) _icon.SetScale(kFewIconsScale);
    const Sequence route = CommonCircle(kRoundSpread, _flight.delay, 1);
    Finish(route, Fly(kFixedFlySeconds));
    Tweens::Rotate(_icon, kSpinDegrees, kSpinSeconds).SetDelay(Jitter() + kDockAfter);
}

// The curve comes from two easings over the same time. Halfway through, y has covered half its
// distance but x just a sixteenth, so the icon first moves almost vertically and then sweeps in
// sideways.
void IconPath::Parabola() const {
    SwellInTurn();
    Tweens::MoveY(_icon, _goal.y, _flight.time).SetEase(Ease::Linear).SetDelay(Turn());
    Tweens::MoveX(_icon, _goal.x, _flight.time).SetEase(Ease::InQuart).SetDelay(Turn()).OnComplete(_land);
}

// `side` is -1 to bow left of the goal and 1 to bow right. The bow is a third of the distance
// until that third passes 80, and then a fixed 26.7: a distance of 150 bows by 50, and one of 300
// by 26.7.
void IconPath::CircleParabola(float side) const {
    constexpr float kWidestBow = 80;
    const float time = _flight.time;
    const float third = glm::distance(_flight.startPos, _goal) / 3;
    const float bow = third > kWidestBow ? kWidestBow / 3 : third;

    _icon.SetScale(kArcStartScale);
    Sequence(&_icon)
        .AppendInterval(Turn())
        .Append(Tweens::Scale(_icon, kPeakScale, 0.7f * time))
        .Append(Tweens::Scale(_icon, kArcLandingScale, 0.3f * time));
    Later(Turn() + 0.85f * time, Dock(Berth::Behind));
    Sequence(&_icon)
        .AppendInterval(Turn())
        .Append(Tweens::MoveX(_icon, _goal.x + side * bow, time / 2).SetEase(Ease::OutCubic))
        .Append(Tweens::MoveX(_icon, _goal.x, time / 2).SetEase(Ease::InCubic));
    Tweens::MoveY(_icon, _goal.y, time).SetEase(Ease::Linear).SetDelay(Turn()).OnComplete(_land);
}

void IconPath::FlyInTurns() const {
    const float start = Jitter() + _flight.delay;
    const Sequence route = CommonTurn(start);
    Later(start + kDockAfter, Dock(Berth::AtTarget));
    Finish(route, Fly(_flight.time));
}

// A pace of 2 stretches the burst to 1 second and the last leg to 2.2; the jitter and the delay
// before the burst keep their length.
void IconPath::AnimateCircle() const {
    constexpr float kFlySeconds = 1.1f;
    const float start = Jitter() + _flight.delay;
    const Sequence route = CommonCircle(kRoundSpread, start, Pace());
    if (_flight.flyOutOfDialog) {
        route.AppendInterval(Hesitation()).Append(MoveOutOfDialog());
        // As part of the route, this runs when the icon has reached its way point, and the wait
        // before docking counts from there, not from the launch.
        route.AppendCallback(LiftThenDock(start + kDockAfter, Berth::AtTarget));
    } else {
        Later((start + kDockAfter) * Pace(), Dock(Berth::AtTarget));
    }
    Finish(route, Fly(kFlySeconds * Pace()));
}

void IconPath::AnimateSquare() const {
    const float time = _flight.time;
    const Sequence route = CommonCircle(kFlatSpread, _flight.delay, 1);
    if (_flight.flyOutOfDialog) {
        // On this branch the delay is waited out three times: before the burst, here, and in
        // `Finish`.
        route.AppendInterval(_flight.delay).Append(MoveOutOfDialog());
        route.AppendCallback(LiftThenDock(0.75f * time + time / _count - Hesitation(), Berth::Behind));
    } else {
        Later(0.85f * time + time / _count + _flight.delay, Dock(Berth::Behind));
    }
    Finish(route, Fly(kFixedFlySeconds));
}

void IconPath::FlyToPoint() const {
    constexpr float kDip = -5;
    SwellInTurn();
    Tweens::Jump(_icon, _goal, kDip, 1, _flight.time).SetDelay(Turn()).OnComplete(_land);
}

// The swell and the scatter start together but are separate sequences, and just the scatter is
// returned. At factor 1 the scatter takes 0.5 seconds and the swell 1.6, so the icon is still
// shrinking while the caller's next leg runs.
Sequence IconPath::CommonCircle(Vec2 size, float startAfter, float factor) const {
    Swell(startAfter, factor);
    return Scatter(size, startAfter, kBurstSeconds * factor);
}

// The scatter takes longer for each later icon, which is what sends them off in turn: icon 0 needs
// no time, icon 1 takes 0.15 seconds and icon 4 takes 0.6.
Sequence IconPath::CommonTurn(float startAfter) const {
    constexpr float kSecondsPerTurn = 0.15f;
    Swell(startAfter, 1);
    return Scatter(kRoundSpread, startAfter, kSecondsPerTurn * _index);
}

Sequence IconPath::Scatter(Vec2 size, float startAfter, float seconds) const {
    const Vec2 spot = _flight.startPos + Random::InsideUnitCircle() * size;
    return Sequence(&_icon)
        .AppendInterval(startAfter)
        .Append(Tweens::Move(_icon, spot, seconds).SetEase(Ease::OutExpo));
}

void IconPath::Swell(float startAfter, float factor) const {
    Sequence(&_icon)
        .AppendInterval(startAfter)
        .Append(Tweens::Scale(_icon, kPeakScale, kBurstSeconds * factor))
        .Append(Tweens::Scale(_icon, kLandingScale, kShrinkSeconds * factor));
}

void IconPath::SwellInTurn() const {
    constexpr float kLargestScale = 2;
    constexpr float kDockBeforeEnd = 0.2f;
    _icon.SetScale(kArcStartScale);
    Sequence(&_icon)
        .AppendInterval(Turn())
        .Append(Tweens::Scale(_icon, Random::Range(kPeakScale, kLargestScale), 0.75f * _flight.time))
        .AppendInterval(Turn())
        .Append(Tweens::Scale(_icon, kArcLandingScale, 0.25f * _flight.time));
    // Counted from the set-up and not from the icon's turn: 0.3 seconds for a time of 0.5.
    Later(_flight.time - kDockBeforeEnd, Dock(Berth::Behind));
}

// Goes only as far as a point beside the dialog, so `Fly` has to follow. The signs of start and
// goal together choose the side: from x = -1 to x = 3 the sum is 2, so it goes right.
Tween IconPath::MoveOutOfDialog() const {
    constexpr float kBesideDialog = 4.1f;
    constexpr float kSpread = 0.7f;
    const Vec2 start = _flight.startPos;
    const Vec2 wayPoint{start.x + _goal.x > 0 ? kBesideDialog : -kBesideDialog, Lerp(start.y, _goal.y, 0.5f)};
    // The time grows with the distance, so the speed stays about the same: 4.1 units take 0.6 to
    // 0.9 seconds, and 8.2 take twice that.
    const float seconds = Random::Range(0.6f, 0.9f) * glm::distance(start, wayPoint) / kBesideDialog;
    return Tweens::Move(_icon, wayPoint + Random::InsideUnitCircle() * kSpread, seconds).SetEase(Ease::InOutSine);
}

// Ends at the goal itself, so it takes the place of `Fly` as the last leg. The goal alone chooses
// the side, and the flight's `time` plays no part.
Tween IconPath::MoveOutOfDialog2() const {
    constexpr float kOffScreen = 6.8f;
    constexpr float kSeconds = 1.5f;
    const Vec2 wayPoint{_goal.x < 0 ? -kOffScreen : kOffScreen, Lerp(_flight.startPos.y, _goal.y, 0.5f)};
    return Tweens::Path(_icon, {wayPoint, _goal}, kSeconds, PathShape::CatmullRom);
}

Tween IconPath::Fly(float seconds) const {
    return Tweens::Move(_icon, _goal, seconds).SetEase(Ease::InSine);
}

void IconPath::Finish(const Sequence& route, const Tween& lastLeg) const {
    route.AppendInterval(_flight.delay).Append(lastLeg).OnComplete([&icon = _icon, land = _land] {
        // Hidden before the landing is reported, so a dock that falls due later finds the icon
        // inactive and leaves it where it is.
        icon.SetActive(false);
        land();
    });
}

Action IconPath::Lift() const {
    return [&icon = _icon, mainCanvas = Ref<Node>(_mainCanvas)] {
        if (mainCanvas) Reparent(icon, *mainCanvas);
    };
}

Action IconPath::Dock(Berth berth) const {
    // The target may be destroyed while the step waits, so it is held by a `Ref` and checked when
    // the step runs. The icon needs none, because its steps end with it.
    return [&icon = _icon, target = Ref<Node>(_target), berth] {
        Node* parent = target && icon.ActiveSelf() ? target->Parent() : nullptr;
        // A row or a column would make room for the icon.
        if (!parent || parent->Get<Layout>()) return;
        Reparent(icon, *parent);
        // This must follow the move, since the index counts places under the new parent. With the
        // target at 3, `Behind` asks for 2 and `AtTarget` for 3.
        icon.SetSiblingIndex(target->SiblingIndex() - static_cast<int>(berth));
    };
}

Action IconPath::LiftThenDock(float seconds, Berth berth) const {
    return [icon = &_icon, lift = Lift(), dock = Dock(berth), seconds] {
        lift();
        Context::DelayedCallback->Invoke(icon, seconds, dock);
    };
}

// Passing the icon ties the step to its life, which is why the steps can hold a plain reference to
// it.
void IconPath::Later(float seconds, Action step) const {
    Context::DelayedCallback->Invoke(&_icon, seconds, std::move(step));
}

}  // namespace ferrowind
