#pragma once

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "ui/flights/Flight.h"

namespace ferrowind {

/// Sets up the motion of one icon of a flight. The tweens and delayed steps that it leaves behind end with the icon.
class IconPath {
public:
    /// `land` runs when the icon has reached the target.
    IconPath(const Flight& flight, Node& icon, Node& target, Node& mainCanvas, int index, int count, Action land);

    void Start() const;

private:
    /// How many places before the target a docked icon draws.
    enum class Berth { AtTarget = 0, Behind = 1 };

    void AnimateCircle2() const;
    void AnimateSmallCircle() const;
    void AnimateSquare2() const;
    void CircleWithEndRotation() const;
    void Parabola() const;
    void CircleParabola(float side) const;
    void FlyInTurns() const;
    void AnimateCircle() const;
    void AnimateSquare() const;
    void FlyToPoint() const;

    /// These three give the icon's route so far, for the path to continue.
    Sequence CommonCircle(Vec2 size, float startAfter, float factor) const;
    Sequence CommonTurn(float startAfter) const;
    Sequence Scatter(Vec2 size, float startAfter, float seconds) const;

    void Swell(float startAfter, float factor) const;
    void SwellInTurn() const;
    Tween MoveOutOfDialog() const;
    Tween MoveOutOfDialog2() const;
    Tween Fly(float seconds) const;

    /// Ends the route with `lastLeg`, after the flight's delay, and hides the icon there.
    void Finish(const Sequence& route, const Tween& lastLeg) const;

    /// Moves the icon over the dialogs.
    Action Lift() const;
    /// Slips the icon in under the target.
    Action Dock(Berth berth) const;
    /// Lifts the icon, and docks it that much later.
    Action LiftThenDock(float seconds, Berth berth) const;
    /// On the wall clock.
    void Later(float seconds, Action step) const;

    /// When this icon sets out, on the paths that send them one by one.
    float Turn() const { return _flight.time * _index / _count + _flight.delay; }
    float Pace() const { return _flight.FastAnimation != 0 ? _flight.FastAnimation : 1; }

    const Flight& _flight;
    Node& _icon;
    Node& _target;
    Node& _mainCanvas;
    Vec2 _goal;
    float _index;
    float _count;
    Action _land;
};

}  // namespace ferrowind
