/*
 * Works out how long the next floor takes to build and makes the texts that describe a floor. It
 * keeps no state: figures come from TowerUtils and GameBalance, the rest from the arguments.
 * BuildSeconds divides the floor's figure by the joint power of the robots, so neither factor may
 * be zero.
 */
#include "locations/tower/TowerRules.h"

#include <fmt/core.h>

#include <algorithm>

#include "progression/rewards/RewardController.h"
#include "state/balance/GameBalance.h"
#include "state/tower/TowerUtils.h"

namespace ferrowind::TowerRules {

int NextFloor() {
    return Saturate<int>(TowerUtils::GetOpenFloorCount());
}

std::int64_t RobotPower(std::int64_t level) {
    return GameBalance::GetPowerBuildingRobot(TowerUtils::GetRobotsType(), level);
}

double BuildSeconds(int robots) {
    const auto power = static_cast<double>(RobotPower(TowerUtils::GetLevelRobots()));
    return GameBalance::GetPowerFloor(NextFloor()) / (power * robots);
}

Ticks RescaledStart(Ticks start, Ticks now, std::int64_t oldPower, std::int64_t newPower) {
    // Elapsed time times the old power is the work done; dividing by the new power turns it back
    // into time. With 100 ticks gone and power rising from 2 to 4, 200 / 4 puts the start 50 ticks
    // before now.
    return now - SaturatingMultiply(SaturatingSubtract(now, start), oldPower) / newPower;
}

Ticks FinishedStart(Ticks start, Ticks now, double buildSeconds) {
    const Ticks length = Saturate<Ticks>(buildSeconds) * kTicksPerSecond;
    // Whole seconds alone would leave a fraction to go in the build's first second.
    return std::min(start, now - kTicksPerSecond) - length;
}

std::string FormatBuildTime(double seconds) {
    const auto whole = Saturate<std::int64_t>(seconds);
    // 3725 seconds gives 1:02:05; the hours are not wrapped at 24.
    return fmt::format("{}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
}

std::string FloorName(int floor) {
    return fmt::format("FLOOR_NAME_{}", floor);
}

std::string BonusName(int floor) {
    return "REWARD_" + EnumName(RewardController::GetRewardPerBuyNewFloor(floor).RewardType);
}

std::string BonusAmount(int floor) {
    const auto [type, count] = RewardController::GetRewardPerBuyNewFloor(floor);
    if (count <= 0) return " ";
    return fmt::format("{} {}{}", type == REWARD_TYPE::CONSUMPTION_ENERGY ? '-' : '+', count,
                       type == REWARD_TYPE::COEFFICIENT_SALES_PRODUCT ? "" : "%");
}

}  // namespace ferrowind::TowerRules
