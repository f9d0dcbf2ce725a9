// Only tests run this: no scene places it (see README.md beside it). In the running game nothing sweeps the take
// buttons: a machine that collects itself takes its own product (`SecondaryMachineController::CollectsItself`,
// `MainMachineController::CollectsItself`, in machines/production/).

#include "machines/legacy/AutomaticCollect.h"

#include <algorithm>
#include <span>

#include "core/bus/Messenger.h"
#include "engine/base/Log.h"
#include "engine/effects/TrailRenderer.h"
#include "engine/input/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "machines/production/TakeProductButton.h"

namespace ferrowind {
namespace {

// Moves a collecting object along a chain of cubic Bezier curves, and in the trail variant calls
// `Take` on the take buttons under it. `DoPath` checks its input and starts `Travel`, which waits
// for the subclass's `PrepareToCollect`, drops the previous tween and starts a new one. End points
// are settled in `OnCreate`, so a later move of a button is not followed, while control points are
// read at each `DoPath`. Disabling stops the routines and tweens, and enabling again does not
// resume the path: `DoPath` has to be called anew.
const ComponentTypes<AutomaticCollectTrail, FlyingCollector> kTypes;

constexpr std::size_t kPointsPerCurve = 3;

/// A product's place lies two levels below its machine. A skeleton is sorted by a group too.
int OrderOfMachineAt(const Node& productPlace) {
    // Either parent may be missing. Without a machine or a sorting group the order is 0.
    const Node* machine = productPlace.Parent() ? productPlace.Parent()->Parent() : nullptr;
    const auto* group = machine ? machine->GetInChildren<SortingGroup>() : nullptr;
    return group ? group->Order() : 0;
}

}  // namespace

// The two control points are required because `CalculatePoints` dereferences them unchecked;
// `point` may be absent.
void TweenBezier::Describe(Fields& fields) {
    fields.Required("previousOutPoint", previousOutPoint);
    fields.Required("inPoint", inPoint);
    fields.Optional("point", point);
    fields.Optional("pointPosition", pointPosition);
}

void TrailOrderChanger::Describe(Fields& fields) {
    fields.Optional("machine", machine);
    fields.Optional("targetMachineOrder", targetMachineOrder);
    fields.Required("order", order);
    fields.Optional("delay", delay);
    fields.Optional("customOrder", customOrder);
}

void AutomaticCollect::Describe(Fields& fields) {
    fields.Optional("debug", debug);
    fields.Optional("autoSave", autoSave);
    fields.Optional("_templateCollector", _templateCollector);
    fields.Optional("_pointsCount", _pointsCount);
    fields.Repeated("bezier", beziers);
    fields.Optional("speed", speed);
    fields.Optional("startPoint", startPoint);
    fields.Optional("startPointPosition", startPointPosition);
    fields.Required("_collectingObject", _collectingObject);
}

void AutomaticCollect::OnCreate() {
    if (startPoint) startPointPosition = startPoint->Position();
    for (TweenBezier& curve : beziers) {
        // A curve without a button keeps the `pointPosition` it was described with.
        const auto* button = curve.point ? curve.point->GetInChildren<TakeProductButton>() : nullptr;
        if (button) curve.pointPosition = button->GetNode().Position();
    }
}

void AutomaticCollect::OnEnable() {
    Messenger::AddListener(MessengerKeys::BUY_MACHINE, WhileEnabled(), [this] { StartRoutine(RefrashTrailPoints()); });
    StartRoutine(RefrashTrailPoints());
}

Routine AutomaticCollect::RefrashTrailPoints() {
    co_await NextFrame();
}

void AutomaticCollect::OnDisable() {
    StopAllRoutines();
    Tweens::Kill(_collectingObject);
}

void AutomaticCollect::OnDestroy() {
    // Positions are written into the template's own nodes, so nothing is copied without a
    // template.
    if (!debug || !autoSave || !_templateCollector) return;
    Log::Info("SAVE");
    AutomaticCollect& saved = *_templateCollector;
    if (startPoint && saved.startPoint) saved.startPoint->SetPosition(startPoint->Position());
    // The two paths may differ in length; curves that have no partner on the other side are left
    // alone.
    for (std::size_t i = 0; i < std::min(beziers.size(), saved.beziers.size()); ++i) {
        saved.beziers[i].previousOutPoint->SetPosition(beziers[i].previousOutPoint->Position());
        saved.beziers[i].inPoint->SetPosition(beziers[i].inPoint->Position());
    }
}

void AutomaticCollect::DoPath(int pointsCount) {
    // This check guards `CalculatePoints`, which takes the first curves without testing the count,
    // and the division by `speed`. Four curves at a speed of 0.5 take 8 seconds.
    if (pointsCount < 1 || pointsCount > std::ssize(beziers) || speed <= 0) return;
    StartRoutine(Travel(CalculatePoints(pointsCount), static_cast<float>(pointsCount) / speed));
}

std::vector<Vec2> AutomaticCollect::CalculatePoints(int pointsCount) const {
    std::vector<Vec2> waypoints;
    for (const TweenBezier& curve : std::span(beziers).first(static_cast<std::size_t>(pointsCount))) {
        // The order within a group is end, first control point, second control point, and `Travel`
        // relies on three points a curve.
        waypoints.insert(waypoints.end(),
                         {curve.pointPosition, curve.previousOutPoint->Position(), curve.inPoint->Position()});
    }
    return waypoints;
}

// The points are taken by value because the routine is suspended before it uses them, when the
// caller's vector is already gone.
Routine AutomaticCollect::Travel(std::vector<Vec2> waypoints, float duration) {
    co_await PrepareToCollect();
    _path.Kill();
    // A single curve is not animated: the object is put straight at its end.
    if (waypoints.size() == kPointsPerCurve) {
        _collectingObject->SetPosition(waypoints.front());
        co_return;
    }
    _path = Tweens::Path(*_collectingObject, std::move(waypoints), duration, PathShape::CubicBezier)
                .SetEase(Ease::Linear)
                .SetLoops(debug ? 1 : kForever);
    if (debug) {
        // The tween may finish after this component is gone, so the callback holds a `Ref` and
        // tests it.
        _path.OnComplete([self = Ref(this)] {
            if (self) self->StartRoutine(self->RefrashTrailPoints());
        });
    }
}

void AutomaticCollectTrail::Describe(Fields& fields) {
    AutomaticCollect::Describe(fields);
    fields.Required("trailRenderer", trailRenderer);
    fields.Repeated("trailOrderChangers", trailOrderChangers);
}

Routine AutomaticCollectTrail::PrepareToCollect() {
    const Ref<Node> trail = trailRenderer->GetNode();
    // The trail stays inactive through its jump to the start and until the frame ends.
    trail->SetActive(false);
    trail->SetPosition(startPointPosition);
    co_await EndOfFrame();
    trail->SetActive(true);
    Tweens::Kill(trail);
}

void AutomaticCollectTrail::Update() {
    for (const BoxCollider* collider : BoxCollider::AllAt(trailRenderer->GetNode().Position())) {
        if (auto* button = collider->Get<TakeProductButton>()) button->Take();
        if (collider->Get<ProductPlace>()) StartRoutine(SetTrailOrder(OrderOfMachineAt(collider->GetNode())));
    }
}

Routine AutomaticCollectTrail::SetTrailOrder(int machineOrder) {
    // The entries begin at two points, so a `_pointsCount` of 10 picks index 8. A count without an
    // entry leaves the order as it is.
    const int entry = _pointsCount - 2;
    if (entry < 0 || entry >= std::ssize(trailOrderChangers)) co_return;
    for (const TrailOrderChanger& changer : trailOrderChangers[static_cast<std::size_t>(entry)].changers) {
        const bool isCustom = changer.customOrder != TrailOrderChanger::kMachinesOwnOrder;
        if (isCustom) Log::Info("custom order = {}", changer.customOrder);
        const int order = isCustom ? changer.customOrder : machineOrder;
        // Delays add up, as the changers run one after another: with delays of 0.5 and 1, the
        // second applies after 1.5 seconds. For a machine of order 5, FRONT gives 6, BEHIND gives
        // 4, and NONE changes nothing.
        co_await Seconds(changer.delay);
        if (changer.order == TrailOrder::FRONT) trailRenderer->SetOrder(order + 1);
        if (changer.order == TrailOrder::BEHIND) trailRenderer->SetOrder(order - 1);
    }
}

void AutomaticCollectTrail::SetPaused(bool paused) {
    _path.SetPaused(paused);
    trailRenderer->SetEmitting(!paused);
}

// Unlike the trail, the object is not moved to `startPointPosition`; it sets off from where it
// stands.
Routine FlyingCollector::PrepareToCollect() {
    co_await NextFrame();
}

void FlyingCollector::Update() {
    const Vec2 position = _collectingObject->Position();
    // Old position minus new, so the vector points backwards along the flight. A move to the right
    // gives an angle of 90 degrees. Without movement the last rotation stays, since a zero vector
    // has no direction.
    const Vec2 up = std::exchange(tmpPosition, position) - position;
    if (up != Vec2{}) _collectingObject->SetRotation(std::atan2(-up.x, up.y) / kRadiansPerDegree);
}

}  // namespace ferrowind
