#pragma once

#include <cstdint>

#include "engine/base/Clock.h"
#include "state/boosts/BoostTypes.h"

namespace ferrowind {

/// The timed bonuses. Only their starts are kept, so they run on while the game is closed. Nothing is announced.
class BonusesUtils {
public:
    static void Initialize();
    /// A bonus never used reads as over and cooled down, and an offer never shown may be shown at once.
    static void InitializeFromDB();
    static void ClearProgress();
    static void Forget();

    /// Starts the bonus now, whatever its cool-down says.
    static void SetStartBonusTime(BONUSES bonus);
    /// Leaves the bonus over and cooled down.
    static void ResetBonusTime(BONUSES bonus);
    /// Resets the bonuses that start in the future, as they do after the clock is set back.
    static void CheckBonusTime();

    static bool IsBonusActive(BONUSES bonus);
    /// Goes negative once the bonus is over.
    static std::int64_t GetBonusSecondsLeft(BONUSES bonus);
    static std::int64_t GetDiamondMachineSecondsLeft();
    static std::int64_t GetMoneyBonusSecondsLeft();
    /// The start; 0 for `NONE`.
    static Ticks GetBonusTicks(BONUSES bonus);
    static Ticks GetStartActivateBonus(BONUSES bonus) { return GetBonusTicks(bonus); }

    /// Records when the bonus's offer left the screen.
    static void SetCoolDownViewTimer(BONUSES bonus, Ticks utc);
    /// Whether the offer may be shown again.
    static bool GetCoolDownViewTimer(BONUSES bonus);

    /// What the diamond machine has gathered and the player has not taken.
    static std::int64_t GetBonusesDiamond();
    /// Adds, despite the name.
    static void SetBonusesDiamond(std::int64_t count);
    static void RemoveBonusesDiamond();

    static double GetBonusesMoney();
    static void SetBonusesMoney(double money);

    /// 0 while the diamond machine is not mining.
    static Ticks GetStartMiningIterationsDiamondMachine();
    static void SetStartMiningIterationsDiamondMachine();
    static void ResetIterations();
};

}  // namespace ferrowind
