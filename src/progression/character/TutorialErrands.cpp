/*
 * Maps the steps of the tutorial to the locations where they are played, and pays out the
 * tutorial's rewards. A payout picks its way of crediting by the reward's type and adjusts one
 * flight and one arrival as it goes, which are launched together at the end. Money, diamonds and
 * multipliers are credited before the flight, a blueprint part when it completes.
 */
#include "progression/character/TutorialErrands.h"

#include "engine/scene/Scene.h"
#include "locations/laboratory/HologramAddController.h"
#include "state/boosts/MultipliersUtils.h"
#include "state/wallet/GameUtils.h"
#include "tutorials/progress/TutorialUtils.h"
#include "ui/flights/FlyReward.h"

namespace ferrowind {
namespace {

constexpr std::int64_t kMoneyIcons = 10;
constexpr float kIconSize = 1.5f;

MULTIPLIERS_TYPE MultiplierOf(REWARD_TYPE reward) {
    switch (reward) {
        case REWARD_TYPE::BONUS_MINING_X4: return MULTIPLIERS_TYPE::MULTIPLIER_X4;
        case REWARD_TYPE::BONUS_MINING_X6: return MULTIPLIERS_TYPE::MULTIPLIER_X6;
        case REWARD_TYPE::BONUS_MINING_X10: return MULTIPLIERS_TYPE::MULTIPLIER_X10;
        // NONE marks a reward that is no multiplier, which lets AppendRewardTutor go on to its
        // next case.
        default: return MULTIPLIERS_TYPE::NONE;
    }
}

void GrantBlueprintPart() {
    // When the laboratory is in the scene, its own controller adds the part; elsewhere the static
    // variant does so without a dialog.
    if (const auto* laboratory = Scene::Find<HologramAddController>()) return laboratory->AddRandomPart();
    HologramAddController::AddRandomPartWithoutDialog();
}

}  // namespace

LOCATION_TYPE TutorPlace(TutorStep step, int subStep) {
    using enum LOCATION_TYPE;
    switch (step) {
        case TutorStep::CollectUranus:
        case TutorStep::UpgradeMainMachine:
        case TutorStep::UpgradeSecondaryMachine: return DESERT;
        case TutorStep::SellUranus:
        case TutorStep::RefuleEnergy:
        case TutorStep::UpgradeNuclearStation: return NUCLEAR;
        case TutorStep::BuyFirstFloor: return TOWNCITY;
        // Some steps begin in the town and move on: sub-step 0 is played in TOWNCITY, and from
        // sub-step 1 on this one is in LABORATORY.
        case TutorStep::BuySecondFloor: return subStep > 0 ? LABORATORY : TOWNCITY;
        case TutorStep::Mine: return subStep > 0 ? MINE : TOWNCITY;
        default: return NONE;
    }
}

void AppendRewardTutor(const RewardsTutorial& reward, Vec2 from) {
    const auto count = static_cast<double>(reward.CountReward);
    Flight flight{.objectName = reward.RewardType, .startPos = from, .resizer = kIconSize};
    Arrival arrival{.target = "iconPlayerPosition"};

    if (reward.RewardType == REWARD_TYPE::DIAMOND) {
        GameUtils::AppendDiamond(reward.CountReward, false);
        flight.amount = reward.CountReward;
        // Replaces the whole arrival, so the player icon set as the target above no longer applies
        // to diamonds, nor to money below.
        arrival = {.credited = count};
    } else if (reward.RewardType == REWARD_TYPE::MONEY) {
        GameUtils::AppendMoney(count, false);
        // The flight's amount is fixed at 10 whatever the sum, while the arrival carries the real
        // count.
        flight.amount = kMoneyIcons;
        arrival = {.credited = count};
    } else if (const MULTIPLIERS_TYPE type = MultiplierOf(reward.RewardType); type != MULTIPLIERS_TYPE::NONE) {
        MultipliersUtils::SetAmountMultiplier(type, reward.CountReward);
        flight.resizer = 1;
    } else if (reward.RewardType == REWARD_TYPE::DRAWING) {
        flight.resizer = 1;
        flight.onComplete = GrantBlueprintPart;
    }
    FlyReward(flight, arrival);
}

}  // namespace ferrowind
