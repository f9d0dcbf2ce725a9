/*
 * Remembers for each event whether its start popup has been seen, and hands out rewards by passing
 * them to the part of the game state that owns them. The marks are read from and written to the
 * save directly, with no copy held here. AppendReward neither checks nor records a claim, so
 * calling it twice pays twice.
 */
#include "progression/events/EventUtils.h"

#include "core/Context.h"
#include "core/save/DataHelper.h"
#include "engine/base/Numbers.h"
#include "locations/mine/MineUtils.h"
#include "progression/shop/PremiumPurchaseUtils.h"
#include "state/boosts/MultipliersUtils.h"
#include "state/character/CharacterUtils.h"
#include "state/chests/ChestUtils.h"
#include "state/energy/EnergyUtils.h"
#include "state/wallet/GameUtils.h"

namespace ferrowind {
namespace {

constexpr auto GAME_EVENT_SHOWN_KEY = "EventUtils.GAME_EVENT_SHOWN_KEY";

// The enumerator's name is part of the key, so renaming one would lose the marks already saved
// under the old name.
std::string ShownKey(GAME_EVENT_TYPE event) {
    return GAME_EVENT_SHOWN_KEY + EnumName(event);
}

}  // namespace

bool EventUtils::IsShown(GAME_EVENT_TYPE event) {
    return Context::DataHelper->GetLong(ShownKey(event)) == 1;
}

void EventUtils::MarkShown(GAME_EVENT_TYPE event) {
    Context::DataHelper->SetLong(ShownKey(event), 1);
}

void EventUtils::SetAsNonShown(GAME_EVENT_TYPE event) {
    Context::DataHelper->SetLong(ShownKey(event), 0);
}

void EventUtils::AppendReward(REWARD_TYPE type, double amount) {
    using enum REWARD_TYPE;
    // Kinds that are counted in pieces take this integer, while energy and money pass the double
    // on unconverted. A plain cast would be undefined for a value beyond the range of int.
    const int whole = Saturate<int>(amount);
    switch (type) {
        case DIAMOND: return GameUtils::AppendDiamond(whole, true);
        case ENERGY: return EnergyUtils::AppendEnergy(amount);
        case MONEY: return GameUtils::AppendMoney(amount, true);
        case BONUS_MINING_X4: return MultipliersUtils::SetAmountMultiplier(MULTIPLIERS_TYPE::MULTIPLIER_X4, whole);
        case BONUS_MINING_X6: return MultipliersUtils::SetAmountMultiplier(MULTIPLIERS_TYPE::MULTIPLIER_X6, whole);
        case NORMAL_CHEST: return ChestUtils::AppendChests(CHEST_TYPE::NORMAL, whole);
        case UNIQUE_CHEST: return ChestUtils::AppendChests(CHEST_TYPE::UNIQUE, whole);
        case RARE_CHEST: return ChestUtils::AppendChests(CHEST_TYPE::RARE, whole);
        case PICK: return MineUtils::AppendUsedTools(MineGameToolType::PICK, whole);
        case BOMB: return MineUtils::AppendUsedTools(MineGameToolType::BOMB, whole);
        case DYNAMITE: return MineUtils::AppendUsedTools(MineGameToolType::DYNAMITE, whole);
        // The amount plays no part here: the reward opens the green costume, whatever number comes
        // with it.
        case COUSTUME: return CharacterUtils::OpenCostume(COSTUME_TYPE::GREEN);
        case TICKET: return PremiumPurchaseUtils::AppendFreeRewardTickets(whole);
        default: return;
    }
}

}  // namespace ferrowind
