/*
 * Holds the station's buildings in one table that starts as a copy of the defaults and then takes
 * on the saved states. Only the state is stored; prices, energy and stages come from the defaults
 * at each start. Queries search or filter the live table, and a purchase changes one row and then
 * writes out all states. Initialization has to run first, or every building reads as not
 * purchased. Lists returned to callers point into the table, so they show later changes too.
 */
#include "state/buildings/BuildingUtils.h"

#include "state/SavedField.h"
#include "state/Tables.h"
#include "state/energy/EnergyUtils.h"

namespace ferrowind {
namespace {

constexpr std::string_view STR_BUILDING_STATE = "BUILDING_STATE_";

// The search for the cheapest purchase starts from this value, so its answer is never higher.
constexpr double kNothingToBuy = 1'000'000'000;

using Family = BUILDING_PARENT;
using enum BUILDING_TYPE;

/// Family, type, the stage before, energy and price. The third warehouse and helicopter are meant to be out of line.
// clang-format off
constexpr auto kDefaultBuildings = std::to_array<Building>({
    {Family::NONE,            PUMP,              NONE,                   38'000,       250'000},
    {Family::NONE,            PIPE,              NONE,                   23'000,       150'000},
    {Family::NONE,            HEATSINK,          NONE,                  200'000,     2'000'000},
    {Family::NONE,            CLEANER,           NONE,                     8000,        50'000},
    {Family::POOL,            POOL_01,           NONE,                     2000,        10'000},
    {Family::POOL,            POOL_02,           POOL_01,                  7000,        50'000},
    {Family::POOL,            POOL_03,           POOL_02,                73'000,       550'000},
    {Family::WAREHOUSE,       WAREHOUSE_01,      NONE,                     7000,        45'000},
    {Family::WAREHOUSE,       WAREHOUSE_02,      WAREHOUSE_01,           29'000,       200'000},
    {Family::WAREHOUSE,       WAREHOUSE_03,      WAREHOUSE_02,          733'000,       550'000},
    {Family::WAREHOUSE,       WAREHOUSE_04,      WAREHOUSE_03,        1'375'000,    11'000'000},
    {Family::WAREHOUSE,       WAREHOUSE_05,      WAREHOUSE_04,        1'941'000,    16'500'000},
    {Family::ROCKET,          ROCKET_01,         NONE,               38'462'000,   250'000'000},
    {Family::ROCKET,          ROCKET_02,         ROCKET_01,         178'571'000, 1'250'000'000},
    {Family::ROCKET,          ROCKET_03,         ROCKET_02,         333'333'000, 2'500'000'000},
    {Family::BARRIER,         BARRIER_01,        NONE,                     1000,          5000},
    {Family::BARRIER,         BARRIER_02,        BARRIER_01,               4000,        25'000},
    {Family::RECYCLING,       RECYCLING_01,      NONE,                     3000,        20'000},
    {Family::RECYCLING,       RECYCLING_02,      RECYCLING_01,           13'000,        90'000},
    {Family::RECYCLING,       RECYCLING_03,      RECYCLING_02,           30'000,       225'000},
    {Family::RECYCLING,       RECYCLING_04,      RECYCLING_03,          344'000,     2'750'000},
    {Family::RECYCLING,       RECYCLING_05,      RECYCLING_04,          971'000,     8'250'000},
    {Family::RECYCLING,       RECYCLING_06,      RECYCLING_05,        1'528'000,    13'750'000},
    {Family::HELICOPTER,      HELICOPTER_01,     NONE,                   10'000,     1'000'000},
    {Family::HELICOPTER,      HELICOPTER_02,     HELICOPTER_01,       5'000'000,   500'000'000},
    {Family::HELICOPTER,      HELICOPTER_03,     HELICOPTER_02,          20'000,     2'000'000},
    {Family::BIG_TRUMPET_ONE, BIG_TRUMPET_ONE_0, NONE,                   35'000,       750'000},
    {Family::BIG_TRUMPET_ONE, BIG_TRUMPET_ONE_1, BIG_TRUMPET_ONE_0,     231'000,     1'500'000},
    {Family::BIG_TRUMPET_ONE, BIG_TRUMPET_ONE_2, BIG_TRUMPET_ONE_1,   1'071'000,     7'500'000},
    {Family::BIG_TRUMPET_ONE, BIG_TRUMPET_ONE_3, BIG_TRUMPET_ONE_2,   2'000'000,    15'000'000},
    {Family::BIG_TRUMPET_ONE, BIG_TRUMPET_ONE_4, BIG_TRUMPET_ONE_3,   2'813'000,    22'500'000},
    {Family::BIG_TRUMPET_ONE, BIG_TRUMPET_ONE_5, BIG_TRUMPET_ONE_4,   3'529'000,    30'000'000},
    {Family::BIG_TRUMPET_ONE, BIG_TRUMPET_ONE_6, BIG_TRUMPET_ONE_5,   4'167'000,    37'500'000},
    {Family::BIG_TRUMPET_ONE, BIG_TRUMPET_ONE_7, BIG_TRUMPET_ONE_6,   5'294'000,    45'000'000},
    {Family::BIG_TRUMPET_TWO, BIG_TRUMPET_TWO_0, NONE,                2'308'000,    15'000'000},
    {Family::BIG_TRUMPET_TWO, BIG_TRUMPET_TWO_1, BIG_TRUMPET_TWO_0,  10'714'000,    75'000'000},
    {Family::BIG_TRUMPET_TWO, BIG_TRUMPET_TWO_2, BIG_TRUMPET_TWO_1,  20'000'000,   150'000'000},
    {Family::BIG_TRUMPET_TWO, BIG_TRUMPET_TWO_3, BIG_TRUMPET_TWO_2,  28'125'000,   225'000'000},
    {Family::BIG_TRUMPET_TWO, BIG_TRUMPET_TWO_4, BIG_TRUMPET_TWO_3,  35'294'000,   300'000'000},
    {Family::BIG_TRUMPET_TWO, BIG_TRUMPET_TWO_5, BIG_TRUMPET_TWO_4,  41'667'000,   375'000'000},
    {Family::BIG_TRUMPET_TWO, BIG_TRUMPET_TWO_6, BIG_TRUMPET_TWO_5,  52'941'000,   450'000'000},
    {Family::BIG_TRUMPET_TWO, BIG_TRUMPET_TWO_7, BIG_TRUMPET_TWO_6,  65'625'000,   525'000'000},
});
// clang-format on

auto _buildings = kDefaultBuildings;

// The key is built from the building's type, not its place in the table, so rows can be moved
// without mixing up saved states.
std::string StateKey(const Building& building) {
    return KeyByValue(STR_BUILDING_STATE, building.GetBuildingType());
}

// Overwrites the rows in place. Pointers handed out earlier stay valid but now see default states.
void SetDefaultBuildings() {
    _buildings = kDefaultBuildings;
}

// Lays saved states over the current rows, so the defaults must be in place first: a row without a
// saved state keeps whatever it holds.
void InitializeBuildingsFromBD() {
    for (Building& building : _buildings) {
        const int saved = Saturate<int>(Context::DataHelper->GetLong(StateKey(building)));
        // Zero counts as nothing saved and leaves the default, not purchased.
        if (saved != 0) building.SetBuildingState(static_cast<BUILDING_STATE>(saved));
    }
}

void SaveBuildingsToDB() {
    for (const Building& building : _buildings) {
        Context::DataHelper->SetLong(StateKey(building), EnumValue(building.GetBuildingState()));
    }
}

// Collects the rows whose getter returns the given value, in table order. The search for the
// cheapest purchase relies on that order to meet the stages of a family from first to last. No
// match gives an empty list.
template <class Value>
std::vector<const Building*> BuildingsWhere(Value (Building::*property)() const, Value value) {
    std::vector<const Building*> found;
    for (const Building& building : _buildings) {
        if ((building.*property)() == value) found.push_back(&building);
    }
    return found;
}

}  // namespace

void BuildingUtils::InitializeBuildings() {
    SetDefaultBuildings();
    InitializeBuildingsFromBD();
}

// Resets only the memory; the saved states stay and come back with the next initialization.
void BuildingUtils::Forget() {
    SetDefaultBuildings();
}

// The defaults must be set before saving, or the old states would be written back.
void BuildingUtils::ClearProgress() {
    SetDefaultBuildings();
    SaveBuildingsToDB();
}

// A type without a row yields the first row, the pump, so the price, state and energy getters
// answer for the pump too. Asking the price of `NONE` gives 250'000.
const Building& BuildingUtils::GetBuilding(BUILDING_TYPE type) {
    const Building* building = FindRow(_buildings, &Building::GetBuildingType, type);
    return building ? *building : _buildings.front();
}

double BuildingUtils::GetBuildingPrice(BUILDING_TYPE type) {
    return GetBuilding(type).GetPrice();
}

BUILDING_STATE BuildingUtils::GetBuildingState(BUILDING_TYPE type) {
    return GetBuilding(type).GetBuildingState();
}

// The volume is the building's maximum energy bonus, given whether or not it is bought.
double BuildingUtils::GetBuildingVolume(BUILDING_TYPE type) {
    return GetBuilding(type).GetBonusMaxEnergy();
}

// Only records the purchase: it takes no money and checks neither the price nor the stage before.
void BuildingUtils::BuyBuilding(BUILDING_TYPE type) {
    Building* building = FindRow(_buildings, &Building::GetBuildingType, type);
    // The search is done here rather than through `GetBuilding`, whose fallback would mark the
    // pump as bought for an unknown type.
    if (!building) return;
    building->SetBuildingState(BUILDING_STATE::PURCHASED);
    SaveBuildingsToDB();
}

std::vector<const Building*> BuildingUtils::GetAllPurchasedBuildings() {
    return BuildingsWhere(&Building::GetBuildingState, BUILDING_STATE::PURCHASED);
}

std::vector<const Building*> BuildingUtils::GetAllBuildingsInFamily(BUILDING_PARENT family) {
    return BuildingsWhere(&Building::GetBuildingParent, family);
}

// Adds up the whole family, bought or not: the pool gives 2000 + 7000 + 73'000 = 82'000.
double BuildingUtils::GetMaximumBonusEnergyBuildingsInFamily(BUILDING_PARENT family) {
    double sum = 0;
    for (const Building* building : GetAllBuildingsInFamily(family)) sum += building->GetBonusMaxEnergy();
    return sum;
}

// Finds the lowest price among the buildings that are next in line. With nothing bought, the first
// barrier wins at 5000; once it is bought, the second barrier at 25'000 loses to the first pool at
// 10'000.
double BuildingUtils::GetCheapPurchaseBuildings() {
    double cheapest = kNothingToBuy;
    for (const Family family : EnumValues<Family>()) {
        for (const Building* building : GetAllBuildingsInFamily(family)) {
            if (building->GetBuildingState() != BUILDING_STATE::NOT_PURCHASED) continue;
            cheapest = std::min(cheapest, building->GetPrice());
            // Only the first unbought stage of a family counts, even if a later one is cheaper:
            // after the first helicopter the family stands at 500'000'000, although the third
            // costs 2'000'000. Buildings of family `NONE` do not depend on each other, so all of
            // them are compared.
            if (family != Family::NONE) break;
        }
    }
    return cheapest;
}

// Each level of the energy storage counts as one more building: 5 bought buildings and level 3
// make 8.
std::int64_t BuildingUtils::GetNumberPurchasedBuildingsInNuclear() {
    return std::ssize(GetAllPurchasedBuildings()) + EnergyUtils::GetLVLEnergyStorage();
}

// Gives the number of rows, bought or not, rather than the buildings themselves; each stage counts
// separately.
int BuildingUtils::GetAllBuildings() {
    return static_cast<int>(_buildings.size());
}

}  // namespace ferrowind
