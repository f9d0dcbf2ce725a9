/*
 * Pins down the edge cases of the small helpers for numbers, colours, collections and enum
 * attributes: rounding noise, overflow, reversed or empty ranges and missing entries. Random
 * results are made exact by forcing the next draws, which are used up in order.
 */
#include <gmock/gmock.h>

#include "core/utils/CollectionUtils.h"
#include "core/utils/ColorUtils.h"
#include "core/utils/MathA.h"
#include "core/utils/ReflectionUtils.h"

namespace ferrowind {
namespace {

using testing::ElementsAre;

constexpr auto kLargest = std::numeric_limits<std::int64_t>::max();

// Iron is 0, Gold 5 and Tin 6. The gap gives the attribute test a value, 3, that is no enumerator.
NAMED_ENUM(Ore, Iron, Gold = 5, Tin)

struct Weight {
    int grams;
    static const std::vector<std::pair<Ore, Weight>> kAttached;
};
// Covers one attribute, two for the same enumerator, and none, as Iron is left out.
const std::vector<std::pair<Ore, Weight>> Weight::kAttached = {{Ore::Gold, {19}}, {Ore::Tin, {7}}, {Ore::Tin, {8}}};

TEST(MathATest, FloorAndCeilForgiveTheLastDigit) {
    const struct {
        double value;
        std::int64_t floor;
        std::int64_t ceil;
    } cases[] = {
        {2.9999999999999996, 3, 3},
        {2.99999999999, 2, 3},
        {-2.5, -3, -2},
        {-3, -3, -3},
        {0, 0, 0},
        {1e-9, 0, 1},
        {-1e-9, -1, 0},
        {1.23456789012345678e18, 1'234'567'890'123'460'000, 1'234'567'890'123'460'000},
    };
    for (const auto& [value, floor, ceil] : cases) {
        EXPECT_EQ(MathA::Floor(value), floor) << value;
        EXPECT_EQ(MathA::Ceil(value), ceil) << value;
    }
    // The float neighbours of 3 and 2 are forgiven too. At double precision 2.9999998 would be
    // clearly less than 3, so floats need a coarser tolerance.
    EXPECT_EQ(MathA::Floor(2.9999998f), 3);
    EXPECT_EQ(MathA::Ceil(2.0000002f), 2);
    for (const double value : {1e19, -1e300, HUGE_VAL, std::nan("")}) {
        EXPECT_THROW(MathA::Floor(value), std::overflow_error) << value;
    }
}

TEST(MathATest, ExtremesGetHarmlessAnswers) {
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    EXPECT_EQ(MathA::Round(2.5), 2);
    EXPECT_EQ(MathA::Round(3.5f), 4);
    EXPECT_EQ(MathA::Round(1e300), kLargest);
    // With reversed bounds the lower one wins.
    EXPECT_EQ(MathA::Clamp(5, 10, 0), 10);
    EXPECT_EQ(MathA::Min(std::vector<double>{}), 0);
    EXPECT_EQ(MathA::Min(std::vector<std::int64_t>{4, -2, 3}), -2);
    EXPECT_EQ(MathA::Fibonacci(-1), 0);
    // The largest Fibonacci number that fits 64 signed bits; beyond it the result stays at the
    // maximum.
    EXPECT_EQ(MathA::Fibonacci(92), 7'540'113'804'746'346'429);
    EXPECT_EQ(MathA::Fibonacci(kLargest), kLargest);
    EXPECT_EQ(MathA::Factorial(-3), 1);
    EXPECT_EQ(MathA::Factorial(12), 479'001'600);
    // 13! is 6,227,020,800, too large for an int, so the maximum is returned.
    EXPECT_EQ(MathA::Factorial(13), std::numeric_limits<int>::max());
}

TEST(MathATest, AWideDrawStaysInItsRange) {
    // Forces the lowest and the highest draw. The upper bound is exclusive even for 1, and the
    // range is wider than 32 bits.
    Random::Force({0, 1});
    EXPECT_EQ(MathA::Random(-5, 5'000'000'000), -5);
    EXPECT_EQ(MathA::Random(-5, 5'000'000'000), 4'999'999'999);
}

TEST(MathATest, ACurveStopsAtItsEnds) {
    const auto at = [](float t) { return MathA::Bezier3(Vec2{0, 0}, Vec2{4, 8}, Vec2{8, 0}, t); };
    EXPECT_EQ(at(-1), Vec2(0, 0));
    // Halfway the weights are 1/4, 1/2 and 1/4: x is 2 + 2 and y is 4. Values of t outside 0 to 1
    // are clamped.
    EXPECT_EQ(at(0.5f), Vec2(4, 4));
    EXPECT_EQ(at(2), Vec2(8, 0));
}

TEST(ColorUtilsTest, AlphaIsTheLowestByte) {
    EXPECT_EQ(ColorUtils::CreateColor(0xff003380), (Color{1, 0, 0.2f, 128.0f / 255}));
}

TEST(CollectionUtilsTest, DrawsAndSlicesStayInsideTheCollection) {
    const std::vector list{1, 2, 3, 4};
    // One draw for each of the four calls below. A negative start is treated as 0, and the end
    // index 3 is exclusive, so the highest draw gives the element at index 2.
    Random::Force({0, 1, 1, 1});
    EXPECT_EQ(CollectionUtils::Random(list, -3), 1);
    EXPECT_EQ(CollectionUtils::Random(list), 4);
    EXPECT_EQ(CollectionUtils::Random(list, 1, 3), 3);
    EXPECT_EQ(CollectionUtils::Random<Ore>(), Ore::Tin);
    EXPECT_THROW(CollectionUtils::Random(std::vector<int>{}), std::out_of_range);

    EXPECT_THAT(CollectionUtils::TakeLast(list, 2), ElementsAre(3, 4));
    EXPECT_EQ(CollectionUtils::TakeLast(list, 9), list);
    EXPECT_THAT(CollectionUtils::TakeLast(list, -1), ElementsAre());
    // A missing key yields a value-initialised result, here 0.
    EXPECT_EQ(CollectionUtils::GetOrDefault(std::map<int, int>{{1, 2}}, 3), 0);
}

TEST(ReflectionUtilsTest, AnEnumeratorHasAtMostOneAttributeOfAType) {
    EXPECT_EQ(ReflectionUtils::GetAttribute<Weight>(Ore::Gold)->grams, 19);
    EXPECT_EQ(ReflectionUtils::GetAttribute<Weight>(Ore::Iron), nullptr);
    EXPECT_THROW(ReflectionUtils::GetAttribute<Weight>(Ore::Tin), std::logic_error);
    EXPECT_THROW(ReflectionUtils::GetAttribute<Weight>(Ore{3}), std::invalid_argument);
}

}  // namespace
}  // namespace ferrowind
