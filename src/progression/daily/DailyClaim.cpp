/*
 * Each take raises its flag before paying, so a repeated call does nothing, and the calendar is
 * saved before the handlers run.
 */
#include "progression/daily/DailyClaim.h"

#include <utility>

#include "engine/base/Numbers.h"
#include "state/absence/DailyRewardsUtils.h"

namespace ferrowind {

void DailyClaim::TakeToday() {
    if (std::exchange(_todayTaken, true)) return;
    DailyRewardsUtils::TakeCurrentDayReward();
    DailyRewardsUtils::SaveTakedDay();
    OnTakeReward(_today);
}

void DailyClaim::TakeTomorrow() {
    if (std::exchange(_tomorrowTaken, true)) return;
    DailyRewardsUtils::TakeNextDayReward();
    DailyRewardsUtils::SaveTakedDay();
    // With `_today` at 3, handlers get 4, then 3.
    OnTakeReward(SaturatingAdd(_today, 1));
    TakeToday();
}

}  // namespace ferrowind
