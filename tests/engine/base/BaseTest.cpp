/*
 * Pins down the edge cases of the base types: enum names, numbers at their limits, the simulated
 * clock, random ranges, references to dead objects and events that change while they are
 * delivered. The tests are independent of each other in what they check, but Clock::Simulate and
 * Random::Force set state through static calls, so each test that relies on it sets its own first.
 */
#include <gtest/gtest.h>

#include "engine/base/Clock.h"
#include "engine/base/Event.h"
#include "engine/base/NamedEnum.h"
#include "engine/base/Random.h"

namespace ferrowind {
namespace {

// The values run -1, 0, 5, 5, 6: a gap, a negative and a duplicate, so that names cannot be found
// by position.
NAMED_ENUM(Fruit, NONE = -1, APPLE, PEAR = 5, ALSO_PEAR = 5, PLUM)

struct Thing : Object {};

TEST(NamedEnum, OneDeclarationGivesNamesAndValues) {
    EXPECT_EQ(EnumName(Fruit::APPLE), "APPLE");
    // Two names share the value 5, and the one declared first is given back.
    EXPECT_EQ(EnumName(Fruit::ALSO_PEAR), "PEAR");
    EXPECT_EQ(EnumName(Fruit{42}), "42");
    EXPECT_EQ(ParseEnum<Fruit>("PLUM"), Fruit::PLUM);
    EXPECT_EQ(ParseEnum<Fruit>("FIG"), std::nullopt);
    EXPECT_EQ(EnumFrom<Fruit>(-1), Fruit::NONE);
    // Cut to 32 bits this would be 0 and pass for APPLE, so the range must be checked before the
    // conversion.
    EXPECT_EQ(EnumFrom<Fruit>(1LL << 32), std::nullopt);
}

TEST(Numbers, ConversionsStopAtTheLimits) {
    // 2^63 is one more than the largest 64-bit integer, so a plain cast would be undefined.
    EXPECT_EQ(Saturate<std::int64_t>(0x1p63), INT64_MAX);
    EXPECT_EQ(Saturate<std::int64_t>(-INFINITY), INT64_MIN);
    EXPECT_EQ(Saturate<int>(NAN), 0);
    EXPECT_EQ(Saturate<int>(-2.9f), -2);
    EXPECT_EQ(Saturate<int>(INT64_MAX), INT32_MAX);
    EXPECT_EQ(SaturatingAdd(INT64_MAX, 1), INT64_MAX);
    EXPECT_EQ(SaturatingSubtract(INT64_C(0), INT64_MIN), INT64_MAX);
    EXPECT_EQ(SaturatingMultiply(INT64_MIN, 2), INT64_MIN);
}

TEST(Clock, CountsFromTheYearOneAndNeverRepeatsATick) {
    const DateTime millennium{2000, 1, 1, 12, 30, 5};
    EXPECT_EQ(millennium.ToTicks(), 630'823'266'050'000'000);
    EXPECT_EQ(DateTime::FromTicks(millennium.ToTicks()), millennium);

    Clock::Simulate(millennium.ToTicks());
    const Ticks first = Clock::UtcNow();
    EXPECT_GT(Clock::UtcNow(), first);
    Clock::Advance(-60);
    EXPECT_EQ(Clock::SecondsSince(first), -60);
}

TEST(Clock, ASimulatedClockStopsAtTheEndsOfTheCalendarAndStillReads) {
    const Ticks start = DateTime{2030, 1, 15, 12, 0, 0}.ToTicks();
    // The last tick before the year 10000: the start of the last second plus all but one of its
    // ticks.
    const Ticks lastOf9999 = DateTime{9999, 12, 31, 23, 59, 59}.ToTicks() + kTicksPerSecond - 1;
    struct Case {
        Ticks simulated;
        double secondsLater;
        Ticks reading;
    };
    const Case cases[] = {
        {start, 1e18, lastOf9999},
        {start, INFINITY, lastOf9999},
        {start, -1e18, 0},
        {start, -INFINITY, 0},
        {INT64_MAX, 0, lastOf9999},
        {INT64_MIN, 0, 0},
        {0, -1, 0},
    };
    for (const auto& [simulated, secondsLater, reading] : cases) {
        Clock::Simulate(simulated);
        Clock::Advance(secondsLater);
        EXPECT_EQ(Clock::UtcNow(), reading) << simulated << " + " << secondsLater << " s";
        // Each reading is one tick after the one before even at the end of the calendar, where the
        // second reading goes one past lastOf9999.
        EXPECT_EQ(Clock::UtcNow(), reading + 1) << simulated << " + " << secondsLater << " s";
    }
}

TEST(Random, IntegerRangesLeaveOutTheirEndAndFloatRangesKeepIt) {
    // Each call to Range takes the next forced value, where 1 stands for the top of the range and
    // 0 for its bottom. The integers 1 to 4 therefore give 3 and, with the last value, 1.
    Random::Force({1, 1, 1, 0});
    EXPECT_EQ(Random::Range(1, 4), 3);
    EXPECT_EQ(Random::Range(1.0f, 4.0f), 4.0f);
    EXPECT_EQ(Random::Range(INT64_MIN, INT64_MAX), INT64_MAX - 1);
    EXPECT_EQ(Random::Range(1, 4), 1);
}

TEST(Ref, StaysDeadWhenAnotherObjectTakesItsTargetsPlace) {
    auto thing = std::make_unique<Thing>();
    const Ref<Thing> ref = *thing;
    EXPECT_TRUE(ref);
    thing.reset();
    // The new object may get the very address of the old one, so a Ref that compared addresses
    // alone would come alive again.
    thing = std::make_unique<Thing>();
    const Ref<Thing> other = *thing;
    EXPECT_FALSE(ref);
    EXPECT_THROW(*ref, std::logic_error);
    EXPECT_TRUE(other);
}

TEST(Event, DeliversToThoseWhoListenedWhenItBeganUnlessTheirOwnerHasEnded) {
    Event<> event;
    Thing removed;
    LifetimeSource ended;
    std::string heard;
    // During the first delivery this listener adds one, removes one and ends the owner of another.
    // The added "n" waits for the next delivery, the removed "r" is still heard this once, and "e"
    // falls silent at once, which gives "a", "r". The second delivery adds "a" and "n"; the "n" it
    // registers itself is not heard yet.
    event.Add(kUnowned, [&] {
        heard += "a";
        event.Add(kUnowned, [&] { heard += "n"; });
        event.Remove(&removed);
        ended.Cancel();
    });
    event.Add(&removed, [&] { heard += "r"; });
    event.Add(ended.Token(), [&] { heard += "e"; });
    event();
    EXPECT_EQ(heard, "ar");
    event();
    EXPECT_EQ(heard, "aran");
}

}  // namespace
}  // namespace ferrowind
