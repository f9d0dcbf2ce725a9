/*
 * Turns a fraction of time into eased progress, by a formula or by a curve through points.
 * `Evaluate` derives the "out" and "in-out" eases from the "in" formulas. Both ways of reading a
 * curve share one search for the leg that holds the time and differ only in how the value rises
 * along it. That search needs points in ascending order of time, which `ReadField` checks for
 * curves that come from fields.
 */
#include "engine/tween/Ease.h"

#include <algorithm>

#include "engine/content/Fields.h"

namespace ferrowind {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float InElastic(float t) {
    constexpr float kPeriod = 0.3f;
    return -std::exp2(10 * (t - 1)) * std::sin((t - 1 - kPeriod / 4) * 2 * kPi / kPeriod);
}

float InBack(float t) {
    constexpr float kOvershoot = 1.70158f;
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

// Four parabolas end to end, read backwards from t = 1, with peaks of 1, 1/4, 1/16 and 1/64. They
// meet at 0: at x = 1 the second gives 0.25 - 0.25.
float InBounce(float t) {
    const float x = (1 - t) * 2.75f;
    const auto arc = [x](float centre, float lowest) { return 1 - lowest - (x - centre) * (x - centre); };
    if (x < 1) return arc(0, 0);
    if (x < 2) return arc(1.5f, 0.75f);
    if (x < 2.5f) return arc(2.25f, 0.9375f);
    return arc(2.625f, 0.984375f);
}

/// The "in" form of each family, in the enumeration's order. The other two forms are its reflections.
constexpr float (*kFamilies[])(float) = {
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    InElastic,
    InBack,
    InBounce,
};

// The rise of both neighbouring legs over their time. An open end uses its only leg twice; a
// closed curve takes the leg from its other end, so both ends get the same slope.
float SlopeAt(const std::vector<Vec2>& points, std::size_t index) {
    const std::size_t last = points.size() - 1;
    const auto legTo = [&points](std::size_t end) { return points[end] - points[end - 1]; };
    const bool closed = points.front().y == points.back().y;
    const Vec2 before = legTo(index > 0 ? index : closed ? last : 1);
    const Vec2 after = legTo(index < last ? index + 1 : closed ? 1 : last);
    return before.y * after.y > 0 ? (before.y + after.y) / (before.x + after.x) : 0;
}

/// `rise` gives how far the value has come on the leg that ends at a point.
template <class Rise>
float Interpolate(const std::vector<Vec2>& points, float time, Rise rise) {
    if (points.empty()) return time;
    // The first point strictly later than `time`, so the leg has a positive duration to divide by.
    const auto next = std::ranges::upper_bound(points, time, {}, [](Vec2 point) { return point.x; });
    if (next == points.begin()) return points.front().y;
    if (next == points.end()) return points.back().y;
    const Vec2 from = *std::prev(next);
    const Vec2 span = *next - from;
    return from.y + rise(static_cast<std::size_t>(next - points.begin()), span, (time - from.x) / span.x);
}

}  // namespace

float Evaluate(Ease ease, float t) {
    // The ends are given exactly; the exponential formula alone would start at 2^-10.
    if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
    if (ease == Ease::Linear) return t;
    if (ease == Ease::Flash) return t < 0.5f ? 2 * t : t < 0.75f ? 2 - 2 * t : 2 * t - 1;
    // `OutQuad` gives 4, so family 1 and form 1. `Flash` must be handled before this, as its 30
    // lies past the ten families.
    const int index = EnumValue(ease) - EnumValue(Ease::InSine);
    const auto in = kFamilies[index / 3];
    switch (index % 3) {
        case 0: return in(t);
        case 1: return 1 - in(1 - t);
        default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

float Curve::Evaluate(float time) const {
    return Interpolate(points, time, [this](std::size_t end, Vec2 span, float t) {
        // A cubic Hermite piece. Slopes are per unit of time, hence the factor `span.x`.
        const float bend = SlopeAt(points, end - 1) * (1 - t) - SlopeAt(points, end) * t;
        return span.y * t * t * (3 - 2 * t) + span.x * t * (1 - t) * bend;
    });
}

float Curve::EvaluateLinear(float time) const {
    return Interpolate(points, time, [](std::size_t, Vec2 span, float t) { return span.y * t; });
}

void ReadField(Curve& member, const FieldValue& value) {
    ReadField(member.points, value);
    // Equal times count as out of order too.
    const auto outOfOrder = [](Vec2 a, Vec2 b) { return a.x >= b.x; };
    if (std::ranges::adjacent_find(member.points, outOfOrder) != member.points.end()) value.Reject("goes back in time");
}

}  // namespace ferrowind
