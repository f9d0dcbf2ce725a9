#pragma once

#include <cstdint>

#include "engine/base/Clock.h"
#include "state/boosts/BoostTypes.h"

namespace ferrowind {

/// The mining multipliers: their stock and their starts. They survive a progress wipe. `NONE` reads as 0 and ignores
/// changes.
class MultipliersUtils {
public:
    static void Initialize();
    static void Forget();

    /// Whether the first x2 run, a short one, is used up.
    static bool GetFirstActivateX2Mining();
    static void SetFirstActivateX2Mining();

    /// How many seconds a run lasts, in the costume that is worn.
    static std::int64_t GetTimeWorkMultiplier(MULTIPLIERS_TYPE type);
    static bool IsMultiplierActive(MULTIPLIERS_TYPE type);
    static bool IsMultiplierActiveAtLeastOne();
    /// The lowest one that runs, or `NONE`.
    static MULTIPLIERS_TYPE IsActiveMultiplierType();

    static std::int64_t GetAmountMultiplier(MULTIPLIERS_TYPE type);
    static bool IsAmountMultipliersGreaterZero(MULTIPLIERS_TYPE type);
    /// Adds, despite the name.
    static void SetAmountMultiplier(MULTIPLIERS_TYPE type, std::int64_t delta);

    static Ticks GetTimeStartMultiplier(MULTIPLIERS_TYPE type);
    static void SetTimeActivateMultiplier(MULTIPLIERS_TYPE type, Ticks utc);
    /// True when a start is recorded, despite the name.
    static bool IsNullTimeStart(MULTIPLIERS_TYPE type);
    /// Forgets the start and sends `EXTENSION_UTILS_CHANGED`.
    static void ResetTimeActivateMultiplier(MULTIPLIERS_TYPE type);
    /// Stops the multipliers that start in the future, as they do after the clock is set back.
    static void CheckTimeMultiplier();
};

}  // namespace ferrowind
