/*
 * Turns a reward already in the wallet into a show on the HUD. `FlyReward` fills in a missing
 * start and target, wraps the caller's `onComplete`, and hands the flight to `AnimationSource`.
 * When the flight completes, `Arrive` plays the sound, pulses the target and rolls the counter,
 * and then the caller's own callback runs. Nothing here changes a balance; the counters read it at
 * landing time.
 */
#include "ui/flights/FlyReward.h"

#include "core/Context.h"
#include "core/audio/SoundPlayer.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "state/wallet/GameUtils.h"
#include "ui/counters/ValueControllers.h"
#include "ui/flights/AnimationSource.h"
#include "ui/widgets/IconEffects.h"

namespace ferrowind {
namespace {

PRODUCT_TYPE ProductOf(REWARD_TYPE reward) {
    switch (reward) {
        case REWARD_TYPE::PRODUCT_A: return PRODUCT_TYPE::PRODUCT_A;
        case REWARD_TYPE::PRODUCT_B: return PRODUCT_TYPE::PRODUCT_B;
        case REWARD_TYPE::PRODUCT_C: return PRODUCT_TYPE::PRODUCT_C;
        case REWARD_TYPE::PRODUCT_D: return PRODUCT_TYPE::PRODUCT_D;
        default: return PRODUCT_TYPE::NONE;
    }
}

void Arrive(REWARD_TYPE reward, const Arrival& arrival) {
    if (!arrival.sound.empty()) Context::SoundPlayer->PlaySound(arrival.sound);
    if (arrival.pulse) ScaleIconEffect::PulseTagged(arrival.target);
    if (arrival.credited > 0) RollCounter(reward, arrival.credited);
}

}  // namespace

std::string_view HudTargetOf(REWARD_TYPE reward) {
    using enum REWARD_TYPE;
    switch (reward) {
        case MONEY: return "moneyTarget";
        case DIAMOND: return "diamondTarget";
        case ENERGY:
        case MAXIMUM_ENERGY: return "energyTarget";
        case PICK:
        case BOMB:
        case DYNAMITE:
        case DRAWING:
        case OPEN_LOCATION:
        case LOCATION_JUNGLE:
        case LOCATION_VOLCANO: return "btnMap";
        // Products share one landing tag, whichever of them the HUD is showing; a reward with
        // neither a case above nor a product goes to the character panel.
        default: return ProductOf(reward) == PRODUCT_TYPE::NONE ? "CharacterPanel" : "productTarget";
    }
}

// The wallet already holds the credit, so the roll starts below the balance: with 150 held and 50
// credited, it runs from 100 to 150. A product rolls just when it is the one its counter shows.
void RollCounter(REWARD_TYPE reward, double credited) {
    const PRODUCT_TYPE product = ProductOf(reward);
    if (reward == REWARD_TYPE::MONEY) {
        const double money = GameUtils::GetMoney();
        if (auto* counter = Scene::Find<MoneyValueController>())
            counter->OnAnimationAppendMoney(money - credited, money);
    } else if (reward == REWARD_TYPE::DIAMOND) {
        const auto diamonds = static_cast<double>(GameUtils::GetDiamond());
        auto* counter = Scene::Find<DiamondValueController>();
        if (counter) counter->OnAnimationAppendDiamond(diamonds - credited, diamonds);
    } else if (product != PRODUCT_TYPE::NONE && product == ProductValueController::ShownProduct()) {
        const double held = GameUtils::GetProduct(product);
        if (auto* counter = Scene::Find<ProductValueController>())
            counter->OnAnimationAppendProduct(held - credited, held);
    }
}

void FlyReward(Flight flight, Arrival arrival) {
    // A zero position counts as unset, so a flight cannot start from the exact origin of the
    // world.
    if (flight.startPos == Vec2{}) flight.startPos = Camera::View().Centre();
    if (arrival.target.empty()) arrival.target = HudTargetOf(flight.objectName);
    // The old callback is moved into the new one before the assignment replaces it. `arrival` is
    // copied, not moved, because its target is still read below.
    flight.onComplete = [reward = flight.objectName, arrival, then = std::move(flight.onComplete)] {
        Arrive(reward, arrival);
        if (then) then();
    };
    Context::AnimationSource->AnimateObject(arrival.target, flight);
}

}  // namespace ferrowind
