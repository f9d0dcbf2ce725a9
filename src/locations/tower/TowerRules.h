#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Clock.h"

/// The arithmetic of building a floor, and the texts that describe one.
namespace ferrowind::TowerRules {

inline constexpr int kTilesPerRow = 9;
inline constexpr int kFewestRows = 2;
/// Without the gold drones.
inline constexpr int kBasicRobots = 4;
inline constexpr std::int64_t kTopRobotLevel = 50;

/// The floor that is being built, or else the next to buy.
int NextFloor();
/// Of one robot of the player's type.
std::int64_t RobotPower(std::int64_t level);
/// Of the next floor.
double BuildSeconds(int robots);

/// The start that leaves the same share of a build done when the robots' power changes.
Ticks RescaledStart(Ticks start, Ticks now, std::int64_t oldPower, std::int64_t newPower);
/// The start that puts the end of a build in the past.
Ticks FinishedStart(Ticks start, Ticks now, double buildSeconds);

/// "H:mm:ss", with all the hours.
std::string FormatBuildTime(double seconds);
/// These two are terms.
std::string FloorName(int floor);
std::string BonusName(int floor);
/// "+ 3%", "- 3%" or "+ 1"; a blank for a department.
std::string BonusAmount(int floor);

}  // namespace ferrowind::TowerRules
