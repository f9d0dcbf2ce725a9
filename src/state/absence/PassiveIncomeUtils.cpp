/*
 * Measures at load how long ago the income was last collected, and turns the capped time into
 * product at the rate that `GameBalance` gives. `Initialize` fixes both times in memory, so time
 * spent in the running game counts only at the next load. A collection restarts the saved base.
 */
#include "state/absence/PassiveIncomeUtils.h"

#include "core/Context.h"
#include "core/save/DataHelper.h"
#include "state/balance/GameBalance.h"

namespace ferrowind {
namespace {

/// UTC ticks, saved as a double.
constexpr std::string_view LAST_CHECK_KEY = "PASSIVE_INCOME_LAST_CHECK";

constexpr float kMaxPaidSeconds = 3 * 60 * 60;

/// The store's memory, each member as a new program holds it before loading; `Forget` puts back a new one.
struct Memory {
    float timeOutSeconds = 0;
    float timeAllSeconds = 0;
};

Memory _memory;

void RestartTimeBase() {
    Context::DataHelper->SetDouble(LAST_CHECK_KEY, static_cast<double>(Clock::UtcNow()));
}

}  // namespace

void PassiveIncomeUtils::Initialize() {
    _memory.timeAllSeconds = CalculateTimeOutSeconds();
    // Five hours away gives 18,000 seconds in all, of which 10,800 are paid.
    _memory.timeOutSeconds = std::min(_memory.timeAllSeconds, kMaxPaidSeconds);
    // Without a base every later load would also measure 0, so the first load starts the count.
    if (Context::DataHelper->GetDouble(LAST_CHECK_KEY) == 0) RestartTimeBase();
}

void PassiveIncomeUtils::ClearProgress() {
    Context::DataHelper->SetDouble(LAST_CHECK_KEY, 0);
}

void PassiveIncomeUtils::Forget() {
    _memory = {};
}

float PassiveIncomeUtils::CalculateTimeOutSeconds() {
    const double lastCheck = Context::DataHelper->GetDouble(LAST_CHECK_KEY);
    if (lastCheck == 0) return 0;
    return static_cast<float>((static_cast<double>(Clock::UtcNow()) - lastCheck) / kTicksPerSecond);
}

float PassiveIncomeUtils::GetTimeOutSeconds() {
    return _memory.timeOutSeconds;
}

float PassiveIncomeUtils::GetAllTimeOutSeconds() {
    return _memory.timeAllSeconds;
}

double PassiveIncomeUtils::GetPruductCount() {
    // Only whole units are paid: 0.25 a second over 10 seconds gives 2.
    return std::floor(GameBalance::GetProductPassiveIncomePerSeconds() * _memory.timeOutSeconds);
}

void PassiveIncomeUtils::SetTimeOutSecondsZero() {
    _memory.timeOutSeconds = 1;
    RestartTimeBase();
}

}  // namespace ferrowind
