/*
 * Opens the dialogs that meet a player at launch, one after the other. Start leads to the check
 * for offline income. When that dialog closes, the daily reward is offered and a flight of icons
 * shows any credited income; when the absence or the tower falls short, the daily reward can come
 * at once.
 */
#include "ui/offline_income/PassiveIncomeController.h"

#include "core/Context.h"
#include "core/bus/Messenger.h"
#include "engine/scene/Scene.h"
#include "progression/daily/DailyRewardsController.h"
#include "state/absence/DailyRewardsUtils.h"
#include "state/absence/PassiveIncomeUtils.h"
#include "state/gates/GameExtensionsUtils.h"
#include "state/tower/TowerUtils.h"
#include "ui/flights/FlyReward.h"
#include "ui/hub/FerrowindDialogsContainer.h"
#include "ui/offline_income/PassiveIncomeDialog.h"

namespace ferrowind {
namespace {

const ComponentTypes<PassiveIncomeController> kTypes;

constexpr std::int64_t kFloorsNeeded = 4;
constexpr std::int64_t kIcons = 12;
constexpr float kFlightSeconds = 0.7f;

}  // namespace

void PassiveIncomeController::Start() {
    // The flag outlives this component and is set even if nothing opens, so a controller that
    // starts later does nothing.
    if (!std::exchange(Context::IsTakePassiveMining, true)) CheckOfflineIncome();
}

void PassiveIncomeController::CheckOfflineIncome() {
    if (!GameExtensionsUtils::IsActiveOfflineIncome()) return;
    // Both limits are inclusive: 120 seconds, the default, and 4 floors are enough.
    if (PassiveIncomeUtils::GetTimeOutSeconds() >= minSecondsCome && TowerUtils::GetOpenFloorCount() >= kFloorsNeeded) {
        Dialog* dialog = FerrowindDialogsContainer::InScene()->ShowPassiveIncomeDialog(GetNode());
        dialog->AddHiddenHandler(this, [this](const Node& hidden) { SpawnResources(hidden); });
    } else if (GameExtensionsUtils::IsActiveDailyRewards()) {
        ShowDailyRewards();
    }
}

void PassiveIncomeController::SpawnResources(const Node& dialog) const {
    ShowDailyRewards();
    const auto credited = dialog.Require<PassiveIncomeDialog>().Credited();
    if (!credited) return;
    // Income collected while the dialog was on view was added without a broadcast, so that the
    // news goes out when the flight ends.
    const auto announce = [] { Messenger::Broadcast(MessengerKeys::PRODUCT_CHANGED); };
    FlyReward({.objectName = REWARD_TYPE::PRODUCT_A, .time = kFlightSeconds, .amount = kIcons, .onComplete = announce},
              {.credited = *credited});
}

void PassiveIncomeController::ShowDailyRewards() const {
    const auto* daily = Scene::Find<DailyRewardsController>();
    if (daily && DailyRewardsUtils::IsRewardAvailable()) daily->ShowDailyRewardsIfAvailable(GetNode());
}

}  // namespace ferrowind
