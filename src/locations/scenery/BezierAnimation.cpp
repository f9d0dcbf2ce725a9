/*
 * Moves a node round a closed chain of cubic curves and can turn it to face its motion. StartLap
 * gathers the way points into one path and starts the tween; Update works out the facing
 * separately, from the distance moved since the last update.
 */
#include "locations/scenery/BezierAnimation.h"

#include "engine/tween/Tweens.h"

namespace ferrowind {
namespace {

const ComponentTypes<BezierAnimation> kTypes;

}  // namespace

void BezierWayPoint::Describe(Fields& fields) {
    fields.Required("previousOutPoint", previousOutPoint);
    fields.Required("inPoint", inPoint);
    fields.Required("point", point);
}

void BezierAnimation::Describe(Fields& fields) {
    fields.Optional("debug", debug);
    fields.Required("duration", duration);
    fields.Optional("easy", easy);
    fields.Optional("isCustomEasy", isCustomEasy);
    fields.Optional("customEasy", customEasy);
    fields.Optional("rotate", rotate);
    fields.Required("wayPoints", wayPoints);
}

void BezierAnimation::StartLap() {
    if (wayPoints.empty()) return;
    // The first curve starts wherever the node is, so standing it on the last way point is what
    // closes the loop.
    GetNode().SetPosition(wayPoints.back().point->Position());
    std::vector<Vec2> path;
    for (const BezierWayPoint& way : wayPoints) {
        // Each curve is given as its end point, then the control it leaves by, then the one it
        // arrives by.
        path.insert(path.end(), {way.point->Position(), way.previousOutPoint->Position(), way.inPoint->Position()});
    }
    tmpPosition = path.front();

    const Tween lap = Tweens::Path(GetNode(), std::move(path), duration, PathShape::CubicBezier).SetEase(easy);
    if (isCustomEasy) lap.SetEase(customEasy);
    lap.SetLoops(debug ? 1 : kForever).SetOwner(this).OnComplete([this] { StartLap(); });
}

void BezierAnimation::Update() {
    if (!rotate) return;
    Node& node = GetNode();
    const Vec2 step = node.Position() - std::exchange(tmpPosition, node.Position());
    // Without movement there is no direction, and atan2 of two zeros would snap the heading to 0.
    if (step == Vec2{}) return;
    // Zero is up, and angles grow counterclockwise: a step of (1, 0), to the right, gives -90. The
    // parent's rotation is then taken off because the node's own is relative to it.
    const float heading = std::atan2(-step.x, step.y) / kRadiansPerDegree;
    node.SetRotation(heading - (node.Parent() ? node.Parent()->WorldRotation() : 0));
}

}  // namespace ferrowind
