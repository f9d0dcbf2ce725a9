/*
 * Offers bonuses at random while the location has them, and turns a tap on one into a video and
 * its reward. The routine picks a free button and slides it in; the button calls back into
 * `ActivateBonus`, which finds the video's placement and the function that pays out. Those
 * functions are static, so a reward does not depend on the panel still being there. Apart from
 * this, the panel shows or hides the multiplier controls by location.
 */
#include "progression/bonuses/BottomInfoPanel.h"

#include <algorithm>

#include "core/Context.h"
#include "core/ads/AdsHelper.h"
#include "core/audio/PlaySound.h"
#include "core/bus/Messenger.h"
#include "engine/base/Random.h"
#include "engine/scene/Scene.h"
#include "progression/bonuses/BonusButtonActivate.h"
#include "state/boosts/BonusesUtils.h"
#include "state/boosts/MultipliersUtils.h"
#include "state/wallet/GameUtils.h"
#include "tutorials/progress/TutorialUtils.h"
#include "ui/flights/FlyReward.h"

namespace ferrowind {
namespace {

const ComponentTypes<BottomInfoPanel> kTypes;

// Ties a bonus to the video that pays for it and to the function that runs as its reward.
struct Placement {
    BONUSES bonus;
    VideoPlace place;
    void (*reward)();
};

constexpr Placement kPlacements[] = {
    {BONUSES::EXTRA_MACHINE_IN_CONTROLLER, VideoPlace::EXTRA_MACHINE, &BottomInfoPanel::ExtraMachineActivate},
    {BONUSES::ENEGY_MACHINE, VideoPlace::ENERGY_MACHINE, &BottomInfoPanel::EnergyMachineActivate},
    {BONUSES::DIAMOND_MACHINE, VideoPlace::DIAMOND_MACHINE, &BottomInfoPanel::DiamondMachineActivate},
    {BONUSES::MONEY_BONUS, VideoPlace::MONEY_BONUS, &BottomInfoPanel::MoneyBonusActivate},
};

/// Whole seconds between an offer and the next look for one.
constexpr int kShortestPause = 10;
constexpr int kLongestPause = 14;

constexpr int kMoneyIcons = 12;
constexpr float kMoneyIconSize = 1.5f;

bool HasOffers(LOCATION_TYPE location) {
    using enum LOCATION_TYPE;
    return location != MAP && location != NUCLEAR && location != TOWNCITY && location != LABORATORY;
}

}  // namespace

void BottomInfoPanel::Describe(Fields& fields) {
    fields.Optional("_multiplierMainController", _multiplierMainController);
    fields.Optional("_dropdownMultiplier", _dropdownMultiplier);
    fields.Optional("_buttonsBonus", _buttonsBonus);
}

void BottomInfoPanel::OnEnable() {
    Messenger::AddListener(MessengerKeys::EXTENSION_UTILS_CHANGED, WhileEnabled(), [this] { CheckExtensionUtils(); });
}

void BottomInfoPanel::Start() {
    CheckExtensionUtils();
    // The routine is started nowhere else, so the flag must be set by now for offers to come.
    if (MultipliersUtils::GetFirstActivateX2Mining()) StartRoutine(SpawnRandomBonus());
}

void BottomInfoPanel::CheckExtensionUtils() {
    // The two are switched as a pair, so a scene that lacks one of them has neither touched.
    if (!_multiplierMainController || !_dropdownMultiplier) return;
    using enum LOCATION_TYPE;
    switch (GameUtils::CurrentLocation) {
        case DESERT:
        case JUNGLE:
        case SWAMP:
        case WINTER:
            _dropdownMultiplier->SetActive(MultipliersUtils::GetFirstActivateX2Mining());
            // The step itself is not enough; the tutorial must have moved past it.
            return _multiplierMainController->SetActive(TutorialUtils::GetStepTutor() > TutorStep::RefuleEnergy);
        case MAP:
        case MINE:
        case NUCLEAR:
        case TOWNCITY:
        case LABORATORY: _dropdownMultiplier->SetActive(false); return _multiplierMainController->SetActive(false);
        default: return;
    }
}

Routine BottomInfoPanel::SpawnRandomBonus() {
    // Both conditions are tested before each round, and the routine ends for good the first time
    // one fails.
    while (HasOffers(GameUtils::CurrentLocation) && Context::AdsHelper->HasVideo()) {
        co_await Seconds(1);
        OfferOne();
        // With the second waited above, looks are 11 to 15 seconds apart. The longest offer,
        // DIAMOND_MACHINE, takes 0.4 + 10 + 0.4 = 10.8 seconds, so it has left before the next one
        // comes.
        co_await Seconds(static_cast<float>(Random::Range(kShortestPause, kLongestPause + 1)));
    }
}

void BottomInfoPanel::OfferOne() const {
    // A copy, because the filter below would otherwise remove buttons from the panel's own list.
    auto candidates = _buttonsBonus;
    std::erase_if(candidates, [](const BonusButtonActivate* offer) {
        const BONUSES bonus = offer->GetBonusType();
        // An offer is dropped while its bonus runs or cools down, and also while its last
        // appearance is too recent.
        return BonusButtonActivate::IsActivateBonus(bonus) || !BonusesUtils::GetCoolDownViewTimer(bonus);
    });
    if (candidates.empty()) return;
    candidates[static_cast<std::size_t>(Random::Range(0, static_cast<int>(candidates.size())))]->MoveInSceneButton();
}

void BottomInfoPanel::ActivateBonus(BONUSES bonusType) {
    PlaySound::ClickBonus();
    // The scene's button gives the same bonus as the controller's offer, and only the latter has a
    // placement.
    if (bonusType == BONUSES::EXTRA_MACHINE_IN_SCENE) bonusType = BONUSES::EXTRA_MACHINE_IN_CONTROLLER;
    const auto* placement = std::ranges::find(kPlacements, bonusType, &Placement::bonus);
    // The bonus may have been started by another button in the meantime, and a second video would
    // then buy nothing new.
    if (placement == std::end(kPlacements) || BonusesUtils::IsBonusActive(bonusType)) return;
    Context::AdsHelper->PlayVideo(placement->reward, placement->place);
}

void BottomInfoPanel::ExtraMachineActivate() {
    // Both kinds start together, so that the scene's button and the offer are busy for the same
    // activation. The refresh has to follow, since it reads the new start time.
    BonusesUtils::SetStartBonusTime(BONUSES::EXTRA_MACHINE_IN_SCENE);
    BonusesUtils::SetStartBonusTime(BONUSES::EXTRA_MACHINE_IN_CONTROLLER);
    BonusButtonActivate::RefreshSceneButton();
    Messenger::Broadcast(MessengerKeys::EXTRA_MACHINE_CHANGED);
}

void BottomInfoPanel::EnergyMachineActivate() {
    BonusesUtils::SetStartBonusTime(BONUSES::ENEGY_MACHINE);
    Messenger::Broadcast(MessengerKeys::ENERGY_MACHINE_CHANGED);
}

void BottomInfoPanel::DiamondMachineActivate() {
    BonusesUtils::SetStartBonusTime(BONUSES::DIAMOND_MACHINE);
    // This machine also needs its mining iterations set, besides its running time.
    BonusesUtils::SetStartMiningIterationsDiamondMachine();
}

void BottomInfoPanel::MoneyBonusActivate() {
    // Reads the sum that was drawn when the offer slid in, so the player gets what the label
    // promised, before rounding.
    const double money = BonusesUtils::GetBonusesMoney();
    GameUtils::AppendMoney(money, false);
    BonusesUtils::SetStartBonusTime(BONUSES::MONEY_BONUS);

    // The icons start from where offers stand, not from the button, which may have slid away
    // during the video. Without that node they start at the origin.
    const Node* offer = Scene::FindByTag("targetBonuses");
    FlyReward({.objectName = REWARD_TYPE::MONEY,
               .startPos = offer ? offer->Position() : Vec2{},
               .amount = kMoneyIcons,
               .resizer = kMoneyIconSize},
              {.credited = money, .sound = "money"});
}

}  // namespace ferrowind
