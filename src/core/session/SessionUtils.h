#pragma once

#include <cstdint>

/// Counts days and starts of play, times the analytics sessions, and counts adverts. Spans are truncated toward zero.
namespace ferrowind::SessionUtils {

/// The one counter that is a preference of the device and not part of the saved game.
inline constexpr char INTESTITIAL_SHOWN[] = "SessionUtils.INTERSTITITAL_SHOWN";

/// Counts this start, and one more day of play if the last was counted over 24 hours ago.
void Initialize();
void Forget();
std::int64_t GetCountGameDay();
std::int64_t GetCountGameSession();

/// Closes the previous analytics session and begins a new one.
void AppendSessionsCount();
std::int64_t GetSessionsCount();

/// Notes that the player is leaving the game now.
void SetPauseStartTime();
std::int64_t GetPauseDurationMinutes();

/// From the session's start until the player last left; negative while they have not.
std::int64_t GetSessionTimeMinutes();

/// Counted from the local midnight before the first session.
std::int64_t GetDaysAfterInstallation();

/// In minutes. A negative day means today.
std::int64_t GetLongestSession(std::int64_t daySinceInstalation = -1);
void SetLongestSession();

void AppendAdsClicksInSevenDays();
std::int64_t GetAdsClicksInSevenDays();
void AppendAdsShown();
std::int64_t GetAdsShown();

void AppendInterstitialShown();
int GetInterstitialShown();

}  // namespace ferrowind::SessionUtils
