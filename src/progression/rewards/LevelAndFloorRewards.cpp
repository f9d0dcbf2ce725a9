/*
 * Looks up what a character level or a tower floor gives, and pays out level rewards.
 * GetRewardLevelUP only names a level's rewards, and ApplyRewardLevelUP pays one of them. Floor
 * bonuses are not stored as totals: GetRewardFloor counts them anew from the open floors at each
 * call.
 */
#include <algorithm>

#include "progression/rewards/RewardController.h"
#include "state/chests/ChestUtils.h"
#include "state/map/MapUtils.h"
#include "state/tower/TowerUtils.h"
#include "state/wallet/GameUtils.h"

namespace ferrowind {
namespace {

using enum REWARD_TYPE;

/// The rewards of a run of character levels.
struct LevelRun {
    // Both ends belong to the run. Runs must not overlap, since the first match wins.
    int firstLevel;
    int lastLevel;
    std::int64_t money;
    // Given on top of the money.
    REWARD_TYPE second;
    std::int64_t secondCount;
};

// clang-format off
constexpr LevelRun kLevelRuns[] = {
    { 1,  5,        10'000, DIAMOND,          1},
    { 6,  8,        10'000, NORMAL_CHEST,     1},
    { 9,  9,        10'000, LOCATION_JUNGLE,  1},
    {10, 10,        10'000, NORMAL_CHEST,     1},
    {11, 14,       100'000, NORMAL_CHEST,     1},
    {15, 15,       100'000, DIAMOND,          2},
    {16, 19,       100'000, NORMAL_CHEST,     1},
    {20, 20,       100'000, DIAMOND,          3},
    {21, 24,     1'000'000, UNIQUE_CHEST,     1},
    {25, 25,     1'000'000, DIAMOND,          4},
    {26, 28,    10'000'000, UNIQUE_CHEST,     1},
    {29, 29,    10'000'000, LOCATION_VOLCANO, 1},
    {30, 30,    10'000'000, UNIQUE_CHEST,     1},
    {31, 34,   100'000'000, UNIQUE_CHEST,     1},
    {35, 35,   100'000'000, DIAMOND,          6},
    {36, 39,   100'000'000, UNIQUE_CHEST,     1},
    {40, 40,   100'000'000, DIAMOND,          7},
    {41, 44, 1'000'000'000, RARE_CHEST,       1},
    {45, 45, 1'000'000'000, DIAMOND,          8},
    {46, 49, 1'000'000'000, RARE_CHEST,       1},
    {50, 50, 1'000'000'000, DIAMOND,          9},
};

// A bonus and the floors that bring it, each of which adds reward.Count once.
struct FloorBonus {
    RewardPerBuyNewFloor reward;
    /// Padded with zeros.
    std::array<int, 11> floors;
};

// Each floor from 1 to 50 stands in exactly one row. Each bonus type has a single row, on which
// GetRewardFloor relies, as it stops at the first match.
constexpr FloorBonus kFloorBonuses[] = {
    {{RESEARCH_DEPARTMENT,         0}, {1}},
    {{DEVELOPMENT_DEPARTMENT,      0}, {2}},
    {{EXCAVATION_DEPARTMENT,       0}, {3}},
    {{COEFFICIENT,                 3}, {4,  9, 14, 18, 23}},
    {{COEFFICIENT_SALES_PRODUCT,   1}, {5, 10, 15, 20, 28, 32, 36, 40, 44, 48}},
    {{SAVING_COST_UPGRADE_MACHINE, 3}, {6, 11, 16, 21, 25, 29, 33, 37, 41, 45, 49}},
    {{CONSUMPTION_ENERGY,          3}, {7, 12, 19, 24, 26, 30, 34, 38, 42, 46, 50}},
    {{MAXIMUM_ENERGY,              3}, {8, 13, 17, 22, 27, 31, 35, 39, 43, 47}},
};
// clang-format on

}  // namespace

// Level 22 gives 1,000,000 money and one UNIQUE_CHEST. A level outside 1 to 50 gives an empty
// reward.
RewardLevelUP RewardController::GetRewardLevelUP(std::int64_t level) {
    for (const LevelRun& run : kLevelRuns) {
        if (run.firstLevel <= level && level <= run.lastLevel) {
            return {level, MONEY, run.money, run.second, run.secondCount};
        }
    }
    return {};
}

// Pays a single reward, so a level takes one call for the money and one for the second reward. The
// count plays no part for the two locations, and types not listed are ignored.
void RewardController::ApplyRewardLevelUP(REWARD_TYPE type, std::int64_t count) {
    switch (type) {
        case DIAMOND: return GameUtils::AppendDiamond(count, false);
        case MONEY: return GameUtils::AppendMoney(static_cast<double>(count), false);
        case NORMAL_CHEST: return ChestUtils::AppendChests(CHEST_TYPE::NORMAL, count);
        case UNIQUE_CHEST: return ChestUtils::AppendChests(CHEST_TYPE::UNIQUE, count);
        case RARE_CHEST: return ChestUtils::AppendChests(CHEST_TYPE::RARE, count);
        case LOCATION_JUNGLE: return MapUtils::ChangeLocationState(LOCATION_TYPE::JUNGLE, LOCATION_STATE::OPEN);
        case LOCATION_VOLCANO: return MapUtils::ChangeLocationState(LOCATION_TYPE::VOLCANO, LOCATION_STATE::OPEN);
        default: return;
    }
}

RewardPerBuyNewFloor RewardController::GetRewardPerBuyNewFloor(int floor) {
    // Without this, floor 0 would match the padding and give the first row's RESEARCH_DEPARTMENT.
    if (floor < 1) return {};
    for (const auto& [reward, floors] : kFloorBonuses) {
        if (std::ranges::find(floors, floor) != floors.end()) return reward;
    }
    return {};
}

double RewardController::GetRewardFloor(REWARD_TYPE bonus) {
    // The count includes the ground floor, whose number is 0.
    const auto isOpen = [count = TowerUtils::GetOpenFloorCount()](int floor) { return 0 < floor && floor < count; };
    for (const auto& [reward, floors] : kFloorBonuses) {
        if (reward.RewardType != bonus) continue;
        // With a count of 15, floors 1 to 14 are open, so COEFFICIENT has 4, 9 and 14 and gives 3
        // times 3, which is 9. The departments have a Count of 0 and give 0.
        return reward.Count * static_cast<double>(std::ranges::count_if(floors, isOpen));
    }
    return 0;
}

}  // namespace ferrowind
