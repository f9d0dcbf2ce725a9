/*
 * Sends the icons of a level-up reward flying to the HUD, with amount, size and sound chosen by
 * its type.
 */
#include "engine/scene/Scene.h"
#include "progression/rewards/RewardController.h"
#include "ui/flights/FlyReward.h"

namespace ferrowind {
namespace {

constexpr float kFlightSeconds = 0.7f;
constexpr std::int64_t kMoneyIcons = 10;
constexpr float kCurrencyIconSize = 2;

}  // namespace

void RewardController::FlyRewardLevelUP(REWARD_TYPE type, std::int64_t count) {
    // A scene that lacks either target gets no flight.
    if (!Scene::FindByTag("moneyTarget") || !Scene::FindByTag(HudTargetOf(type))) return;

    using enum REWARD_TYPE;
    Flight flight{.objectName = type, .time = kFlightSeconds, .flyOutOfDialog = true};
    switch (type) {
        case MONEY:
        case DIAMOND:
            // Diamonds fly one icon each, so 9 for level 50, while money flies ten whatever the
            // sum.
            flight.amount = type == MONEY ? kMoneyIcons : count;
            flight.resizer = kCurrencyIconSize;
            return FlyReward(flight, {.credited = static_cast<double>(count), .sound = "money"});
        case NORMAL_CHEST:
        case UNIQUE_CHEST:
        // Chests set no amount, so their count doesn't change the flight.
        case RARE_CHEST: return FlyReward(flight, {.sound = "reward_1", .pulse = false});
        case LOCATION_JUNGLE:
        case LOCATION_VOLCANO: return FlyReward(flight, {.sound = "reward_1"});
        default: return FlyReward(flight, {.target = "moneyTarget", .pulse = false});
    }
}

}  // namespace ferrowind
