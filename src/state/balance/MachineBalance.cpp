/*
 * Answers for the main machine's levels by reading one column of a fifty-row table, and for the
 * extra machine by scaling the present global mining. `MainLevelAt` is the way into the table, and
 * a level outside 1 to 50 gets a default row from it instead of an error. The factors for the
 * steps within a level come from three separate lists chosen by level range. The extra machine's
 * output follows the player's progress, so it can differ from call to call.
 */
#include "machines/catalogue/MachineUtils.h"
#include "state/Tables.h"
#include "state/balance/GameBalance.h"
#include "state/map/LocationUtils.h"

namespace ferrowind {
namespace {

// The defaults double as the row for a level outside the table, so they are what level 0 or level
// 51 reports.
struct MainLevel {
    std::int64_t price = 1;
    std::int64_t mining = 1;
    float cycleSeconds = 1;
    std::int64_t autoCollect = 0;
    /// The chance of finding product D, in percent.
    double findChance = 0;
};

// clang-format off
/// From level 1.
constexpr MainLevel kMainLevels[] = {
    {            20,   1, 1.0f,           0,     0},
    {           700,   8, 1.0f,           0,     0},
    {          5400,  15, 1.0f,           0,     0},
    {          8000,  25, 1.0f,           0,     0},
    {        16'900,  35, 1.0f,           0,     0},  // 5
    {        25'000,  45, 1.0f,           0,     0},
    {        36'000,  55, 1.0f,           0,     0},
    {        51'000,  65, 1.0f,           0,     0},
    {        75'000,  75, 1.0f,           0,     0},
    {       110'000,  85, 0.9f,           0,     0},  // 10
    {       160'000, 100, 0.9f,           0,     0},
    {       250'000, 115, 0.9f,           0,     0},
    {       380'000, 130, 0.9f,           0,     0},
    {       540'000, 145, 0.9f,           0,     0},
    {     1'000'000, 160, 0.8f,           0,  3.00},  // 15
    {     1'900'000, 175, 0.8f,           0,  3.25},
    {     3'400'000, 190, 0.8f,           0,  3.50},
    {     6'000'000, 205, 0.8f,           0,  3.75},
    {    11'000'000, 220, 0.8f,           0,  4.00},
    {    20'000'000, 235, 0.8f,           0,  4.25},  // 20
    {    40'000'000, 250, 0.8f,           0,  4.50},
    {    73'600'000, 270, 0.8f,           0,  4.75},
    {    83'500'000, 285, 0.8f,           0,  5.00},
    {    95'600'000, 300, 0.8f,           0,  5.25},
    {   108'000'000, 315, 0.8f,           0,  5.50},  // 25
    {   121'500'000, 330, 0.8f,           0,  5.75},
    {   136'500'000, 355, 0.8f,           0,  6.00},
    {   154'000'000, 370, 0.8f,           0,  6.25},
    {   173'000'000, 385, 0.8f,           0,  6.50},
    {   195'000'000, 400, 0.7f,  10'000'000,  6.75},  // 30
    {   219'000'000, 415, 0.7f,  10'000'000,  7.00},
    {   245'500'000, 430, 0.7f,  10'000'000,  7.25},
    {   275'000'000, 445, 0.7f,  10'000'000,  7.50},
    {   308'000'000, 460, 0.7f,  10'000'000,  7.75},
    {   345'500'000, 475, 0.7f,  30'000'000,  8.00},  // 35
    {   388'000'000, 490, 0.7f,  30'000'000,  8.25},
    {   435'000'000, 505, 0.7f,  30'000'000,  8.50},
    {   488'000'000, 520, 0.7f,  30'000'000,  8.75},
    {   547'000'000, 535, 0.7f,  30'000'000,  9.00},
    {   611'000'000, 550, 0.6f,  50'000'000,  9.25},  // 40
    {   685'000'000, 565, 0.6f,  50'000'000,  9.50},
    {   765'000'000, 580, 0.6f,  50'000'000,  9.75},
    {   855'000'000, 595, 0.6f,  50'000'000, 10.00},
    {   955'000'000, 610, 0.6f,  50'000'000, 10.25},
    { 1'900'000'000, 625, 0.6f,  80'000'000, 10.50},  // 45
    { 3'700'000'000, 640, 0.6f,  80'000'000, 10.75},
    { 7'100'000'000, 655, 0.6f,  80'000'000, 11.00},
    {14'000'000'000, 670, 0.6f,  80'000'000, 11.25},
    {27'000'000'000, 685, 0.6f,  80'000'000, 11.50},
    {55'000'000'000, 700, 0.5f, 250'000'000, 12.00},  // 50
};
// clang-format on

/// The factor on a level's price for each of its paid steps.
using StepFactors = std::array<float, 10>;
constexpr StepFactors kEarlySteps = {1.1f, 1.2f, 1.3f, 1.35f, 1.37f, 1.39f, 1.41f, 1.42f, 1.43f, 1.435f};
constexpr StepFactors kSteepSteps = {1.1f, 1.2f, 1.3f, 1.4f, 1.5f, 1.6f, 1.7f, 1.8f, 1.9f, 1.77f};
constexpr StepFactors kGentleSteps = {1.01f, 1.03f, 1.045f, 1.055f, 1.07f, 1.08f, 1.09f, 1.11f, 1.115f, 1.12f};

constexpr std::int64_t kExtraMachineIdleOutput = 10;

// Level 1 is row 0, hence the last argument. Level 50 is row 49, and level 51 is past the end and
// gives the default row.
MainLevel MainLevelAt(int level) {
    return EntryOr(kMainLevels, level, {}, 1);
}

// The ranges are not in one run: levels up to 14 are early, 15 to 21 steep, 22 to 43 gentle, and
// from 44 on steep again. Level 0 and negative levels also get the early list, so a list is
// returned for any level.
const StepFactors& StepFactorsAt(int level) {
    if (level <= 14) return kEarlySteps;
    return level >= 22 && level <= 43 ? kGentleSteps : kSteepSteps;
}

/// Single precision shows in the result: 10,000 a second gives 12,999.
float ExtraMachineFactor(double mining) {
    // The factor applies to the whole amount, so the output drops where a band begins: 49 a second
    // gives 490, but 50 gives 150. In the same way 99 gives 297 and 100 gives 160.
    if (mining < 50) return 10;
    if (mining < 100) return 3;
    return mining < 10'000 ? 1.6f : 1.3f;
}

}  // namespace

double GameBalance::GetCoefficientMachineParametersDependingLocation(MACHINE_TYPE type) {
    const SecondaryMachine& machine = MachineUtils::GetSecondaryMachine(type);
    // Only a machine priced in MONEY is scaled by its location. One sold for another currency
    // keeps a factor of 1 even in the VOLCANO.
    if (machine.GetTypePriceMoney() != MONEY_TYPE::MONEY) return 1;
    switch (machine.GetLocation()) {
        case LOCATION_TYPE::JUNGLE: return 3;
        case LOCATION_TYPE::SWAMP: return 4;
        case LOCATION_TYPE::WINTER: return 6;
        case LOCATION_TYPE::VOLCANO: return 10;
        default: return 1;
    }
}

std::int64_t GameBalance::GetStartPriceMainMachine(int level) {
    return MainLevelAt(level).price;
}

std::int64_t GameBalance::GetStartMiningMainMachine(int level) {
    return MainLevelAt(level).mining;
}

std::int64_t GameBalance::GetAutoCollectMiningMainMachine(int level) {
    // Levels 1 to 29 give 0, and so does a level outside the table, so a caller cannot tell the
    // two apart by this value.
    return MainLevelAt(level).autoCollect;
}

float GameBalance::GetSubCoefficientPriceMainMachine(int level, int subLevel) {
    // Steps count from 0, unlike levels: level 25 with step 3 gives 1.055. Past the tenth step, or
    // below step 0, the factor is 1 and leaves the price as it is.
    return EntryOr(StepFactorsAt(level), subLevel, 1);
}

float GameBalance::GetFillingSpeedMainMachine(int level) {
    // The value falls as the level rises, from 1 at level 1 to 0.5 at level 50, because it is a
    // time and not a rate.
    return MainLevelAt(level).cycleSeconds;
}

double GameBalance::GetChanceFindProductDMainMachine(int level) {
    // Nothing is found before level 15, which starts at 3 percent. Each level then adds 0.25 up to
    // 11.5 at level 49, and level 50 jumps to 12.
    return MainLevelAt(level).findChance;
}

std::int64_t GameBalance::GetExtraMachineExtraction() {
    // Rounding down comes first, so the band and the product use the same whole number: 49.9
    // counts as 49 and gives 490.
    const double mining = std::floor(LocationUtils::GetGlobalMiningInSecond());
    const auto output = Saturate<std::int64_t>(mining * ExtraMachineFactor(mining));
    // Mining below 1 a second rounds down to 0, and this value keeps the machine from producing
    // nothing.
    return output != 0 ? output : kExtraMachineIdleOutput;
}

float GameBalance::GetExtraMachineFillingSpeed() {
    return 1;
}

}  // namespace ferrowind
