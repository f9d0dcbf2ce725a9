#pragma once

#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/NamedEnum.h"

namespace ferrowind {

struct FieldValue;

NAMED_ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InQuart,
           OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo, InCirc, OutCirc, InOutCirc,
           InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack, InBounce, OutBounce, InOutBounce, Flash)

/// Maps 0 to 0 and 1 to 1; in between some eases overshoot. `Flash` blinks: it gets to the end by half time, falls
/// halfway back and comes to the end again.
float Evaluate(Ease ease, float t);

/// A smooth line through points of (time, value), flat at its turning points. With no points it is the identity.
/// One that ends at its first value loops without a kink. As a field: `0 0, 0.7 1.2, 1 1`.
struct Curve {
    std::vector<Vec2> points;

    float Evaluate(float time) const;
    /// Straight from point to point instead.
    float EvaluateLinear(float time) const;
};

void ReadField(Curve& member, const FieldValue& value);

}  // namespace ferrowind
