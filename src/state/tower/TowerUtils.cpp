#include "state/tower/TowerUtils.h"

#include "state/SavedField.h"

namespace ferrowind {
namespace {

constexpr std::string_view STR_OPEN_FLOOR_COUNT = "OPEN_FLOOR_COUNT";
constexpr std::string_view STR_LAST_FLOOR_STATE = "FLOOR_STATE_";
constexpr std::string_view STR_OPEN_TILES = "OPEN_TILES_";
constexpr std::string_view STR_TIME_START_BUILD = "TIME_START_BUILD_";
constexpr std::string_view STR_LEVEL_ROBOTS = "LEVEL_ROBOTS_";
constexpr std::string_view STR_TYPE_ROBOT = "TYPE_ROBOT_";

constexpr std::int64_t kGroundFloorOnly = 1;
/// A new game starts one lower.
constexpr std::int64_t kRobotLevelAfterWipe = 1;

SavedLong _currentFloor(STR_OPEN_FLOOR_COUNT, kGroundFloorOnly);
SavedField _stateLastFloor(STR_LAST_FLOOR_STATE, TOWER_STATE_LAST_FLOOR::OPEN);
SavedLong _openTiles(STR_OPEN_TILES);
SavedLong _timeStartBuild(STR_TIME_START_BUILD);
SavedLong _levelRobots(STR_LEVEL_ROBOTS);
SavedField _robotType(STR_TYPE_ROBOT, ROBOT_TYPE::NORMAL);

}  // namespace

void TowerUtils::Initialize() {
    _currentFloor.LoadOrSet(kGroundFloorOnly);
    _stateLastFloor.Load();
    _openTiles.Load();
    _timeStartBuild.Load();
    _levelRobots.Load();
    _robotType.Load();
}

void TowerUtils::ClearProgress() {
    _currentFloor.Reset();
    _stateLastFloor.Reset();
    _openTiles.Reset();
    _timeStartBuild.Reset();
    _levelRobots.Set(kRobotLevelAfterWipe);
    _robotType.Reset();
}

void TowerUtils::Forget() {
    _currentFloor.Forget();
    _stateLastFloor.Forget();
    _openTiles.Forget();
    _timeStartBuild.Forget();
    _levelRobots.Forget();
    _robotType.Forget();
}

std::int64_t TowerUtils::GetOpenFloorCount() {
    return std::max(kGroundFloorOnly, _currentFloor.Get());
}

void TowerUtils::SetOpenFloorCount(std::int64_t count) {
    _currentFloor.Set(count);
}

TOWER_STATE_LAST_FLOOR TowerUtils::GetStateLastFloor() {
    return _stateLastFloor.Get();
}

void TowerUtils::SetStateLastFloor(TOWER_STATE_LAST_FLOOR state) {
    _stateLastFloor.Set(state);
}

std::int64_t TowerUtils::GetOpenTiles() {
    return _openTiles.Get();
}

void TowerUtils::SetOpenTiles(std::int64_t count) {
    _openTiles.Set(count);
}

Ticks TowerUtils::GetStartBuild() {
    return _timeStartBuild.Get();
}

void TowerUtils::SetStartBuild(Ticks utc) {
    _timeStartBuild.Set(utc);
}

std::int64_t TowerUtils::GetLevelRobots() {
    return _levelRobots.Get();
}

void TowerUtils::UpgradeLevelRobots(std::int64_t count) {
    _levelRobots.Add(count);
}

ROBOT_TYPE TowerUtils::GetRobotsType() {
    return _robotType.Get();
}

void TowerUtils::SetRobotsType(ROBOT_TYPE type) {
    if (_robotType.Get() != ROBOT_TYPE::PREMIUM) _robotType.Set(type);
}

}  // namespace ferrowind
