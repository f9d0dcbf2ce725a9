/*
 * Changes saved purchases, costumes, currency and counters directly, or jumps to a scene, each
 * function standing on its own.
 */
#include "locations/hud/DeveloperOperations.h"

#include "core/session/SessionUtils.h"
#include "engine/content/Preferences.h"
#include "engine/scene/Scene.h"
#include "progression/shop/PremiumPurchaseUtils.h"
#include "state/SavedField.h"
#include "state/character/CostumeTypes.h"
#include "state/statistics/StatisticUtils.h"
#include "state/wallet/GameUtils.h"

namespace ferrowind::DeveloperOperations {
namespace {

constexpr std::int64_t kDiamonds = 1000;
constexpr std::int64_t kTickets = 3;

}  // namespace

void OpenAsteroidScene() {
    Scene::Load("asteroid");
}

void ClearSkipRewardsTime() {
    // Both records are reset, the purchase as well as the skipped time, since either one could
    // remain without the other.
    PremiumPurchaseUtils::SetPurchased(PREMIUM_PURCHASE_TYPE::NO_ADS, false);
    PremiumPurchaseUtils::SetSkippedRewardsTime(0);
}

void SetClearCostumeStates() {
    using enum COSTUME_TYPE;
    // Just these four costumes are written; the state of any other stays as it was saved.
    for (const COSTUME_TYPE costume : {GREEN, YELLOW, WHITE, GOLD}) {
        const COSTUME_STATE state = costume == YELLOW ? COSTUME_STATE::OPEN : COSTUME_STATE::CLOSED;
        Context::DataHelper->SetLong(KeyByValue("COSTUME_STATE_", costume), EnumValue(state));
    }
    StatisticUtils::SetCostumeChangingCount(0);
}

void AddDiamonds() {
    GameUtils::AppendDiamond(kDiamonds, true);
}

void ClearInterstitialCount() {
    Preferences::SetInt(SessionUtils::INTESTITIAL_SHOWN, 0);
}

void Add10Tickets() {
    // Adds to the tickets already held, so repeated calls accumulate: two calls give 6.
    PremiumPurchaseUtils::AppendFreeRewardTickets(kTickets);
}

void ClearNoAdsPass() {
    Add10Tickets();
}

}  // namespace ferrowind::DeveloperOperations
