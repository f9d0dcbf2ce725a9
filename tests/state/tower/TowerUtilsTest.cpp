/*
 * Checks that the tower's building state and its robots come back from the save after a restart,
 * and that a new game begins with one open floor.
 */
#include "state/tower/TowerUtils.h"

#include "support/GameTest.h"

namespace ferrowind {
namespace {

using TowerUtilsTest = GameTest;

TEST_F(TowerUtilsTest, ABuildAndItsRobotsSurviveARestart) {
    EXPECT_EQ(Save().GetLong("OPEN_FLOOR_COUNT"), 1);
    EXPECT_EQ(TowerUtils::GetStateLastFloor(), TOWER_STATE_LAST_FLOOR::OPEN);
    TowerUtils::SetStateLastFloor(TOWER_STATE_LAST_FLOOR::BULDING);
    TowerUtils::SetStartBuild(123);
    TowerUtils::SetOpenTiles(7);
    TowerUtils::UpgradeLevelRobots(1);
    TowerUtils::UpgradeLevelRobots(1);
    // Overwrites the 7 set above in the save itself. Reading 8 after the restart shows that the
    // tiles are loaded from this key and that quitting does not write the old count back.
    Save().SetLong("OPEN_TILES_", 8);
    Restart();
    EXPECT_EQ(TowerUtils::GetStateLastFloor(), TOWER_STATE_LAST_FLOOR::BULDING);
    EXPECT_EQ(TowerUtils::GetStartBuild(), 123);
    EXPECT_EQ(TowerUtils::GetOpenTiles(), 8);
    EXPECT_EQ(TowerUtils::GetLevelRobots(), 2);
}

// The later request for FAST is ignored, not stored.
TEST_F(TowerUtilsTest, PremiumRobotsAreNeverDowngraded) {
    TowerUtils::SetRobotsType(ROBOT_TYPE::PREMIUM);
    TowerUtils::SetRobotsType(ROBOT_TYPE::FAST);
    Restart();
    EXPECT_EQ(TowerUtils::GetRobotsType(), ROBOT_TYPE::PREMIUM);
}

}  // namespace
}  // namespace ferrowind
