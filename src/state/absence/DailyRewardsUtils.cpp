#include "state/absence/DailyRewardsUtils.h"

#include "engine/base/Log.h"
#include "state/SavedField.h"

namespace ferrowind {
namespace {

constexpr std::string_view STR_LAST_REWARD_TIME = "LAST_REWARD_TIME";
constexpr std::string_view STR_DAY_REWARD_COUNT = "DAY_REWARD_COUNT";

bool _isRewardAvailable = false;
/// A day ahead of the save while a reward is due and not taken.
int _dayCount = 0;

bool IsLaterDay(Ticks localMoment, Ticks localReference) {
    return localMoment / kTicksPerDay > localReference / kTicksPerDay;
}

}  // namespace

void DailyRewardsUtils::Initialize() {
    const Ticks lastReward = Context::DataHelper->GetLong(STR_LAST_REWARD_TIME);
    if (lastReward == 0) {
        _isRewardAvailable = false;
        _dayCount = 1;
        SaveTakedDay();
        return;
    }
    _isRewardAvailable = IsLaterDay(Clock::LocalNow(), lastReward);
    _dayCount = Saturate<int>(Context::DataHelper->GetLong(STR_DAY_REWARD_COUNT));
    if (_isRewardAvailable) _dayCount = SaturatingAdd(_dayCount, 1);
}

void DailyRewardsUtils::ClearProgress() {
    _dayCount = 0;
    SetDayRewardCount();
    Log::Info("STR_LAST_REWARD_TIME = 0");
    Context::DataHelper->SetLong(STR_LAST_REWARD_TIME, 0);
}

void DailyRewardsUtils::Forget() {
    _isRewardAvailable = false;
    _dayCount = 0;
}

bool DailyRewardsUtils::IsRewardAvailable() {
    return _isRewardAvailable;
}

int DailyRewardsUtils::GetDay() {
    return _dayCount;
}

void DailyRewardsUtils::TakeCurrentDayReward() {
    _isRewardAvailable = false;
}

void DailyRewardsUtils::TakeNextDayReward() {
    _dayCount = SaturatingAdd(_dayCount, 1);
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
    Context::DataHelper->SetLong(STR_DAY_REWARD_COUNT, _dayCount);
}

}  // namespace ferrowind
