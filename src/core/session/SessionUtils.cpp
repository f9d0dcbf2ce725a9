/*
 * Keeps play statistics as counters and moments in the saved game, and works out spans from them
 * when asked. The count of days and of starts is read once by `Initialize` into `_memory`, while
 * the session figures go to the store on each call. `Context::DataHelper` is used unchecked, so
 * the store must be open before anything that touches the save. A session's length comes from two
 * stamps, one made by `AppendSessionsCount` and one by `SetPauseStartTime`.
 */
#include "core/session/SessionUtils.h"

#include "core/Context.h"
#include "core/bus/Messenger.h"
#include "core/save/DataHelper.h"
#include "engine/content/Preferences.h"

namespace ferrowind::SessionUtils {
namespace {

constexpr char DayCount[] = "DayCount";
constexpr char LastLoadGame[] = "LastLoadGame";
constexpr char SessionCount[] = "SessionCount";
constexpr char FIRST_SESSION_DAY_PREF[] = "SessionUtils.FIRST_SESSION_DAY";
constexpr char LONGEST_SESSION_IN_DAY_PREF[] = "SessionUtils.LONGEST_SESSION_DAY_";
constexpr char SESSIONS_COUNT_PREF[] = "SessionUtils.SESSIONS";
constexpr char SESSION_START_PREF[] = "SessionUtils.SESSION_START";
constexpr char SESSION_STOP_TIME_PREF[] = "SessionUtils.SESSION_STOP_TIME";
constexpr char ADS_CLICKED_IN_FIRST_7_DAYS_PREF[] = "SessionUtils.ADS_CLICKED_IN_FIRST_7_DAYS";
constexpr char ADS_SHOWN_IN_FIRST_7_DAYS_PREF[] = "SessionUtils.ADS_SHOWN_IN_FIRST_7_DAYS";

/// The store's memory, each member as a new program holds it before loading; `Forget` puts back a new one.
struct Memory {
    std::int64_t countGameDay = 0;
    std::int64_t countGameSession = 0;
};

Memory _memory;

// Negative when the clock has been set back since the stamp.
Ticks TicksSince(std::string_view momentKey) {
    return SaturatingSubtract(Clock::UtcNow(), Context::DataHelper->GetLong(momentKey));
}

void Stamp(std::string_view momentKey) {
    Context::DataHelper->SetLong(momentKey, Clock::UtcNow());
}

std::string LongestSessionKey(std::int64_t day) {
    return LONGEST_SESSION_IN_DAY_PREF + std::to_string(day);
}

/// In UTC. Only the hours and minutes are taken off, so the current seconds stay.
Ticks StartOfLocalDay() {
    const Ticks now = Clock::UtcNow();
    const DateTime local = DateTime::FromTicks(Clock::ToLocal(now));
    // At 14:30:25 local and 12:30:25 UTC this gives 22:00:25 UTC of the day before, which is
    // 00:00:25 local.
    return now - local.hour * kTicksPerHour - local.minute * kTicksPerMinute;
}

}  // namespace

void Initialize() {
    DataHelper& save = *Context::DataHelper;
    if (save.GetLong(DayCount) == 0) save.SetLong(DayCount, 1);
    // Without this first stamp the test below would measure from 0 and count a second day at once.
    if (save.GetLong(LastLoadGame) == 0) Stamp(LastLoadGame);

    // The stamp moves only when a day is counted: after starts at hours 0, 20 and 25, the last one
    // counts. An absence of 72 hours still adds a single day.
    if (TicksSince(LastLoadGame) > kTicksPerDay) {
        Stamp(LastLoadGame);
        save.AppendLong(DayCount, 1);
    }
    _memory.countGameDay = save.GetLong(DayCount);
    _memory.countGameSession = save.AppendLong(SessionCount, 1);
}

void Forget() {
    _memory = {};
}

std::int64_t GetCountGameDay() {
    return _memory.countGameDay;
}

std::int64_t GetCountGameSession() {
    return _memory.countGameSession;
}

void AppendSessionsCount() {
    if (GetSessionsCount() == 0) {
        Context::DataHelper->SetLong(FIRST_SESSION_DAY_PREF, StartOfLocalDay());
    } else if (GetLongestSession() < GetSessionTimeMinutes()) {
        SetLongestSession();
    }
    Context::DataHelper->AppendLong(SESSIONS_COUNT_PREF, 1);
    Stamp(SESSION_START_PREF);
    // Sent last, so that listeners find the new count and start in place.
    Messenger::Broadcast(MessengerKeys::SESSIONS_COUNT_CHANGED);
}

std::int64_t GetSessionsCount() {
    return Context::DataHelper->GetLong(SESSIONS_COUNT_PREF);
}

void SetPauseStartTime() {
    Stamp(SESSION_STOP_TIME_PREF);
}

std::int64_t GetPauseDurationMinutes() {
    return TicksSince(SESSION_STOP_TIME_PREF) / kTicksPerMinute;
}

std::int64_t GetSessionTimeMinutes() {
    const DataHelper& save = *Context::DataHelper;
    return SaturatingSubtract(save.GetLong(SESSION_STOP_TIME_PREF), save.GetLong(SESSION_START_PREF)) / kTicksPerMinute;
}

std::int64_t GetDaysAfterInstallation() {
    // Someone who first played at 22:00 is on day 1 by 01:00 that night, 25 hours after the
    // midnight counted from.
    return TicksSince(FIRST_SESSION_DAY_PREF) / kTicksPerDay;
}

std::int64_t GetLongestSession(std::int64_t daySinceInstalation) {
    const std::int64_t day = daySinceInstalation < 0 ? GetDaysAfterInstallation() : daySinceInstalation;
    return Context::DataHelper->GetLong(LongestSessionKey(day));
}

void SetLongestSession() {
    // Overwrites without comparing; `AppendSessionsCount` checks first that the session is longer.
    Context::DataHelper->SetLong(LongestSessionKey(GetDaysAfterInstallation()), GetSessionTimeMinutes());
}

void AppendAdsClicksInSevenDays() {
    Context::DataHelper->AppendLong(ADS_CLICKED_IN_FIRST_7_DAYS_PREF, 1);
}

std::int64_t GetAdsClicksInSevenDays() {
    return Context::DataHelper->GetLong(ADS_CLICKED_IN_FIRST_7_DAYS_PREF);
}

void AppendAdsShown() {
    Context::DataHelper->AppendLong(ADS_SHOWN_IN_FIRST_7_DAYS_PREF, 1);
    Messenger::Broadcast(MessengerKeys::ADS_SHOWN_COUNT_CHANGED);
}

std::int64_t GetAdsShown() {
    return Context::DataHelper->GetLong(ADS_SHOWN_IN_FIRST_7_DAYS_PREF);
}

void AppendInterstitialShown() {
    // Stays at the largest value instead of wrapping round.
    Preferences::SetInt(INTESTITIAL_SHOWN, SaturatingAdd(GetInterstitialShown(), 1));
    Preferences::Save();
}

int GetInterstitialShown() {
    return Preferences::GetInt(INTESTITIAL_SHOWN);
}

}  // namespace ferrowind::SessionUtils
