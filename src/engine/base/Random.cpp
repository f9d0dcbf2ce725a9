/*
 * Turns one stream of fractions into every kind of draw. Fraction takes the oldest forced value if
 * there is one, else the generator's next number, and the public functions scale it to their
 * range. Generator and queue are shared, so the order of calls decides who gets which number.
 */
#include "engine/base/Random.h"

#include <algorithm>
#include <deque>
#include <random>

#include "engine/base/Numbers.h"

namespace ferrowind::Random {
namespace {

std::mt19937_64 generator{std::random_device{}()};
std::deque<double> forced;

double Fraction() {
    // Keeps the top 53 bits, as many as a double holds exactly, so an unforced fraction stays
    // below 1.
    if (forced.empty()) return static_cast<double>(generator() >> 11) * 0x1p-53;
    const double fraction = forced.front();
    forced.pop_front();
    return fraction;
}

}  // namespace

void Seed(std::uint64_t seed) {
    generator.seed(seed);
    forced.clear();
}

void Force(std::initializer_list<double> fractions) {
    forced.insert(forced.end(), fractions);
}

float Value() {
    return static_cast<float>(Fraction());
}

int Range(int min, int max) {
    return static_cast<int>(Range(std::int64_t{min}, std::int64_t{max}));
}

std::int64_t Range(std::int64_t min, std::int64_t max) {
    if (max <= min) return min;
    const auto count = static_cast<std::uint64_t>(max) - static_cast<std::uint64_t>(min);
    // A forced fraction of 1 would land on `max`: for 0 to 10 it gives 10, cut to 9.
    const auto offset = std::min(Saturate<std::uint64_t>(Fraction() * static_cast<double>(count)), count - 1);
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(min) + offset);
}

float Range(float min, float max) {
    return std::lerp(min, max, Value());
}

Vec2 InsideUnitCircle() {
    // Without the root, points would crowd the centre: 0.25 gives radius 0.5, which encloses a
    // quarter of the area.
    const float radius = std::sqrt(Value());
    return Direction(Range(0.0f, 360.0f)) * radius;
}

}  // namespace ferrowind::Random
