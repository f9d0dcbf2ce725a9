#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <type_traits>

#include "engine/base/Numbers.h"

namespace ferrowind::MathA {

/// The lower bound is tested first, so it wins when the bounds are crossed. NaN comes back unchanged.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
    return value < min ? min : value > max ? max : value;
}

template <std::integral T>
constexpr T Max(T a, std::type_identity_t<T> b) {
    return std::max(a, b);
}

template <std::integral T>
constexpr T Min(T a, std::type_identity_t<T> b) {
    return std::min(a, b);
}

/// 0 when there are no values.
std::int64_t Min(std::span<const std::int64_t> values);
double Min(std::span<const double> values);

/// A half goes to its even neighbour.
std::int64_t Round(double value);

/// These first round to the digits that the type can be trusted with, 7 or 15, so that 2.9999998f counts as 3.
/// They throw `std::overflow_error` for NaN and for a result beyond 64 bits.
std::int64_t Floor(float value);
std::int64_t Floor(double value);
std::int64_t Ceil(float value);
std::int64_t Ceil(double value);

/// `min` is included and `max` is not. An empty range gives `min`.
std::int64_t Random(std::int64_t min, std::int64_t max);
bool Random();

/// Exact up to 92; the largest 64-bit integer beyond.
std::int64_t Fibonacci(std::int64_t n);

/// Exact up to 12; the largest 32-bit integer beyond.
int Factorial(int n);

/// The point of the quadratic curve from `a` to `c` that is pulled toward `b`, at `t` clamped to 0 to 1.
template <class Point>
Point Bezier2(Point a, Point b, Point c, float t) {
    t = Clamp01(t);
    return Lerp(Lerp(a, b, t), Lerp(b, c, t), t);
}

/// The same curve: the digit counts dimensions, and the game's space has no depth.
template <class Point>
Point Bezier3(Point a, Point b, Point c, float t) {
    return Bezier2(a, b, c, t);
}

}  // namespace ferrowind::MathA
