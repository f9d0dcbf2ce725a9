/*
 * Makes a save of a far advanced game in a temporary folder, then opens a game on it and plays it
 * frame by frame. Preparation has two stages: known values are written straight into the save and
 * the preferences while no game is open, then a short-lived game fills the machine places through
 * its own state classes. That game has ended before the lasting one opens the same folder. From
 * then on `Enter` changes the scene and `Step` moves time on.
 */
#include "LateGame.h"

#include <cstdint>
#include <stdexcept>

#include "core/save/TycoonDataHelper.h"
#include "engine/content/Preferences.h"
#include "engine/scene/Scene.h"
#include "machines/catalogue/MachineUtils.h"
#include "state/energy/EnergyUtils.h"
#include "state/map/LocationUtils.h"

namespace ferrowind {
namespace {

struct Saved {
    std::string_view key;
    std::int64_t value;
};

// `Seed` writes these keys letter for letter, trailing underscores included.
constexpr Saved kLongs[] = {
    {"RATE_US_SHOWN", 1},
    {"SHOW_OFFER_DIALOG_START_", 1},
    {"SHOW_OFFER_DIALOG_SALE_", 1},
    {"EventUtils.GAME_EVENT_SHOWN_KEYOCEAN", 1},
    {"EventUtils.GAME_EVENT_SHOWN_KEYASTEROID", 1},
    {"STATS_LEFT_EVENTS", 2},
    {"InitializeOldTutorial", 1},
    {"StateTutor_", 1000},
    {"StateTutor_UpgradeNuclearStation", 1},
    {"STATS_VISITS_NUCLEAR", 1},
    {"STR_FIRST_ACTIVATE_X2_SECONDS_LEFT", 1},
    {"CHARACTER_LVL", 30},
    {"OPEN_FLOOR_COUNT", 25},
    {"LEVEL_ROBOTS_", 5},
    {"LOCATION_STATE_TOWNCITY", 4},
    {"LOCATION_STATE_LABORATORY", 4},
    {"LOCATION_STATE_MINE", 4},
    {"LOCATION_STATE_JUNGLE", 4},
    {"LOCATION_STATE_SWAMP", 4},
    {"LOCATION_STATE_WINTER", 4},
    {"LOCATION_STATE_VOLCANO", 4},
    {"PlayerState.DIAMOND", 2000},
    {"COUNT_NORMAL_CHESTS_", 2},
    {"COUNT_UNIQUE_CHESTS_", 1},
    {"COUNT_RARE_CHESTS_", 1},
    {"ENERGY_LVL_STORAGE", 2},
    {"LVL_BUILDINGS_MINE_FIRST_PLANT", 1},
    {"LVL_BUILDINGS_MINE_SECOND_PLANT", 1},
    {"LVL_BUILDINGS_MINE_THIRD_PLANT", 1},
};

// Only the ends of the keys: `Seed` puts the common beginning before each, as in
// REWARD_TUTORIAL_COMPLETE_BUY_FIRST_FLOOR.
constexpr std::string_view kTutorialRewards[] = {
    "MAIN_WAITING_COLLECT_PRODUCT_1",
    "MAIN_WAITING_SELL_PRODUCT_1",
    "MAIN_WAITING_UPGRADE_MAIN_MACHINE_MORE",
    "MAIN_WAITING_PURCHASE_MACHINE_1",
    "ENERGY_WAITING_FULL",
    "ACTIVATE_BONUS_X2",
    "TOWNCITY_DIALOG_1",
    "BUY_FIRST_FLOOR",
    "NUCLEAR_DIALOG_BUILD_MANAGER_FLOOR",
    "BUY_SECOND_FLOOR",
    "LABORATORY_POINTER_LABORATORY",
    "BUY_THIRD_FLOOR",
    "MINE_POINTER_BTN",
    "MINE_WAITING_UPGRADE_MINE",
};

constexpr LOCATION_TYPE kMachineLocations[] = {
    LOCATION_TYPE::DESERT,  LOCATION_TYPE::JUNGLE, LOCATION_TYPE::SWAMP,    LOCATION_TYPE::WINTER,
    LOCATION_TYPE::VOLCANO, LOCATION_TYPE::OCEAN,  LOCATION_TYPE::ASTEROID,
};

// The save is a local, closed on return, so `Prepare` can open a game on the folder next. The
// preferences are opened on this folder before the first value is set in them.
void Seed(const std::filesystem::path& folder) {
    DataHelper save = OpenSave(folder);
    Preferences::Open(folder / "preferences.json");
    constexpr std::string_view kConsent = "GdprService.GDPR:0.0.1";
    // Consent goes under the same key into both the preferences and the save.
    Preferences::SetInt(kConsent, 1);
    save.SetPrefLong(kConsent, 1);
    for (const auto& [key, value] : kLongs) save.SetLong(key, value);
    for (const std::string_view step : kTutorialRewards) {
        save.SetLong(std::string("REWARD_TUTORIAL_COMPLETE_").append(step), 4);
    }
    save.SetDouble("PlayerState.MONEY", 1e12);
    save.SetDouble("ENERGY_CURRENT", 1e6);
    save.SetDouble("STATS_PRODUCT_EVENT", 1);
    Preferences::Save();
}

// Called while a game is open, as it works through that game's state. Slots count from 1 but
// generations from 0, hence the `- 1` for the last generation.
void FillEveryPlace() {
    for (const LOCATION_TYPE location : kMachineLocations) {
        for (int slot = 1; slot <= kSlotsPerLocation; ++slot) {
            const MACHINE_TYPE type = MachineOfSlot(location, slot, kGenerationsPerSlot - 1);
            LocationUtils::SetMachinePlaceState(MachineSlot(location, slot), MACHINE_PLACE_STATE::OPEN);
            MachineUtils::SetMachineLVL(type, 1);
            MachineUtils::SetSecondaryMachineOnPlace(type, MACHINE_STATE::ACTIVE);
        }
    }
}

// Lets the folder be filled within the initialiser of `_game`, before the game's constructor sees
// it.
std::filesystem::path Prepared(const std::filesystem::path& folder) {
    LateGame::Prepare(folder);
    return folder;
}

}  // namespace

// Relies on `_folder` being declared before `_game`: the folder exists when the game is built, and
// outlives it.
LateGame::LateGame() : _game({.dataFolder = Prepared(_folder.Path())}) {}

void LateGame::Prepare(const std::filesystem::path& dataFolder) {
    Seed(dataFolder);
    // Ends with this function, and so writes its last changes before anyone else opens the folder.
    Game game({.dataFolder = dataFolder});
    FillEveryPlace();
    game.Step(kFrame);
}

void LateGame::Enter(std::string_view scene) {
    Scene::Load(scene);
    for (int frame = 0; frame < kSettleFrames; ++frame) Step();
    // Checked after the 300 settling frames, since a scene may send the player elsewhere while it
    // plays, and the figures would then belong to another scene.
    if (Scene::Name() != scene) throw std::runtime_error("the game left " + std::string(scene) + " by itself");
}

void LateGame::Step() {
    // Topped up before the frame, so that the machines' work in it starts from full energy.
    if (EnergyUtils::GetEnergy() < EnergyUtils::GetMaxEnergy()) EnergyUtils::SetEnergy(EnergyUtils::GetMaxEnergy());
    _game.Step(kFrame);
}

}  // namespace ferrowind
