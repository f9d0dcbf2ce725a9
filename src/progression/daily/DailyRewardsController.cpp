/*
 * Opens the daily dialog and hands it `TakeRewards`, which comes back with the number of a day to
 * pay. Paying walks the balance's rewards for that day: each is credited first, and then its
 * counter rolls and its icons fly. The animations therefore show what has already been credited.
 */
#include "progression/daily/DailyRewardsController.h"

#include "core/bus/Messenger.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "locations/mine/MineUtils.h"
#include "progression/daily/DailyRewardsDialog.h"
#include "state/absence/DailyRewardsUtils.h"
#include "state/balance/GameBalance.h"
#include "state/character/CharacterUtils.h"
#include "state/wallet/GameUtils.h"
#include "ui/flights/FlyReward.h"
#include "ui/hub/FerrowindDialogsContainer.h"

namespace ferrowind {
namespace {

const ComponentTypes<DailyRewardsController> kTypes;

using enum REWARD_TYPE;

constexpr std::int64_t kMostIcons = 20;
constexpr float kFlightSeconds = 1;

constexpr std::pair<REWARD_TYPE, COSTUME_PART> kCostumeParts[] = {
    {COSTUME_WHITE_PART_1, COSTUME_PART::CHEST},     {COSTUME_WHITE_PART_2, COSTUME_PART::RIGHT_HAND},
    {COSTUME_WHITE_PART_3, COSTUME_PART::LEFT_LEG},  {COSTUME_WHITE_PART_4, COSTUME_PART::LEFT_HAND},
    {COSTUME_WHITE_PART_5, COSTUME_PART::RIGHT_LEG}, {COSTUME_WHITE_PART_6, COSTUME_PART::HELMET},
};

void CreditCostumePart(REWARD_TYPE type) {
    // A type that is not in the table runs through the loop and credits nothing.
    for (const auto& [reward, part] : kCostumeParts) {
        if (reward != type) continue;
        CharacterUtils::AddCostumePart(COSTUME_TYPE::WHITE, part);
        Messenger::Broadcast(MessengerKeys::NOTIFICATION_COSTUME_ON);
        // The helmet also opens the whole costume; the other parts are just added.
        if (part == COSTUME_PART::HELMET) CharacterUtils::OpenCostume(COSTUME_TYPE::WHITE);
    }
}

void Credit(REWARD_TYPE type, double amount) {
    // Diamonds and tools are counted in whole numbers, while money and the product keep the
    // fractional amount.
    const auto count = Saturate<std::int64_t>(amount);
    switch (type) {
        case DIAMOND: return GameUtils::AppendDiamond(count, true);
        case MONEY: return GameUtils::AppendMoney(amount, true);
        case PRODUCT_A: return GameUtils::AppendProduct(PRODUCT_TYPE::PRODUCT_A, amount, false);
        case PICK: return MineUtils::AppendUsedTools(MineGameToolType::PICK, count);
        case DYNAMITE: return MineUtils::AppendUsedTools(MineGameToolType::DYNAMITE, count);
        case BOMB: return MineUtils::AppendUsedTools(MineGameToolType::BOMB, count);
        // A type without a case of its own is tried as a costume part.
        default: return CreditCostumePart(type);
    }
}

}  // namespace

void DailyRewardsController::TakeRewards(int day) {
    for (const auto& [type, amount] : GameBalance::GetDailyRewardNew(day)) {
        Credit(type, amount);
        RollCounter(type, amount);
        // Caps the icons and not the payment: an amount of 500 credits 500 and flies 20.
        const std::int64_t icons = std::min(Saturate<std::int64_t>(amount), kMostIcons);
        FlyReward({.objectName = type, .time = kFlightSeconds, .amount = icons});
    }
}

std::optional<Vec2> DailyRewardsController::GetTargetPosition(REWARD_TYPE type) {
    constexpr REWARD_TYPE kShown[] = {MONEY, PRODUCT_A, PRODUCT_B, PRODUCT_C, PRODUCT_D, COUSTUME};
    // The costume has a place under its general type; the types of its single parts are refused.
    if (std::ranges::count(kShown, type) == 0) {
        Log::Error("Invalid REWARD_TYPE: {}", EnumName(type));
        return {};
    }
    const Node* target = Scene::FindByTag(HudTargetOf(type));
    return target ? std::optional(target->Position()) : std::nullopt;
}

void DailyRewardsController::Describe(Fields& fields) {
    fields.Optional("debug", debug);
    fields.Optional("debugDay", debugDay);
}

void DailyRewardsController::ShowDailyRewardsIfAvailable(Node& parent) const {
    const auto hub = FerrowindDialogsContainer::InScene();
    // `debug` skips the test for a due reward, but a hub is needed either way.
    if (!hub || (!debug && !DailyRewardsUtils::IsRewardAvailable())) return;
    // `TakeRewards` is static, so the handler does not depend on this component staying alive.
    hub->ShowDailyRewardsDialog(parent)->Initialize(debug ? debugDay : DailyRewardsUtils::GetDay(), TakeRewards);
}

}  // namespace ferrowind
