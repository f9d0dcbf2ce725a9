/*
 * Decides at load whether a daily reward is due, by comparing the local calendar day of the last
 * saved reward with today. While a reward is due, the day in memory runs ahead of the saved one,
 * so a program closed before `SaveTakedDay` offers the same day again. `Initialize` must run
 * before the getters mean anything, and a reward is completed by `TakeCurrentDayReward` followed
 * by `SaveTakedDay`.
 */
#include "state/absence/DailyRewardsUtils.h"

#include "engine/base/Log.h"
#include "state/SavedField.h"

namespace ferrowind {
namespace {

constexpr std::string_view STR_LAST_REWARD_TIME = "LAST_REWARD_TIME";
constexpr std::string_view STR_DAY_REWARD_COUNT = "DAY_REWARD_COUNT";

/// The store's memory, each member as a new program holds it before loading; `Forget` puts back a new one.
struct Memory {
    bool isRewardAvailable = false;
    /// A day ahead of the save while a reward is due and not taken.
    int dayCount = 0;
};

Memory _memory;

bool IsLaterDay(Ticks localMoment, Ticks localReference) {
    // Compares whole days, not elapsed time: 23:59 and 00:01 two minutes later count as different
    // days. A clock set back gives false.
    return localMoment / kTicksPerDay > localReference / kTicksPerDay;
}

}  // namespace

void DailyRewardsUtils::Initialize() {
    const Ticks lastReward = Context::DataHelper->GetLong(STR_LAST_REWARD_TIME);
    // A time of 0 means never written or cleared. Day 1 is saved with the present time, so the
    // first reward falls due on the next local day.
    if (lastReward == 0) {
        _memory.isRewardAvailable = false;
        _memory.dayCount = 1;
        SaveTakedDay();
        return;
    }
    _memory.isRewardAvailable = IsLaterDay(Clock::LocalNow(), lastReward);
    _memory.dayCount = Saturate<int>(Context::DataHelper->GetLong(STR_DAY_REWARD_COUNT));
    // A gap of several days still moves on by one: a saved 3 becomes 4 after one night or after
    // ten.
    if (_memory.isRewardAvailable) _memory.dayCount = SaturatingAdd(_memory.dayCount, 1);
}

void DailyRewardsUtils::ClearProgress() {
    _memory.dayCount = 0;
    SetDayRewardCount();
    Log::Info("STR_LAST_REWARD_TIME = 0");
    Context::DataHelper->SetLong(STR_LAST_REWARD_TIME, 0);
}

void DailyRewardsUtils::Forget() {
    _memory = {};
}

bool DailyRewardsUtils::IsRewardAvailable() {
    return _memory.isRewardAvailable;
}

int DailyRewardsUtils::GetDay() {
    return _memory.dayCount;
}

void DailyRewardsUtils::TakeCurrentDayReward() {
    _memory.isRewardAvailable = false;
}

void DailyRewardsUtils::TakeNextDayReward() {
    _memory.dayCount = SaturatingAdd(_memory.dayCount, 1);
    // The last reward time stays as it was, so taking a day early does not put off the next
    // calendar reward.
    SetDayRewardCount();
}

void DailyRewardsUtils::SaveTakedDay() {
    SetLastRewardTime();
    SetDayRewardCount();
}

void DailyRewardsUtils::SetLastRewardTime() {
    Context::DataHelper->SetLong(STR_LAST_REWARD_TIME, Clock::LocalNow());
}

void DailyRewardsUtils::SetDayRewardCount() {
    Context::DataHelper->SetLong(STR_DAY_REWARD_COUNT, _memory.dayCount);
}

}  // namespace ferrowind
