/*
 * Provides rounding, random draws and integer sequences with their limits handled. Floor and Ceil
 * share WholeOfDecimal, which works on the decimal text of a number and throws when the result
 * does not fit. Round, Fibonacci and Factorial saturate instead.
 */
#include "core/utils/MathA.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/base/Random.h"
#include "engine/base/Strings.h"

namespace ferrowind::MathA {
namespace {

constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;

enum class Toward { Floor, Ceiling };

/// Works on the decimal digits themselves: beyond 2^53 a double could not hold the rounded number.
std::int64_t WholeOfDecimal(double value, int digits, Toward direction) {
    const auto overflow = [value] { return std::overflow_error(fmt::format("{} does not fit 64 bits", value)); };
    if (!std::isfinite(value)) throw overflow();

    // At 7 digits 2.9999998f is written as 3.000000e+00. Without the point that is 3000000, so the
    // exponent drops by 6 to make up for it.
    std::string text = fmt::format("{:.{}e}", value, digits - 1);
    std::erase_if(text, [](char c) { return c == '.' || c == '+'; });
    const auto halves = Split(text, "e");
    std::int64_t whole = *ParseNumber<std::int64_t>(halves[0]);
    int exponent = *ParseNumber<int>(halves[1]) - (digits - 1);

    for (; exponent > 0; --exponent) {
        if (__builtin_mul_overflow(whole, 10, &whole)) throw overflow();
    }
    bool hasFraction = false;
    for (; exponent < 0; ++exponent, whole /= 10) hasFraction |= whole % 10 != 0;

    if (!hasFraction) return whole;
    // The division cut toward zero, so -2.5 stands at -2 here: Floor goes on to -3 and Ceil keeps
    // -2. The sign is taken from `value`, because -0.5 has become 0.
    if (direction == Toward::Floor) return value < 0 ? whole - 1 : whole;
    return value > 0 ? whole + 1 : whole;
}

}  // namespace

std::int64_t Min(std::span<const std::int64_t> values) {
    return values.empty() ? 0 : std::ranges::min(values);
}

double Min(std::span<const double> values) {
    return values.empty() ? 0 : std::ranges::min(values);
}

std::int64_t Round(double value) {
    return Saturate<std::int64_t>(RoundHalfEven(value));
}

std::int64_t Floor(float value) {
    return WholeOfDecimal(value, kFloatDigits, Toward::Floor);
}

std::int64_t Floor(double value) {
    return WholeOfDecimal(value, kDoubleDigits, Toward::Floor);
}

std::int64_t Ceil(float value) {
    return WholeOfDecimal(value, kFloatDigits, Toward::Ceiling);
}

std::int64_t Ceil(double value) {
    return WholeOfDecimal(value, kDoubleDigits, Toward::Ceiling);
}

std::int64_t Random(std::int64_t min, std::int64_t max) {
    return ferrowind::Random::Range(min, max);
}

bool Random() {
    return ferrowind::Random::Range(0, 2) == 1;
}

std::int64_t Fibonacci(std::int64_t n) {
    std::int64_t current = 0;
    std::int64_t next = 1;
    for (; n > 0 && current < std::numeric_limits<std::int64_t>::max(); --n) {
        // The sum uses the old `current`. For n = 3 the pair goes from 0, 1 to 1, 1, then 1, 2,
        // then 2, 3, giving 2.
        current = std::exchange(next, SaturatingAdd(current, next));
    }
    return current;
}

int Factorial(int n) {
    int product = 1;
    // Zero and negative numbers skip the loop and give 1.
    for (; n > 1 && product < std::numeric_limits<int>::max(); --n) product = SaturatingMultiply(product, n);
    return product;
}

}  // namespace ferrowind::MathA
