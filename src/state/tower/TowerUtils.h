#pragma once

#include <cstdint>

#include "engine/base/Clock.h"
#include "state/tower/TowerTypes.h"

namespace ferrowind {

/// The tower, the floor being built on top of it, and the robots that build it. Nothing is announced.
class TowerUtils {
public:
    static void Initialize();
    static void ClearProgress();
    static void Forget();

    /// Counts the ground floor, so it is also the number of the floor to build next.
    static std::int64_t GetOpenFloorCount();
    static void SetOpenFloorCount(std::int64_t count);

    static TOWER_STATE_LAST_FLOOR GetStateLastFloor();
    static void SetStateLastFloor(TOWER_STATE_LAST_FLOOR state);

    /// The tiles of the dome that are already gone.
    static std::int64_t GetOpenTiles();
    static void SetOpenTiles(std::int64_t count);

    /// A speed-up moves it back.
    static Ticks GetStartBuild();
    static void SetStartBuild(Ticks utc);

    static std::int64_t GetLevelRobots();
    static void UpgradeLevelRobots(std::int64_t count);

    static ROBOT_TYPE GetRobotsType();
    /// Premium robots stay premium.
    static void SetRobotsType(ROBOT_TYPE type);
};

}  // namespace ferrowind
