/*
 * Gathers the fixed numbers and key texts that other code shares: time units, level limits, advert
 * chances and storage keys, with one helper for a random float. Times come in two units, ticks and
 * plain seconds, and the type tells them apart: `Ticks` for the former, `int` for the latter.
 */
#pragma once

#include "engine/base/Clock.h"
#include "engine/base/Random.h"

namespace ferrowind::Constants {

// An integer division, exact only while `kTicksPerSecond` is a multiple of 1000.
inline constexpr Ticks TicksPerMillisecond = kTicksPerSecond / 1000;
inline constexpr Ticks TicksPerSecond = kTicksPerSecond;
inline constexpr Ticks TicksPerMinute = kTicksPerMinute;
inline constexpr Ticks TicksPerHour = kTicksPerHour;
inline constexpr Ticks TicksPerDay = kTicksPerDay;

inline constexpr int SecondsPerSecond = 1;
inline constexpr int SecondsPerMinute = 60;
inline constexpr int SecondsPerHour = 60 * SecondsPerMinute;
// Built up from the units above: 24 * 3600 = 86400.
inline constexpr int SecondsPerDay = 24 * SecondsPerHour;

inline constexpr int MaximumLevelFirstMachine = 100;
inline constexpr int MaximumLevelSecondMachine = 500;
inline constexpr int MaximumLevelThirdMachine = 2000;

// In seconds: 1200 is 20 minutes. The next constant is in ticks, so the two cannot be compared
// without a conversion.
inline constexpr int OneIterationsDiamondMachineMiningSeconds = 1200;
inline constexpr Ticks TimeTakeFreeFiveDiamond = kTicksPerDay;
inline constexpr int COUNT_TIME_IN_DESERT_RAIN = 60;

// The chance, in percent, that an interstitial follows an action.
inline constexpr int COEFFICIENTS_VIEW_ADS_PRODUCT_SALE = 10;
inline constexpr int COEFFICIENTS_VIEW_ADS_OPEN_CHEST = 10;
// Half of the cases, against one in five for a chance of 20 and one in ten for 10.
inline constexpr int COEFFICIENTS_VIEW_ADS_COMPLETE_DRAWING = 50;
inline constexpr int COEFFICIENTS_VIEW_ADS_GO_TO_MINE = 20;
inline constexpr int COEFFICIENTS_VIEW_ADS_BUY_FLOOR = 20;
inline constexpr int COEFFICIENTS_VIEW_ADS_BUY_MACHINE = 20;

// Tags, saved keys and preference keys. One that ends in an underscore is a prefix.
inline constexpr char RATE_APP_PREF[] = "rate_app_";
inline constexpr char TAG_UPGRADE_CHEAP_MACHINE[] = "btnUpgradeCheapMachine";
inline constexpr char STR_IS_NEED_TO_SHOW_HINT_BLACK_MARKET[] = "ISSHOWNHINTBLACKMARKET";
inline constexpr char FIRST_BUY_UNIQUE_ADS[] = "FIRST_BUY_UNIQUE_ADS";
// The text, not the constant's name, identifies a stored value, so its spelling has to stay as it
// is for existing values to be found.
inline constexpr char STR_ADSROULETTE_PASSIVE_ICOME[] = "ADSROULETTE_PASSIVE_ICOME_";
inline constexpr char STR_SHOW_OFFER_DIALOG_SALE[] = "SHOW_OFFER_DIALOG_SALE_";
inline constexpr char STR_SHOW_OFFER_DIALOG_START[] = "SHOW_OFFER_DIALOG_START_";
inline constexpr char STR_START_IN_DESERT_RAIN[] = "START_IN_DESERT_RAIN_";
inline constexpr char STR_MAIN_DIALOG_GREETINGS_1[] = "MAIN_DIALOG_GREETINGS_1";
inline constexpr char STR_MAIN_DIALOG_GREETINGS_2[] = "MAIN_DIALOG_GREETINGS_2";

/// Both bounds are included.
inline float GetRandomValue(float minValue, float maxValue) {
    return Random::Range(minValue, maxValue);
}

}  // namespace ferrowind::Constants
