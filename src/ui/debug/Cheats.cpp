/*
 * Changes the player's state directly, for testing, by calling the state utilities or by opening a
 * dialog in the running scene. Small helpers apply one change to a whole range of an enum or
 * switch a bonus on and off, and the public functions are mostly single calls on top of them. No
 * state is kept here between calls. Wipe is the one that outlasts its call: it leaves a handler
 * behind that does the work when the scene changes.
 */
#include "ui/debug/Cheats.h"

#include <algorithm>

#include "core/Context.h"
#include "core/PlayerState.h"
#include "core/ads/AdsHelper.h"
#include "engine/scene/Scene.h"
#include "locations/laboratory/ConstructorItemUtils.h"
#include "locations/mine/MineUtils.h"
#include "machines/catalogue/MachineUtils.h"
#include "progression/bonuses/BottomInfoPanel.h"
#include "progression/events/TimeEvent.h"
#include "progression/events/TimeEventMachines.h"
#include "progression/multipliers/MultiplierControls.h"
#include "state/boosts/BonusesUtils.h"
#include "state/character/CharacterUtils.h"
#include "state/chests/ChestUtils.h"
#include "state/energy/EnergyUtils.h"
#include "state/map/LocationUtils.h"
#include "state/map/MapUtils.h"
#include "state/statistics/StatisticUtils.h"
#include "state/wallet/GameUtils.h"
#include "tutorials/progress/TutorialUtils.h"
#include "ui/hub/FerrowindDialogsContainer.h"

namespace ferrowind::Cheats {
namespace {

using enum MACHINE_PLACE;

constexpr double kEventProduct = 1e60;
constexpr int kExperience = 100;
constexpr int kTools = 10;
constexpr int kEventHours = 72;
constexpr int kStorageLevels = 1000;
constexpr int kLastGeneration = 2;
constexpr std::string_view kPlace = "Debug";

/// Both bounds are included.
template <NamedEnum E>
std::vector<E> Between(E first, E last) {
    // Compares by enum order, so a range takes in whatever is declared between its bounds. Equal
    // bounds give that one value, and a first bound above the last gives none.
    std::vector<E> values = EnumValues<E>();
    std::erase_if(values, [first, last](E value) { return value < first || value > last; });
    return values;
}

void SetPlaces(MACHINE_PLACE first, MACHINE_PLACE last, MACHINE_PLACE_STATE state) {
    for (const MACHINE_PLACE place : Between(first, last)) LocationUtils::SetMachinePlaceState(place, state);
}

void OwnLastGenerations(MACHINE_TYPE first, MACHINE_TYPE last) {
    std::vector<MACHINE_TYPE> types = Between(first, last);
    // Only model index 2 is kept, so a range such as 1c to 9c may sweep over the other models
    // declared between its bounds without owning them.
    std::erase_if(types, [](MACHINE_TYPE type) { return MachineUtils::GetIndexModelMachine(type) != kLastGeneration; });
    // Two passes: every kept machine is put in its place before the first level is set.
    for (const MACHINE_TYPE type : types) MachineUtils::SetSecondaryMachineOnPlace(type, MACHINE_STATE::ACTIVE);
    for (const MACHINE_TYPE type : types) MachineUtils::SetMachineLVL(type, 1);
}

void ToggleBonus(std::initializer_list<BONUSES> kinds, void (*activate)()) {
    // One running kind is enough to end them all. If only EXTRA_MACHINE_IN_SCENE runs, for
    // example, AddExtraMachine resets both of its kinds instead of starting the missing one. A
    // start needs a BottomInfoPanel in the scene, and without one nothing happens.
    if (std::ranges::any_of(kinds, BonusesUtils::IsBonusActive)) {
        for (const BONUSES kind : kinds) BonusesUtils::ResetBonusTime(kind);
    } else if (Scene::Find<BottomInfoPanel>()) {
        activate();
    }
}

void SetAllParts(CONSTRUCTOR_PART_STATE state) {
    for (const auto item : EnumValues<CONSTRUCTOR_ITEM_TYPE>()) {
        // The enums list NONE among their values, so it is skipped here and for the parts below,
        // and no state is written for it.
        if (item == CONSTRUCTOR_ITEM_TYPE::NONE) continue;
        for (const auto part : EnumValues<CONSTRUCTOR_PART_TYPE>()) {
            if (part != CONSTRUCTOR_PART_TYPE::NONE) ConstructorItemUtils::SetPartState(item, part, state);
        }
    }
}

}  // namespace

void AppendDiamond(int power) {
    // The power is worked out as a double and then converted to a 64-bit count: 2 gives 100
    // diamonds and 4 gives 10000.
    GameUtils::AppendDiamond(Saturate<std::int64_t>(std::pow(10.0, power)), true);
}

// The whole balance is asked for as a single price, and the result is dropped because there is
// nobody to report it to.
void DecreaseDiamond() {
    (void)GameUtils::TrySpendDiamonds(GameUtils::GetDiamond());
}

void Add100kEventProduct() {
    GameUtils::AppendProduct(PRODUCT_TYPE::PRODUCT_EVENT, kEventProduct, false);
    GameUtils::AppendProduct(PRODUCT_TYPE::PRODUCT_UNIQ, kEventProduct, false);
}

void Add1kExp() {
    CharacterUtils::SetAccumulatedExperience(kExperience);
}

void AppendNormalChests() {
    ChestUtils::AppendChests(CHEST_TYPE::NORMAL, 1);
}

void AppendUniqueChests() {
    ChestUtils::AppendChests(CHEST_TYPE::UNIQUE, 1);
}

void AppendRareChests() {
    ChestUtils::AppendChests(CHEST_TYPE::RARE, 1);
}

void AppendPick() {
    MineUtils::AppendUsedTools(MineGameToolType::PICK, kTools);
}

void AppendDynamite() {
    MineUtils::AppendUsedTools(MineGameToolType::DYNAMITE, kTools);
}

void AppendBomb() {
    MineUtils::AppendUsedTools(MineGameToolType::BOMB, kTools);
}

void AddX2() {
    // Does nothing in a scene without the multiplier's controller.
    if (Scene::Find<MultiplierMainController>()) MultiplierMainController::MultiplierActive();
}

void AddAutoCollect() {
    BottomInfoPanel::AutoCollectActivate();
}

void AddEnergyMachine() {
    ToggleBonus({BONUSES::ENEGY_MACHINE}, BottomInfoPanel::EnergyMachineActivate);
}

void AddDiamondMachine() {
    ToggleBonus({BONUSES::DIAMOND_MACHINE}, BottomInfoPanel::DiamondMachineActivate);
}

void AddExtraMachine() {
    ToggleBonus({BONUSES::EXTRA_MACHINE_IN_SCENE, BONUSES::EXTRA_MACHINE_IN_CONTROLLER},
                BottomInfoPanel::ExtraMachineActivate);
}

void OpenAsteroidEvent() {
    // Sets up the event's machines first, then gives the event its 72 hours.
    MachineUtils::InitializeAsteroidEvent();
    TimeEventMachines::SetTimeEvent(0, kEventHours);
}

// Takes back the finished count, the reward progress and both event currencies, then sets up the
// machines of the sea and asteroid events anew. ResetAllProducts in the debug dialog leaves these
// two currencies alone.
void ClearEvent() {
    StatisticUtils::ClearFinishedEventsCount();
    TimeEvent::Rewards.ClearProgress();
    GameUtils::SetProduct(PRODUCT_TYPE::PRODUCT_EVENT, 0);
    GameUtils::SetProduct(PRODUCT_TYPE::PRODUCT_UNIQ, 0);
    MachineUtils::InitializeSeaEvent();
    MachineUtils::InitializeAsteroidEvent();
}

void ShowVip2() {
    FerrowindDialogsContainer::InScene()->ShowOfferVipDialog(PREMIUM_PURCHASE_TYPE::START_PACK, kPlace);
}

void ShowVip3() {
    FerrowindDialogsContainer::InScene()->ShowOfferVipDialog(PREMIUM_PURCHASE_TYPE::SALE_VIP_PACK, kPlace);
}

void ShowADS() {
    // The callback is empty, so nothing is paid out for the video here.
    Context::AdsHelper->PlayVideo([] {}, VideoPlace::DEBUG_TEST_ADS);
}

void SpawnRateUsDialog() {
    FerrowindDialogsContainer::InScene()->ShowRevewDialog();
}

void OpenLocations() {
    TutorialUtils::CompleteAllTutor();
    GameUtils::SetTutorStatus(false);
    StatisticUtils::SetLowEnergyCount(1);

    // The swamp gets all nine places, the desert only its second. Jungle and winter get their
    // first place, and their places 02 to 09 are set to CLOSED without a look at their earlier
    // state.
    SetPlaces(PLACE_SWAMP_01, PLACE_SWAMP_09, MACHINE_PLACE_STATE::UNLOCKED);
    SetPlaces(PLACE_DESERT_02, PLACE_DESERT_02, MACHINE_PLACE_STATE::UNLOCKED);
    SetPlaces(PLACE_JUNGLE_01, PLACE_JUNGLE_01, MACHINE_PLACE_STATE::UNLOCKED);
    SetPlaces(PLACE_JUNGLE_02, PLACE_JUNGLE_09, MACHINE_PLACE_STATE::CLOSED);
    SetPlaces(PLACE_WINTER_01, PLACE_WINTER_01, MACHINE_PLACE_STATE::UNLOCKED);
    SetPlaces(PLACE_WINTER_02, PLACE_WINTER_09, MACHINE_PLACE_STATE::CLOSED);

    using enum LOCATION_TYPE;
    for (const LOCATION_TYPE location : {TOWNCITY, SWAMP, LABORATORY, MINE, JUNGLE, WINTER}) {
        MapUtils::LocationSimpleOpen(location, LOCATION_STATE::OPEN);
    }
}

void OpenAllMachines() {
    EnergyUtils::IncreaseLVLEnergyStorage(kStorageLevels);
    EnergyUtils::AppendEnergy(EnergyUtils::GetMaxEnergy());

    // Split into two ranges so that nothing declared between 06 and 08 is touched.
    SetPlaces(PLACE_DESERT_01, PLACE_DESERT_06, MACHINE_PLACE_STATE::UNLOCKED);
    SetPlaces(PLACE_DESERT_08, PLACE_DESERT_10, MACHINE_PLACE_STATE::UNLOCKED);
    SetPlaces(PLACE_SWAMP_01, PLACE_SWAMP_09, MACHINE_PLACE_STATE::UNLOCKED);
    OwnLastGenerations(MACHINE_TYPE::MACHINE_SWAMP_1c, MACHINE_TYPE::MACHINE_SWAMP_9c);

    // Has to follow the desert ranges above, which include this place and would set it back to
    // UNLOCKED.
    LocationUtils::SetMachinePlaceState(PLACE_DESERT_02, MACHINE_PLACE_STATE::OPEN);
    SetPlaces(PLACE_JUNGLE_01, PLACE_JUNGLE_09, MACHINE_PLACE_STATE::OPEN);
    OwnLastGenerations(MACHINE_TYPE::MACHINE_JUNGLE_1c, MACHINE_TYPE::MACHINE_JUNGLE_9c);
}

void OpenSwamp() {
    MapUtils::ChangeLocationState(LOCATION_TYPE::SWAMP, LOCATION_STATE::OPEN);
    // Goes by machine slot instead of by place, through the other form of SetMachinePlaceState.
    for (const MACHINE_SUB_TYPE slot : Between(MACHINE_SUB_TYPE::SWAMP_1, MACHINE_SUB_TYPE::SWAMP_9)) {
        LocationUtils::SetMachinePlaceState(slot, MACHINE_PLACE_STATE::UNLOCKED);
    }
}

void OpenAllCostume() {
    CharacterUtils::OpenAllCostume();
}

void OpenAllCostumeButton() {
    SetAllParts(CONSTRUCTOR_PART_STATE::FOUND);
}

void LoseAllParts() {
    SetAllParts(CONSTRUCTOR_PART_STATE::NOT_FOUND);
}

void Wipe(bool withTutorial) {
    // The running scene writes its old values as it goes down.
    const Lifetime context = Context::Instance;
    // Registered before the load below, so that the change to the "wiping" scene sets it off. By
    // then the old scene has gone and can't write its values over the cleared save.
    Scene::OnChanged.Add(context, [context, withTutorial] {
        // Removed first, because the load of scene 0 at the end is another change of scene and
        // would start the wipe over again.
        Scene::OnChanged.Remove(context);
        PlayerState::ClearAllProgress();
        // Written between the clearing and InitializeGame, so the fresh game is set up with the
        // tutorial already switched off.
        if (!withTutorial) GameUtils::SetTutorStatus(false);
        PlayerState::InitializeGame();
        Scene::Load(0);
    });
    Scene::Load("wiping");
}

}  // namespace ferrowind::Cheats
