#include "engine/base/Clock.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <limits>
#include <optional>

namespace ferrowind {
namespace {

using TickSpan = std::chrono::duration<Ticks, std::ratio<1, kTicksPerSecond>>;

constexpr Ticks kUnixEpoch = 719'162 * kTicksPerDay;

/// Below any reading, so that the first read of a clock gives the moment it stands at, even the first of the year 1.
constexpr Ticks kNothingRead = std::numeric_limits<Ticks>::min();

std::optional<Ticks> simulated;
Ticks lastReading = kNothingRead;
Ticks lastAnswer = kNothingRead;

/// The game adds spans to the time of now, and takes it apart as a date. At the calendar's end there is room left
/// for any span of thousands of years, where at the end of the ticks the first addition would overflow.
Ticks WithinTheCalendar(Ticks utc) {
    return std::clamp<Ticks>(utc, 0, DateTime::kMaxTicks);
}

Ticks Read() {
    if (simulated) return *simulated;
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return kUnixEpoch + std::chrono::duration_cast<TickSpan>(sinceEpoch).count();
}

}  // namespace

DateTime DateTime::FromTicks(Ticks ticks) {
    using namespace std::chrono;
    const sys_time<TickSpan> moment{TickSpan{std::clamp<Ticks>(ticks, 0, kMaxTicks) - kUnixEpoch}};
    const auto midnight = floor<days>(moment);
    const year_month_day date{midnight};
    const hh_mm_ss time{floor<seconds>(moment - midnight)};
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            static_cast<int>(time.hours().count()),
            static_cast<int>(time.minutes().count()),
            static_cast<int>(time.seconds().count())};
}

Ticks DateTime::ToTicks() const {
    const std::chrono::sys_days date{std::chrono::year{year} / month / day};
    return kUnixEpoch + date.time_since_epoch().count() * kTicksPerDay + hour * kTicksPerHour +
           minute * kTicksPerMinute + second * kTicksPerSecond;
}

Ticks Clock::UtcNow() {
    const Ticks reading = Read();
    const bool wasSetBack = reading < lastReading;
    lastReading = reading;
    lastAnswer = wasSetBack ? reading : std::max(reading, SaturatingAdd(lastAnswer, 1));
    return lastAnswer;
}

Ticks Clock::LocalNow() {
    return ToLocal(UtcNow());
}

Ticks Clock::ToLocal(Ticks utc) {
    const std::time_t seconds = SecondsBetween(kUnixEpoch, utc);
    std::tm local{};
    if (!localtime_r(&seconds, &local)) return utc;
    return SaturatingAdd(utc, local.tm_gmtoff * kTicksPerSecond);
}

void Clock::Simulate(Ticks utc) {
    simulated = WithinTheCalendar(utc);
    lastReading = lastAnswer = kNothingRead;
}

void Clock::Advance(double seconds) {
    if (!simulated) return;
    *simulated = WithinTheCalendar(SaturatingAdd(*simulated, Saturate<Ticks>(std::round(seconds * kTicksPerSecond))));
}

}  // namespace ferrowind
