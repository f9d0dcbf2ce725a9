// Only tests run this: no scene places it (see README.md beside it). In the running game nothing sweeps the take
// buttons: a machine that collects itself takes its own product (`SecondaryMachineController::CollectsItself`,
// `MainMachineController::CollectsItself`, in machines/production/).

#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "machines/catalogue/MachineTypes.h"

namespace ferrowind {

class TrailRenderer;

/// One curve of a collector's path: its two control points, and its end.
struct TweenBezier {
    Ref<Node> previousOutPoint;
    Ref<Node> inPoint;
    /// If a take button lies at or below it, the curve ends there and not at `pointPosition`.
    Ref<Node> point;
    Vec2 pointPosition{};

    void Describe(Fields& fields);
};

NAMED_ENUM(TrailOrder, NONE = 0, BEHIND = 1, FRONT = 2)

/// Puts the trail before or behind the machine that it has touched, after a delay.
struct TrailOrderChanger {
    static constexpr int kMachinesOwnOrder = 10000;

    /// These two are only labels.
    MACHINE_SUB_TYPE machine{};
    MACHINE_SUB_TYPE targetMachineOrder{};
    TrailOrder order = TrailOrder::NONE;
    float delay = 0;
    int customOrder = kMachinesOwnOrder;

    void Describe(Fields& fields);
};

struct TrailOrderChangers {
    std::vector<TrailOrderChanger> changers;

    void Describe(Fields& fields) { fields.Repeated("changer", changers); }
};

/// Sends an object round a path of curves.
class AutomaticCollect : public Component {
public:
    void Describe(Fields& fields) override;

    /// Follows the first curves, for ever or with `debug` once. Does nothing without that many, or without a speed.
    void DoPath(int pointsCount);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    virtual Routine PrepareToCollect() = 0;

    int _pointsCount = 10;
    Vec2 startPointPosition{};
    Ref<Node> _collectingObject;
    Tween _path;

private:
    std::vector<Vec2> CalculatePoints(int pointsCount) const;
    /// Run when a machine is bought, and after a path that runs once. The points are read when a path starts, so
    /// there is nothing to refresh; it only lets a frame pass.
    Routine RefrashTrailPoints();
    Routine Travel(std::vector<Vec2> waypoints, float duration);

    bool debug = false;
    /// With `debug`, the path is copied into `_templateCollector` when this one is destroyed.
    bool autoSave = true;
    Ref<AutomaticCollect> _templateCollector;
    std::vector<TweenBezier> beziers;
    /// Curves a second.
    float speed = 0.5f;
    /// Replaces `startPointPosition`.
    Ref<Node> startPoint;
};

/// A trail that takes every take button that it passes over.
class AutomaticCollectTrail final : public AutomaticCollect {
public:
    void Describe(Fields& fields) override;

    void Pause() { SetPaused(true); }
    void Unpause() { SetPaused(false); }

private:
    void Update() override;
    Routine PrepareToCollect() override;
    Routine SetTrailOrder(int machineOrder);
    void SetPaused(bool paused);

    Ref<TrailRenderer> trailRenderer;
    /// One entry for each count of points, from 2.
    std::vector<TrailOrderChangers> trailOrderChangers;
};

/// Flies with its top trailing behind it.
class FlyingCollector final : public AutomaticCollect {
private:
    void Update() override;
    Routine PrepareToCollect() override;

    Vec2 tmpPosition{};
};

}  // namespace ferrowind
