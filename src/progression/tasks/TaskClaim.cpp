/*
 * Pays out a reached task goal in one pass. ClaimTask collects the prizes of the running level,
 * credits them, moves the task on, and only then tells the listeners, the analytics and the
 * statistics. The same list is credited and returned, so what the caller shows matches what was
 * asked to be paid.
 */
#include "progression/tasks/TaskClaim.h"

#include "core/analytics/AnalyticsUtils.h"
#include "core/bus/Messenger.h"
#include "engine/base/Numbers.h"
#include "locations/mine/MineUtils.h"
#include "progression/tasks/TasksUtils.h"
#include "state/character/CharacterUtils.h"
#include "state/chests/ChestUtils.h"
#include "state/energy/EnergyUtils.h"
#include "state/statistics/StatisticUtils.h"
#include "state/wallet/GameUtils.h"

namespace ferrowind {
namespace {

// Gives two prizes, or three for a VIP. Counts too large for a 64-bit integer are clamped by
// Saturate instead of overflowing in the conversion.
std::vector<TaskPrize> PrizesOf(TASK_TYPE type) {
    std::vector<TaskPrize> prizes;
    const auto add = [&](REWARD_TYPE reward, double count) {
        prizes.push_back({reward, Saturate<std::int64_t>(count)});
    };
    add(TasksUtils::GetReward1Type(type), TasksUtils::GetReward1Count(type));
    add(TasksUtils::GetReward2Type(type), TasksUtils::GetReward2Count(type));
    // VIP status is read at the moment of the claim, not when the goal was reached.
    if (CharacterUtils::GetVIP()) add(TasksUtils::GetRewardVIPType(type), TasksUtils::GetRewardVIPCount(type));
    return prizes;
}

void Credit(const TaskPrize& prize) {
    using enum REWARD_TYPE;
    const auto amount = static_cast<double>(prize.count);
    switch (prize.type) {
        // Experience is narrowed to int, so a larger count is clamped once more.
        case EXPERIENCE: return CharacterUtils::SetAccumulatedExperience(Saturate<int>(prize.count));
        case ENERGY: return EnergyUtils::AppendEnergy(amount);
        case MONEY: return GameUtils::AppendMoney(amount, false);
        case DIAMOND: return GameUtils::AppendDiamond(prize.count, true);
        case PRODUCT_A: return GameUtils::AppendProduct(PRODUCT_TYPE::PRODUCT_A, amount, false);
        case PRODUCT_B: return GameUtils::AppendProduct(PRODUCT_TYPE::PRODUCT_B, amount, false);
        case PRODUCT_C: return GameUtils::AppendProduct(PRODUCT_TYPE::PRODUCT_C, amount, false);
        case PRODUCT_D: return GameUtils::AppendProduct(PRODUCT_TYPE::PRODUCT_D, amount, false);
        case NORMAL_CHEST: return ChestUtils::AppendChests(CHEST_TYPE::NORMAL, prize.count);
        case UNIQUE_CHEST: return ChestUtils::AppendChests(CHEST_TYPE::UNIQUE, prize.count);
        case RARE_CHEST: return ChestUtils::AppendChests(CHEST_TYPE::RARE, prize.count);
        case PICK: return MineUtils::AppendUsedTools(MineGameToolType::PICK, prize.count);
        case BOMB: return MineUtils::AppendUsedTools(MineGameToolType::BOMB, prize.count);
        case DYNAMITE: return MineUtils::AppendUsedTools(MineGameToolType::DYNAMITE, prize.count);
        // A type without a case credits nothing, yet its prize stays in the returned list. A new
        // reward type in the task table needs its own case here.
        default: return;
    }
}

}  // namespace

std::vector<TaskPrize> ClaimTask(TASK_TYPE type) {
    // Leaves before anything is paid or broadcast, so a repeated call pays again only if the next
    // goal has been reached too.
    if (!TasksUtils::GetTask(type).IsClaimable()) return {};

    // Must come before CompleteTask, because the reward getters answer for the running level and
    // would then give the prizes of the next one.
    std::vector<TaskPrize> prizes = PrizesOf(type);
    for (const TaskPrize& prize : prizes) Credit(prize);
    TasksUtils::CompleteTask(type);
    // Reset after the payment, so that a multiplier holds for one claim and does not carry over to
    // the next level.
    TasksUtils::SetCoefficientReward(type, 1);
    TasksUtils::UpdateAccentValue(type);

    // Sent once the task has moved on, so listeners that read it find the new level.
    Messenger::Broadcast(MessengerKeys::TASKS_REWARD_GET);
    Messenger::Broadcast(MessengerKeys::NOTIFICATION_TASK_OFF);
    // The level is read after CompleteTask, so the event carries the one that follows the claim.
    AnalyticsUtils::SendEvent(FirebaseEvents::TaskCollect, {{EventParameters::Task, EnumName(type)},
                                                            {EventParameters::Lvl, TasksUtils::GetTaskLVL(type)}});
    StatisticUtils::SetCompleteTask();
    return prizes;
}

}  // namespace ferrowind
