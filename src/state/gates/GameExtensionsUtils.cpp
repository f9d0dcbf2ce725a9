/*
 * Decides which buttons and features are available, from the tutorial's progress, the current
 * location, the tower's floors and a few flags kept for the run. GetExtensionState computes some
 * answers on the spot and returns the map button from a flag, which CheckMapBtnState has to
 * refresh. Some checks also act: they open locations, finish a tower floor whose time is up and
 * move the tutorial's search along, so calling them more or less often has consequences. The task
 * checks at the end raise progress that lags behind what the player already has.
 */
#include "state/gates/GameExtensionsUtils.h"

#include "locations/mine/MineUtils.h"
#include "machines/catalogue/MachineUtils.h"
#include "progression/tasks/TasksUtils.h"
#include "state/balance/GameBalance.h"
#include "state/character/CharacterUtils.h"
#include "state/map/MapUtils.h"
#include "state/statistics/StatisticUtils.h"
#include "state/tower/TowerUtils.h"
#include "state/wallet/GameUtils.h"
#include "tutorials/progress/TutorialUtils.h"
#include "tutorials/views/FAQController.h"

namespace ferrowind {
namespace {

using enum TUTOR_MAIN;

constexpr std::int64_t kFloorsForLaboratory = 2;
constexpr std::int64_t kFloorsForMine = 3;
constexpr std::int64_t kFloorsForWinter = 13;
constexpr double kRobots = 4;
constexpr double kVipRobots = 6;

constexpr LOCATION_TYPE kBlackMarketLocations[] = {LOCATION_TYPE::DESERT,  LOCATION_TYPE::JUNGLE,
                                                   LOCATION_TYPE::NUCLEAR, LOCATION_TYPE::SWAMP,
                                                   LOCATION_TYPE::VOLCANO, LOCATION_TYPE::WINTER};

// Used as a set: the order has no effect, and a step missing here shows the map button.
constexpr TUTOR_MAIN kStepsWithoutMap[] = {
    MAIN_DIALOG_GREETINGS_1,     MAIN_DIALOG_GREETINGS_2,   MAIN_POINTER_WINDOW_CHARACTER_PANEL,
    MAIN_DIALOG_COLLECT_PRODUCT, MAIN_POINTER_TAKE_PRODUCT, MAIN_WAITING_COLLECT_PRODUCT_1,
    MAIN_DIALOG_GO_MAP_1,
};

constexpr TUTOR_MAIN kStepsWithoutSpeedUp[] = {
    MAIN_DIALOG_GREETINGS_1, MAIN_DIALOG_GREETINGS_2, MAIN_POINTER_TAKE_PRODUCT, MAIN_WAITING_COLLECT_PRODUCT_1,
    MAIN_DIALOG_GO_MAP_1,    MAIN_DIALOG_PLAYER_OK_1, MAIN_POINTER_MAP_BTN_1,    MAIN_POINTER_NUCLEAR_BTN_1,
};

constexpr std::pair<MINE_BUILDING_TYPE, TASK_TYPE> kPlantTasks[] = {
    {MINE_BUILDING_TYPE::MINE_FIRST_PLANT, TASK_TYPE::UPGRADE_PICKAXES_PLANT},
    {MINE_BUILDING_TYPE::MINE_SECOND_PLANT, TASK_TYPE::UPGRADE_DYNAMITE_PLANT},
    {MINE_BUILDING_TYPE::MINE_THIRD_PLANT, TASK_TYPE::UPGRADE_BOMBS_PLANT},
};

/// The state of a run, each member as a run begins it; `ResetRun` puts back a new one.
struct Run {
    // The flags start open, so a button is available until a check or a setter closes it.
    bool isMapBntOpen = true;
    bool isSpeedUpBtnOpen = true;
    bool isAutoCollectOpen = true;
    bool isTransferOpen = true;
    /// Once it is off, it stays off until the game restarts.
    bool isTowncityOpen = true;
};

Run _run;

// More than a read: the search moves the tutorial's current step, so adding, dropping or
// reordering calls can change later answers. The result is used without a null check, so the
// search has to yield a step object even for a finished branch.
TUTOR_MAIN NextStepOf(TUTOR_SUBBRANCH branch) {
    return TutorialUtils::GetFirstActiveFAQ(branch)->TutorNumber();
}

bool IsCurrentStepAmong(std::span<const TUTOR_MAIN> steps) {
    return std::ranges::count(steps, TutorialUtils::GetCurrentFAQType()) > 0;
}

bool HasControllerReached(TUTOR_MAIN step) {
    // Compares enum values, so the numbering of TUTOR_MAIN is part of the logic: a step with a
    // higher number counts as later, whatever its branch. The step comes from the controller here,
    // while IsCurrentStepAmong asks TutorialUtils.
    return FAQController::GetCurrentFAQType() >= step;
}

bool IsBlackMarketOpen() {
    // Being in one of the listed locations is not enough; the nuclear location must also have been
    // visited at least once.
    return std::ranges::count(kBlackMarketLocations, GameUtils::CurrentLocation) > 0 &&
           StatisticUtils::GetVisitsCount(LOCATION_TYPE::NUCLEAR) > 0;
}

// Asking about the button can change the game: outside the two waiting steps it opens the location
// on the map if it is not open yet. During those steps it turns the flag off and leaves the
// location alone. The flag can therefore still give false after the location has opened.
bool CheckTowncity() {
    const TUTOR_MAIN step = NextStepOf(TUTOR_SUBBRANCH::TOWNCITY);
    if (step == TOWNCITY_POINTER_MAP_BTN_1 || step == TOWNCITY_DIALOG_1) {
        _run.isTowncityOpen = false;
    } else if (MapUtils::GetLocationState(LOCATION_TYPE::TOWNCITY) != LOCATION_STATE::OPEN) {
        MapUtils::LocationSimpleOpen(LOCATION_TYPE::TOWNCITY, LOCATION_STATE::OPEN);
    }
    return _run.isTowncityOpen;
}

bool IsNuclearUpgradeOpen() {
    // While the tutor status is true, the controller must have reached the upgrade step; otherwise
    // being at the location is enough.
    return GameUtils::CurrentLocation == LOCATION_TYPE::NUCLEAR &&
           (!GameUtils::GetTutorStatus() || HasControllerReached(NUCLEAR_UPGRADE_DIALOG_UPGRADE_2));
}

bool AreBoostersOpen() {
    // Searched even on the map, since the search moves the tutorial's current step.
    const bool desertFinished = NextStepOf(TUTOR_SUBBRANCH::DESERT) == UNKNOWN;
    if (GameUtils::CurrentLocation == LOCATION_TYPE::MAP) return false;
    return desertFinished || HasControllerReached(ENERGY_DIALOG_UPGRADE_MACHINE_1) || !GameUtils::GetTutorStatus();
}

void OpenWinterWhenDue() {
    if (TowerUtils::GetOpenFloorCount() < kFloorsForWinter) return;
    // Changes the location from CLOSED alone, so repeated calls do nothing more and another state
    // is not overwritten.
    if (MapUtils::GetLocationState(LOCATION_TYPE::WINTER) != LOCATION_STATE::CLOSED) return;
    MapUtils::ChangeLocationState(LOCATION_TYPE::WINTER, LOCATION_STATE::OPEN);
}

// Divides the work by the combined power: work of 1,200 with a power of 10 takes 4 robots 30
// seconds and 6 VIP robots 20. The VIP status and the robots are read at the time of the call, so
// an upgrade during a build shortens all of it, including the part already past.
double FloorBuildSeconds() {
    const double robots = CharacterUtils::GetVIP() ? kVipRobots : kRobots;
    const auto power = GameBalance::GetPowerBuildingRobot(TowerUtils::GetRobotsType(), TowerUtils::GetLevelRobots());
    const double work = GameBalance::GetPowerFloor(Saturate<int>(TowerUtils::GetOpenFloorCount()));
    return work / (robots * static_cast<double>(power));
}

void FinishFloorWhenDue() {
    // Without this test, a floor already waiting to be opened, or one not yet started, would be
    // judged by its start time as well.
    if (TowerUtils::GetStateLastFloor() != TOWER_STATE_LAST_FLOOR::BULDING) return;
    // Strictly less: when 30 seconds are needed, 30 elapsed are not enough. The time is measured
    // from the recorded start, so it runs on between calls.
    if (FloorBuildSeconds() < static_cast<double>(Clock::SecondsSince(TowerUtils::GetStartBuild()))) {
        TowerUtils::SetStateLastFloor(TOWER_STATE_LAST_FLOOR::WAITING_OPENING);
    }
}

void CatchUpTask(TASK_TYPE task, std::int64_t achieved) {
    // Progress may be fractional and its whole part alone is compared: 5 achieved against 2.7
    // appends 3, while 2 achieved against 2.7 appends nothing. Progress is not lowered, and
    // calling again with the same figure adds nothing once the first amount is recorded.
    const double missing = static_cast<double>(achieved) - std::trunc(TasksUtils::GetTaskProgress(task));
    if (missing > 0) TasksUtils::AppendProgress(task, missing);
}

}  // namespace

bool GameExtensionsUtils::IsActiveDailyRewards() {
    // Steps are compared by their order, so the feature stays on for the later ones. Offline
    // income works the same way with its own step.
    return TutorialUtils::GetStepTutor() >= TutorStep::BuySecondFloor;
}

bool GameExtensionsUtils::IsActiveOfflineIncome() {
    return TutorialUtils::GetStepTutor() >= TutorStep::RefuleEnergy;
}

bool GameExtensionsUtils::GetExtensionState(EXTENSION_TYPE type) {
    using enum EXTENSION_TYPE;
    switch (type) {
        case BTN_MAP_OPENED_STATE: return _run.isMapBntOpen;
        case BTN_BLACKMARKET: return IsBlackMarketOpen();
        case BTN_MINE_UPGRADE_STATE: return false;
        // Strictly later than the pointer step, so the button is still hidden while that step is
        // the next one.
        case BTN_ENERGY_RELOAD: return NextStepOf(TUTOR_SUBBRANCH::ENERGY) > ENERGY_POINTER_NUCLEAR_BTN_1;
        case BTN_TOWNCITY_STATE: return CheckTowncity();
        case BTN_NUCLEAR_UPGRADE: return IsNuclearUpgradeOpen();
        case BTN_BUSTERS: return AreBoostersOpen();
        case BTN_MINE_STATE: return TowerUtils::GetOpenFloorCount() >= kFloorsForMine;
        case BTN_LABORATORY_STATE: return TowerUtils::GetOpenFloorCount() >= kFloorsForLaboratory;
    }
    // Reached by a value outside the enum's names; such an extension counts as open.
    return true;
}

// Returns the flags to open without looking at the tutorial, so the checks have to run afterwards
// to close what the current step hides.
void GameExtensionsUtils::ResetRun() {
    _run = {};
}

void GameExtensionsUtils::InitializeExtensionsUtils() {
    CheckMapBtnState();
}

// Also the place where the winter location opens and a finished floor moves on. Both wait for this
// call, so the conditions alone do not bring them about.
void GameExtensionsUtils::CheckMapBtnState() {
    OpenWinterWhenDue();
    FinishFloorWhenDue();
    _run.isMapBntOpen = !IsCurrentStepAmong(kStepsWithoutMap);
}

// Holds until the next CheckMapBtnState or ResetRun, which overwrite it.
void GameExtensionsUtils::SetMapBtnState(bool open) {
    _run.isMapBntOpen = open;
}

void GameExtensionsUtils::CheckSpeedUpBtnState() {
    _run.isSpeedUpBtnOpen = !IsCurrentStepAmong(kStepsWithoutSpeedUp);
}

void GameExtensionsUtils::SetSpeedUpBtnState(bool open) {
    _run.isSpeedUpBtnOpen = open;
}

bool GameExtensionsUtils::GetSetSpeedUpBtn() {
    return _run.isSpeedUpBtnOpen;
}

void GameExtensionsUtils::CheckAutocellectBtnState() {
    // Follows the controller's position and not a list of steps, so the button closes for all
    // steps numbered before this one.
    _run.isAutoCollectOpen = HasControllerReached(ENERGY_DIALOG_UPGRADE_MACHINE_1);
}

void GameExtensionsUtils::SetAutoCollectBtnState(bool open) {
    _run.isAutoCollectOpen = open;
}

bool GameExtensionsUtils::GetAutoCollectBtnState() {
    return _run.isAutoCollectOpen;
}

void GameExtensionsUtils::SetTransferBtnState(bool open) {
    _run.isTransferOpen = open;
}

bool GameExtensionsUtils::GetTransferBtnState() {
    return _run.isTransferOpen;
}

void GameExtensionsUtils::CheckTaskUpgradeMainMachine() {
    // The machine's level is the target, so levels gained before the task began to count are made
    // up for.
    CatchUpTask(TASK_TYPE::UPGRADE_MAIN_MACHINE, MachineUtils::GetMachineLVL(MACHINE_TYPE::MAIN_MACHINE_DESERT_001));
}

void GameExtensionsUtils::CheckTaskBuySecondaryMachine() {
    CatchUpTask(TASK_TYPE::BUY_SECONDARY_MACHINE, std::ssize(MachineUtils::GetAllOpenSecondaryMachinesFromTask()));
}

void GameExtensionsUtils::CheckTaskUpgradeMineBuildings() {
    for (const auto& [plant, task] : kPlantTasks) {
        const std::int64_t level = MineUtils::GetLvlBuildings(plant);
        // Below the top level the task is left alone. On reaching it, everything still missing is
        // appended at once.
        if (level >= MineUtils::kMaxPlantLevel) CatchUpTask(task, level);
    }
}

}  // namespace ferrowind
