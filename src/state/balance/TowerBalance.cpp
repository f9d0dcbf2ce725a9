/*
 * Answers balance questions from constant tables and turns floor rewards into fractional bonuses.
 * The three floor getters share one lookup that makes up a row for a floor outside the table,
 * while robot power is worked out from the level. Tiles are reached in two steps, first the queue
 * and then the position in it. Nothing here keeps state, so the calls need no order.
 */
#include "progression/rewards/RewardController.h"
#include "state/Tables.h"
#include "state/balance/GameBalance.h"

namespace ferrowind {
namespace {

struct Floor {
    double price;
    std::int64_t diamonds;
    double power;
};

// Floors 24 and 25 and every floor outside the table share this power.
constexpr double kTopFloorPower = 137'399'291;
/// In money and in diamonds alike, for each floor of the height.
constexpr std::int64_t kPriceBeyondTable = 1'000'000'000;

// clang-format off
/// From floor 1.
constexpr Floor kFloors[] = {
    {                    1,  10,         10'000},
    {               25'000,  20,         20'000},
    {               75'000,  30,         35'000},
    {              300'000,  40,        110'000},
    {            2'062'500,  50,        130'000},  // 5
    {           14'218'750,  64,        150'000},
    {           63'984'375,  83,        170'000},
    {          351'914'063,  91,        190'000},
    {        2'287'441'406, 101,        210'000},
    {       12'580'927'734, 111,        230'000},  // 10
    {       56'614'174'805, 122,        250'000},
    {      198'149'611'816, 134,        300'000},
    {      495'374'029'541, 161,        350'000},
    {      743'061'044'312, 193,        400'000},
    {    1'857'652'610'779, 231,        450'000},  // 15
    {    5'572'957'832'336, 243,        500'000},
    {   16'718'873'497'009, 255,        550'000},
    {   50'156'620'491'028, 260,        600'000},
    {  100'313'240'982'056, 266,        650'000},
    {  200'626'481'964'111, 271,        700'000},  // 20
    {  401'252'963'928'223, 276,        750'000},
    {  802'505'927'856'445, 282,        800'000},
    {1'605'011'855'712'890, 287,        850'000},
    {3'210'023'711'425'780, 293, kTopFloorPower},
    {6'420'047'422'851'560, 300, kTopFloorPower},  // 25
};

/// From level 0.
constexpr std::int64_t kRobotPrices[] = {
              1000,           1000,           2000,           4000,           8000,
            16'000,         32'000,         64'000,        128'000,        256'000,
           512'000,      1'024'000,      2'048'000,      4'096'000,      8'192'000,
        12'288'000,     18'432'000,     27'648'000,     41'472'000,     62'208'000,
        93'312'000,    139'968'000,    209'952'000,    314'928'000,    472'392'000,
       708'588'000,  1'062'882'000,  1'594'323'000,  2'391'484'500,  3'587'226'750,
     3'945'949'425,  4'340'544'368,  4'774'598'804,  5'252'058'685,  5'777'264'553,
     6'354'991'008,  6'990'490'109,  7'689'539'120,  8'458'493'032,  9'304'342'335,
    10'234'776'569, 11'258'254'226, 12'384'079'649, 13'622'487'613, 14'984'736'375,
    16'483'210'012, 18'131'531'013, 19'944'684'115, 21'939'152'526, 24'133'067'779,
    24'133'067'779,
};

// Each queue holds every number from 0 to its length less one exactly once, so an edit must swap
// entries rather than overwrite one. There are nine entries to a row: 18 here, then 27, 36, 45 and
// 54 below.
constexpr int kTwoRows[] = {
    13,  9,  7,  2, 11, 17,  3, 14,  6,  0, 16,  5, 15, 10,  1,  8,  4, 12,
};
constexpr int kThreeRows[] = {
    15,  8, 20,  4, 19,  1,  5, 21, 18,  3, 14, 26,  0, 25, 13, 24, 11,  7, 22, 12, 10, 16,  6,  2, 23,  9, 17,
};
constexpr int kFourRows[] = {
    22, 14, 21,  7,  9, 16, 31,  3, 27, 20, 13, 26,  4, 15, 29,  5, 30, 35,  0, 34, 25,  8, 33, 17,  2, 19, 32,
    10, 28, 23, 11, 24,  1, 18,  6, 12,
};
constexpr int kFiveRows[] = {
    24, 19,  4, 33, 16,  0, 29, 13,  8, 44, 18,  3, 23, 31, 11, 35,  7, 40, 15,  2, 37, 43, 20, 28, 10, 22, 26,
    41,  6, 39, 30, 38,  1, 25, 36, 17, 34,  9, 14, 32, 12,  5, 21, 27, 42,
};
constexpr int kSixRows[] = {
    32, 15, 37,  2, 41, 21,  7, 27, 17, 31, 10, 50, 20,  1, 42, 13, 36, 26, 40,  6, 53,  8, 47, 19, 52, 30, 16,
    38, 25,  3, 51, 22, 46, 11, 28, 48, 33, 14, 43, 45, 34,  0, 49, 39,  9, 23, 29, 44,  4, 35, 18, 12, 24,  5,
};
// clang-format on

constexpr std::span<const int> _queueDestroy[] = {kTwoRows, kThreeRows, kFourRows, kFiveRows, kSixRows};

// Rows count from 1, hence the last argument: floor 5 reads the fifth row, with a price of
// 2'062'500, 50 diamonds and a power of 130'000. Floor 26 has no row and costs 26'000'000'000 in
// either currency.
Floor FloorAt(int floor) {
    // The constant is 64-bit, so the product fits for any int floor.
    const std::int64_t price = floor * kPriceBeyondTable;
    return EntryOr(kFloors, floor, {static_cast<double>(price), price, kTopFloorPower}, 1);
}

/// The floors give percentages. The hundredth is single precision, and every price and output inherits its error.
double FloorBonus(REWARD_TYPE type) {
    // A reward of 15 comes out as roughly 0.15, so callers get a fraction, not a percentage.
    return RewardController::GetRewardFloor(type) * 0.01f;
}

}  // namespace

double GameBalance::GetBonusMaximumEnergy() {
    return FloorBonus(REWARD_TYPE::MAXIMUM_ENERGY);
}

double GameBalance::GetBonusEnergyConsumption() {
    return FloorBonus(REWARD_TYPE::CONSUMPTION_ENERGY);
}

double GameBalance::GetBonusCoefficientMining() {
    return FloorBonus(REWARD_TYPE::COEFFICIENT);
}

double GameBalance::GetBonusSavingCostUpgradingMachines() {
    return FloorBonus(REWARD_TYPE::SAVING_COST_UPGRADE_MACHINE);
}

double GameBalance::GetPriceFloor(int floor) {
    return FloorAt(floor).price;
}

std::int64_t GameBalance::GetPriceFloorForDiamond(int floor) {
    return FloorAt(floor).diamonds;
}

double GameBalance::GetPowerFloor(int floor) {
    return FloorAt(floor).power;
}

// Power grows in a straight line from a base for each type: at level 10 a normal robot gives 10 *
// 8 + 28 = 108, a fast one 196 and a premium one 350.
std::int64_t GameBalance::GetPowerBuildingRobot(ROBOT_TYPE type, std::int64_t level) {
    const auto power = [level](int perLevel, int base) {
        // Both steps clamp, so a huge level cannot wrap round to a negative power.
        return SaturatingAdd(SaturatingMultiply(level, perLevel), base);
    };
    switch (type) {
        case ROBOT_TYPE::NORMAL: return power(8, 28);
        case ROBOT_TYPE::FAST: return power(16, 36);
        case ROBOT_TYPE::PREMIUM: return power(30, 50);
    }
    return 0;
}

// Levels 0 to 50 have a price, the last two the same. Any other level gives 1, not the last price.
std::int64_t GameBalance::GetPriceBuildingRobot(std::int64_t level) {
    return EntryOr(kRobotPrices, level, 1);
}

// Row 0 is the two-row queue and row 4 the six-row one; any other index gives an empty span. The
// span views constant data, so it stays valid.
std::span<const int> GameBalance::GetQueueTile(int row) {
    return EntryOr(_queueDestroy, row, {});
}

// Position 3 of row 0 is tile 2. A bad row yields an empty queue and so ends in the same 0 as a
// bad position, and 0 is also a real tile number.
int GameBalance::GetTile(int row, int position) {
    return EntryOr(GetQueueTile(row), position, 0);
}

}  // namespace ferrowind
