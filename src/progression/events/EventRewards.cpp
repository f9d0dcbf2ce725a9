/*
 * Holds the ladder as a fixed table and the player's place in it as one saved index, from 0 to 15,
 * where 15 means finished. The collected product is a running total in StatisticUtils that
 * claiming does not reduce, and the percentage is worked out from that total and the index.
 * Initialize has to load the index first; later changes go through SaveStep, which updates memory
 * and save together.
 */
#include "progression/events/EventRewards.h"

#include <algorithm>
#include <limits>

#include "core/Context.h"
#include "core/analytics/AnalyticsUtils.h"
#include "core/save/DataHelper.h"
#include "progression/events/EventSceneStay.h"
#include "progression/events/TimeEvent.h"
#include "state/statistics/StatisticUtils.h"
#include "state/wallet/GameUtils.h"

namespace ferrowind {
namespace {

using enum REWARD_TYPE;

// The save holds a position in kSteps, not the step itself, so inserting or moving rows changes
// which prize a returning player gets next.
constexpr auto STR_LVL_REWARD = "REWARD_LVL";
constexpr int kDaysAfterReset = 4;

// clang-format off
constexpr EventsReward kSteps[] = {
    {MONEY,                 1'000,            15},
    {ENERGY,                4'000,           100},
    {BONUS_MINING_X4,           1,         3'000},
    {DIAMOND,                   3,        25'000},
    {TICKET,                    1,       150'000},
    {PICK,                      5,       600'000},
    {DYNAMITE,                 10,     2'000'000},
    {BOMB,                     15,     9'000'000},
    {BONUS_MINING_X6,           3,    30'000'000},
    {MONEY,           500'000'000,    80'000'000},
    {DIAMOND,                  10,   150'000'000},
    {NORMAL_CHEST,              1,   250'000'000},
    {UNIQUE_CHEST,              1,   450'000'000},
    {RARE_CHEST,                1,   750'000'000},
    {COUSTUME,                  1, 1'200'000'000},
};
// clang-format on

constexpr int kStepCount = std::size(kSteps);
// Read once the ladder is finished: it pays nothing, and its threshold is out of reach.
constexpr EventsReward kPastTheEnd = {NONE, 0, std::numeric_limits<double>::max()};

}  // namespace

std::span<const EventsReward> EventRewards::GetSteps() {
    return kSteps;
}

void EventRewards::Initialize() {
    // The upper bound is kStepCount and not the last index, because 15 is the valid finished
    // state. Other values outside the table are pulled back, so that CurrentStep stays within it.
    currentLvlReward = std::clamp(Saturate<int>(Context::DataHelper->GetLong(STR_LVL_REWARD)), 0, kStepCount);
}

void EventRewards::ClearProgress() {
    // The statistic is what the thresholds are measured against. Resetting only the wallet's
    // product below would leave early steps claimable at once.
    StatisticUtils::SetProductEvent(0);
    StatisticUtils::SetProductUniq(0);
    TimeEvent::AppendEventDay(kDaysAfterReset);
    GameUtils::SetProduct(PRODUCT_TYPE::PRODUCT_EVENT, 0);
    SaveStep(0);
    EventSceneStay::ClearActualEventTimeForIncome();
}

void EventRewards::AppendCurrentRewardLvl() {
    if (IsFinishEvent()) return;
    SaveStep(currentLvlReward + 1);
    // Sent after the index has moved, so claiming the first step reports 1.
    AnalyticsUtils::SendEvent(FirebaseEvents::EventGetRewardLvl, {{EventParameters::Lvl, currentLvlReward}});
}

bool EventRewards::IsFinishEvent() const {
    return currentLvlReward >= kStepCount;
}

double EventRewards::GetCurrentEventValue() const {
    return StatisticUtils::GetProductEvent();
}

double EventRewards::GetStartEventValueForLvl() const {
    return currentLvlReward == 0 ? 0 : kSteps[currentLvlReward - 1].receivingValue;
}

double EventRewards::GetCurrentEventValuePercentForSlider() const {
    const double start = GetStartEventValueForLvl();
    const double span = GetMaxEventValueForReward() - start;
    // Two neighbouring rows with the same threshold would divide by zero here. Such a step would
    // read 0 and could not be claimed, so thresholds must keep rising.
    if (span == 0) return 0;
    // At index 1 the step runs from 15 to 100, so 32 collected gives 17 / 85, which is 20 percent.
    return std::min((GetCurrentEventValue() - start) / span * 100, 100.0);
}

EventsReward EventRewards::CurrentStep() const {
    return IsFinishEvent() ? kPastTheEnd : kSteps[currentLvlReward];
}

void EventRewards::SaveStep(int step) {
    currentLvlReward = step;
    Context::DataHelper->SetLong(STR_LVL_REWARD, step);
}

}  // namespace ferrowind
