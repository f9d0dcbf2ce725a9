#pragma once

namespace ferrowind {

/// The offline income. Its time runs from the last collection, not from the last exit, and is measured at the load.
class PassiveIncomeUtils {
public:
    static void Initialize();
    static void ClearProgress();
    static void Forget();

    /// The seconds from the last collection until now; negative after the clock is set back.
    static float CalculateTimeOutSeconds();
    /// The seconds that are paid for: three hours at most.
    static float GetTimeOutSeconds();
    /// The same without the cap.
    static float GetAllTimeOutSeconds();
    /// The product that the paid seconds are worth.
    static double GetPruductCount();

    /// Records a collection. It leaves one second, despite the name.
    static void SetTimeOutSecondsZero();
};

}  // namespace ferrowind
