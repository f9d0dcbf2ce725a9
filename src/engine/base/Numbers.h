#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <utility>

namespace ferrowind {

/// The one way from a floating value to an integer: truncates toward zero, stops at the type's limits, NaN gives 0.
template <std::integral Integer, std::floating_point Floating>
constexpr Integer Saturate(Floating value) {
    using Limits = std::numeric_limits<Integer>;
    if (std::isnan(value)) return 0;
    if (value >= static_cast<Floating>(Limits::max())) return Limits::max();
    if (value <= static_cast<Floating>(Limits::min())) return Limits::min();
    return static_cast<Integer>(value);
}

/// Narrows an integer, stopping at the type's limits.
template <std::integral Integer, std::integral Source>
constexpr Integer Saturate(Source value) {
    using Limits = std::numeric_limits<Integer>;
    if (std::cmp_greater(value, Limits::max())) return Limits::max();
    if (std::cmp_less(value, Limits::min())) return Limits::min();
    return static_cast<Integer>(value);
}

template <std::signed_integral Integer>
constexpr Integer SaturatingAdd(Integer a, std::type_identity_t<Integer> b) {
    Integer sum{};
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<Integer>::max() : std::numeric_limits<Integer>::min();
}

template <std::signed_integral Integer>
constexpr Integer SaturatingSubtract(Integer a, std::type_identity_t<Integer> b) {
    Integer difference{};
    if (!__builtin_sub_overflow(a, b, &difference)) return difference;
    return b < 0 ? std::numeric_limits<Integer>::max() : std::numeric_limits<Integer>::min();
}

template <std::signed_integral Integer>
constexpr Integer SaturatingMultiply(Integer a, std::type_identity_t<Integer> b) {
    Integer product{};
    if (!__builtin_mul_overflow(a, b, &product)) return product;
    return (a < 0) == (b < 0) ? std::numeric_limits<Integer>::max() : std::numeric_limits<Integer>::min();
}

/// The nearest whole number; a half goes to its even neighbour.
template <std::floating_point Floating>
Floating RoundHalfEven(Floating value) {
    return std::nearbyint(value);
}

/// NaN gives 0.
constexpr float Clamp01(float value) {
    return value >= 1 ? 1 : value > 0 ? value : 0;
}

/// Unclamped. Serves numbers, vectors and colours.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

}  // namespace ferrowind
