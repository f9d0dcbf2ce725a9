#pragma once

namespace ferrowind {

/// The daily-reward calendar. Alone in the game it keeps local time, and it looks at the clock only when it loads.
class DailyRewardsUtils {
public:
    /// Decides whether a reward is due, and for which day. The first day gives none.
    static void Initialize();
    static void ClearProgress();
    static void Forget();

    static bool IsRewardAvailable();
    static int GetDay();

    /// Marks the due reward as taken; `SaveTakedDay` makes that last.
    static void TakeCurrentDayReward();
    /// Moves on a day, for a reward that is taken early.
    static void TakeNextDayReward();
    static void SaveTakedDay();
    static void SetLastRewardTime();
    static void SetDayRewardCount();
};

}  // namespace ferrowind
