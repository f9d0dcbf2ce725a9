/*
 * Holds the tower's progress in one file-local memory of saved fields, each tied to its own store
 * key. Initialize loads the fields and has to run before the getters can answer from a save. After
 * that the getters and setters work on the same fields, mostly passing values straight through.
 * Two rules live here rather than with the callers: the floor count never reads below the ground
 * floor, and premium robots are not replaced.
 */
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

/// The store's memory, each member as a new program holds it before loading; `Forget` puts back a new one.
struct Memory {
    SavedLong currentFloor{STR_OPEN_FLOOR_COUNT, kGroundFloorOnly};
    SavedField<TOWER_STATE_LAST_FLOOR> stateLastFloor{STR_LAST_FLOOR_STATE, TOWER_STATE_LAST_FLOOR::OPEN};
    SavedLong openTiles{STR_OPEN_TILES};
    SavedLong timeStartBuild{STR_TIME_START_BUILD};
    SavedLong levelRobots{STR_LEVEL_ROBOTS};
    SavedField<ROBOT_TYPE> robotType{STR_TYPE_ROBOT, ROBOT_TYPE::NORMAL};
};

Memory _memory;

}  // namespace

void TowerUtils::Initialize() {
    _memory.currentFloor.LoadOrSet(kGroundFloorOnly);
    _memory.stateLastFloor.Load();
    _memory.openTiles.Load();
    _memory.timeStartBuild.Load();
    _memory.levelRobots.Load();
    _memory.robotType.Load();
}

// Five of the six fields go back to their defaults. The robots' level is set by value, because its
// wiped value of 1 differs from the default that the field starts with.
void TowerUtils::ClearProgress() {
    _memory.currentFloor.Reset();
    _memory.stateLastFloor.Reset();
    _memory.openTiles.Reset();
    _memory.timeStartBuild.Reset();
    _memory.levelRobots.Set(kRobotLevelAfterWipe);
    _memory.robotType.Reset();
}

// Assigns a newly built Memory, so Initialize has to run again before the getters can answer from
// the save.
void TowerUtils::Forget() {
    _memory = {};
}

// The lower bound is applied on reading, while the setter stores what it is given: a stored 0
// reads as 1, and a stored 4 as 4.
std::int64_t TowerUtils::GetOpenFloorCount() {
    return std::max(kGroundFloorOnly, _memory.currentFloor.Get());
}

void TowerUtils::SetOpenFloorCount(std::int64_t count) {
    _memory.currentFloor.Set(count);
}

TOWER_STATE_LAST_FLOOR TowerUtils::GetStateLastFloor() {
    return _memory.stateLastFloor.Get();
}

void TowerUtils::SetStateLastFloor(TOWER_STATE_LAST_FLOOR state) {
    _memory.stateLastFloor.Set(state);
}

std::int64_t TowerUtils::GetOpenTiles() {
    return _memory.openTiles.Get();
}

void TowerUtils::SetOpenTiles(std::int64_t count) {
    _memory.openTiles.Set(count);
}

Ticks TowerUtils::GetStartBuild() {
    return _memory.timeStartBuild.Get();
}

void TowerUtils::SetStartBuild(Ticks utc) {
    _memory.timeStartBuild.Set(utc);
}

std::int64_t TowerUtils::GetLevelRobots() {
    return _memory.levelRobots.Get();
}

// Takes the number of levels to add, not the level to reach: from level 1, a count of 2 gives 3.
void TowerUtils::UpgradeLevelRobots(std::int64_t count) {
    _memory.levelRobots.Add(count);
}

ROBOT_TYPE TowerUtils::GetRobotsType() {
    return _memory.robotType.Get();
}

void TowerUtils::SetRobotsType(ROBOT_TYPE type) {
    // Once the type is PREMIUM, setting NORMAL or FAST does nothing; ClearProgress and Forget are
    // the ways back to NORMAL. The test reads the loaded value, so it depends on Initialize having
    // run.
    if (_memory.robotType.Get() != ROBOT_TYPE::PREMIUM) _memory.robotType.Set(type);
}

}  // namespace ferrowind
