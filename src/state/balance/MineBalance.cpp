/*
 * Ties each mine plant to the one tool it makes, and derives the tool's making time, its limit and
 * the plant's price from that pairing. Time and limit start from the tool and ask `MineUtils` for
 * the plant's present level, while the price starts from the building and takes the level from the
 * caller. Without a matching row, time and limit are 0 and the price is 1.
 */
#include "locations/mine/MineUtils.h"
#include "state/Tables.h"
#include "state/balance/GameBalance.h"
#include "state/character/CharacterUtils.h"

namespace ferrowind {
namespace {

// One column for each plant. The defaults are the prices for a level outside 1 to 30.
struct PlantPrices {
    std::int64_t first = 1;
    std::int64_t second = 1;
    std::int64_t third = 1;
};

// clang-format off
/// From level 1. Level 21 is meant to be cheaper than level 20.
constexpr PlantPrices kPlantPrices[] = {
    {      250'000,        400'000,        650'000},
    {      600'000,        700'000,      1'100'000},
    {    1'100'000,      1'400'000,      2'200'000},
    {    1'800'000,      2'200'000,      3'600'000},
    {    2'900'000,      3'600'000,      5'900'000},  // 5
    {    4'700'000,      5'800'000,      9'500'000},
    {    7'600'000,      9'400'000,     15'400'000},
    {   12'300'000,     15'200'000,     24'900'000},
    {   19'900'000,     24'600'000,     40'300'000},
    {   32'200'000,     39'800'000,     65'200'000},  // 10
    {   52'100'000,     64'400'000,    105'500'000},
    {   84'300'000,    104'200'000,    170'700'000},
    {  136'400'000,    168'600'000,    276'200'000},
    {  220'700'000,    272'800'000,    446'900'000},
    {  357'100'000,    441'400'000,    723'100'000},  // 15
    {  577'800'000,    714'200'000,  1'170'000'000},
    {  934'900'000,  1'155'600'000,  1'893'100'000},
    {1'512'700'000,  1'869'800'000,  3'063'100'000},
    {2'447'600'000,  3'025'400'000,  4'956'200'000},
    {3'960'300'000,  4'895'200'000,  8'019'300'000},  // 20
    {3'524'350'000,  4'752'360'000,  7'785'300'000},
    {4'116'560'000,  5'788'540'000,  9'482'760'000},
    {4'202'500'000,  6'324'540'000, 10'360'840'000},
    {4'575'480'000,  7'267'850'000, 11'906'160'000},
    {4'827'890'000,  8'155'430'000, 13'360'200'000},  // 25
    {5'171'850'000,  9'253'970'000, 15'159'820'000},
    {5'499'860'000, 10'445'640'000, 17'112'010'000},
    {5'869'440'000, 11'819'770'000, 19'363'100'000},
    {6'253'120'000, 13'359'250'000, 21'885'070'000},
    {6'667'410'000, 15'107'410'000, 24'748'900'000},  // 30
};
// clang-format on

struct Plant {
    MINE_BUILDING_TYPE building;
    MineGameToolType tool;
    Ticks timePerLevel;
    // Names the column of `kPlantPrices` that belongs to this plant, so one table serves all three
    // and a lookup needs no switch.
    std::int64_t PlantPrices::*price;
};

constexpr Plant kPlants[] = {
    {MINE_BUILDING_TYPE::MINE_FIRST_PLANT, MineGameToolType::PICK, 2 * kTicksPerMinute, &PlantPrices::first},
    {MINE_BUILDING_TYPE::MINE_SECOND_PLANT, MineGameToolType::DYNAMITE, 3 * kTicksPerMinute, &PlantPrices::second},
    {MINE_BUILDING_TYPE::MINE_THIRD_PLANT, MineGameToolType::BOMB, 5 * kTicksPerMinute, &PlantPrices::third},
};

/// Fifty single-precision hundredths, a shade under a half.
constexpr double kVipTimeSaving = 50.0 * 0.01f;

}  // namespace

Ticks GameBalance::GetTimeCreateMineTools(MineGameToolType tool) {
    const Plant* plant = FindRow(kPlants, &Plant::tool, tool);
    if (!plant) return 0;
    // Tools take longer as their plant grows: a PICK takes 2 minutes at level 1 and 6 at level 3.
    // At level 0 the time is 0.
    const Ticks time = MineUtils::GetLvlBuildings(plant->building) * plant->timePerLevel;
    // The saving is a little less than half, so what remains is a little more than half: 6 minutes
    // come down to just over 3.
    return CharacterUtils::GetVIP() ? time - Saturate<Ticks>(static_cast<double>(time) * kVipTimeSaving) : time;
}

std::int64_t GameBalance::GetMaxMineTools(MineGameToolType tool) {
    const Plant* plant = FindRow(kPlants, &Plant::tool, tool);
    // The limit is the plant's level itself, so a plant at level 4 allows 4 of its tool.
    return plant ? MineUtils::GetLvlBuildings(plant->building) : 0;
}

std::int64_t GameBalance::GetPriceMineBuildind(MINE_BUILDING_TYPE plant, std::int64_t level) {
    const Plant* row = FindRow(kPlants, &Plant::building, plant);
    // The `->` binds before the `.*`, so the row is fetched first and the plant's column is then
    // read from it. The second plant at level 2 costs 700,000, and at level 31 the default row
    // gives 1.
    return row ? EntryOr(kPlantPrices, level, {}, 1).*row->price : 1;
}

}  // namespace ferrowind
