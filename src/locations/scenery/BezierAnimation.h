#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"

namespace ferrowind {

/// One stretch of a path: it leaves the last point toward `previousOutPoint` and comes to `point` from `inPoint`.
struct BezierWayPoint {
    Ref<Node> previousOutPoint;
    Ref<Node> inPoint;
    Ref<Node> point;

    void Describe(Fields& fields);
};

/// Carries its node round a closed path from the first time it is enabled. Disabling it stops only the facing.
class BezierAnimation final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Start() override { StartLap(); }
    void Update() override;
    void StartLap();

    /// Reads the way points anew for every lap.
    bool debug = false;
    float duration = 0;
    Ease easy = Ease::Linear;
    bool isCustomEasy = false;
    Curve customEasy;
    /// Points the node's top the way it goes.
    bool rotate = false;
    std::vector<BezierWayPoint> wayPoints;
    Vec2 tmpPosition{};
};

}  // namespace ferrowind
