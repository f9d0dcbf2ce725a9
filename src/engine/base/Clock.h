#pragma once

#include <cstdint>

#include "engine/base/Numbers.h"

namespace ferrowind {

/// A moment or a span in units of 100 ns. Moments count from midnight of 1 January of the year 1.
using Ticks = std::int64_t;

inline constexpr Ticks kTicksPerSecond = 10'000'000;
inline constexpr Ticks kTicksPerMinute = 60 * kTicksPerSecond;
inline constexpr Ticks kTicksPerHour = 60 * kTicksPerMinute;
inline constexpr Ticks kTicksPerDay = 24 * kTicksPerHour;

/// Whole seconds from one moment to another, truncated toward zero. Safe for any two values.
constexpr std::int64_t SecondsBetween(Ticks from, Ticks to) {
    return SaturatingSubtract(to, from) / kTicksPerSecond;
}

/// A moment as the calendar spells it.
struct DateTime {
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;

    /// The last tick of the year 9999.
    static constexpr Ticks kMaxTicks = 3'155'378'975'999'999'999;

    /// Ticks outside the calendar are clamped to it.
    static DateTime FromTicks(Ticks ticks);
    Ticks ToTicks() const;

    bool operator==(const DateTime&) const = default;
};

/// The wall clock. Main thread only.
namespace Clock {

/// Two reads never give the same tick.
Ticks UtcNow();
Ticks LocalNow();
Ticks ToLocal(Ticks utc);

/// Whole seconds from a UTC moment until now; negative for a moment in the future.
inline std::int64_t SecondsSince(Ticks utc) {
    return SecondsBetween(utc, UtcNow());
}

/// Leaves the system's clock for one that stands at `utc` and moves only by `Advance`. It stays within the
/// calendar: a moment before the year 1 or after 9999 is taken as that end of it.
void Simulate(Ticks utc);

/// Moves a simulated clock, either way, as far as the calendar goes; the system's clock ignores it.
void Advance(double seconds);

}  // namespace Clock
}  // namespace ferrowind
