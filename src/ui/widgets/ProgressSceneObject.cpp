/*
 * Drives a value from 0 to 1 over time and turns it into a node's position or scale. `Run` arms
 * the timer, `Update` advances it, and each step passes through `SetProgress`, which clamps and
 * eases the value before the subclass applies it to its course. `Move` and `Scale` fill in that
 * course and then call `Run`.
 */
#include "ui/widgets/ProgressSceneObject.h"

#include "core/utils/MathA.h"
#include "engine/base/Time.h"

namespace ferrowind {

const ComponentTypes<GameMovingObject, GameScalingObject> kTypes;

void ProgressSceneObject::Run(CompleteHandler completeHandler) {
    Reset();
    OnComplete.Clear();
    if (completeHandler) OnComplete.Add(this, std::move(completeHandler));
    _active = Duration > 0;
    SetProgress(_active ? 0 : 1);
}

void ProgressSceneObject::SetProgress(float progress) {
    _progress = Clamp01(progress);
    OnProgressChange(Interpolator ? Interpolator->Apply(_progress) : _progress);
}

void ProgressSceneObject::Update() {
    if (!_active) return;
    // A `Duration` of 0.6 and a frame of 0.15 seconds add 0.25. `Run` arms the timer only for a
    // positive duration, since this divides by it.
    SetProgress(_progress + Time::Delta() / Duration);
    if (_progress < 1) return;
    // Lowered before the event: a handler may call `Run` again, and its new run must stay active.
    _active = false;
    OnComplete(GetNode());
}

Vec2 Course::At(float progress) const {
    return middle ? MathA::Bezier2(start, *middle, dest, progress) : Lerp(start, dest, Clamp01(progress));
}

void GameMovingObject::Move(Vec2 start, Vec2 dest, CompleteHandler handler) {
    Follow({start, std::nullopt, dest}, nullptr, std::move(handler));
}

void GameMovingObject::Move(Vec2 start, Vec2 middle, Vec2 dest, CompleteHandler handler) {
    Follow({start, middle, dest}, nullptr, std::move(handler));
}

void GameMovingObject::Move(Vec2 start, Vec2 middle, Node& dest, CompleteHandler handler) {
    Follow({start, middle, dest.Position()}, &dest, std::move(handler));
}

void GameMovingObject::Follow(const Course& course, Node* destTransform, CompleteHandler handler) {
    // Stored before `Run`, which at once applies progress 0 or 1 to this course.
    _course = course;
    _destTransform = destTransform;
    Run(std::move(handler));
}

void GameMovingObject::OnProgressChange(float progress) {
    if (_destTransform) _course.dest = _destTransform->Position();
    GetNode().SetPosition(_course.At(progress));
}

void GameScalingObject::Scale(Vec2 start, Vec2 dest, CompleteHandler handler) {
    _course = {start, std::nullopt, dest};
    Run(std::move(handler));
}

void GameScalingObject::Scale(Vec2 start, Vec2 middle, Vec2 dest, CompleteHandler handler) {
    _course = {start, middle, dest};
    Run(std::move(handler));
}

}  // namespace ferrowind
