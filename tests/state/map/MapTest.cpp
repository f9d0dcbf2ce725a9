/*
 * Checks the state of locations, the places machines stand on and the mining rates. Location and
 * place states are stored in the save, but some are corrected on loading or worked out when asked,
 * so the tests compare the saved value with the answer. Rates are refreshed after machines are
 * added and before they are read.
 */
#include "state/character/CharacterUtils.h"
#include "state/map/LocationUtils.h"
#include "state/map/MapUtils.h"
#include "support/GameTest.h"
#include "support/Machines.h"

namespace ferrowind {
namespace {

using MapTest = GameTest;
using enum LOCATION_TYPE;

TEST_F(MapTest, OpenedLocationsLastAndTheFirstOnesCannotBeLost) {
    MapUtils::ChangeLocationState(SWAMP, LOCATION_STATE::OPEN);
    // FORGE is missing from the expected list, so opening it doesn't survive the restart, unlike
    // SWAMP.
    MapUtils::ChangeLocationState(FORGE, LOCATION_STATE::OPEN);
    // DESERT is expected open even though the save says otherwise.
    Save().SetLong("LOCATION_STATE_DESERT", 0);
    Restart();
    std::vector<LOCATION_TYPE> open;
    for (const LOCATION_TYPE location : EnumValues<LOCATION_TYPE>()) {
        if (MapUtils::GetLocationState(location) == LOCATION_STATE::OPEN) open.push_back(location);
    }
    EXPECT_EQ(open, (std::vector{DESERT, MAP, NUCLEAR, SWAMP}));
}

TEST_F(MapTest, TheJungleOpensAtLevelTenWithoutBeingSaved) {
    CharacterUtils::SetLVL(9);
    EXPECT_EQ(MapUtils::GetLocationState(JUNGLE), LOCATION_STATE::CLOSED);
    CharacterUtils::SetLVL(10);
    EXPECT_EQ(MapUtils::GetLocationState(JUNGLE), LOCATION_STATE::OPEN);
    // The answer comes from the character's level at the time of asking, so the save still holds
    // 0.
    EXPECT_EQ(Save().GetLong("LOCATION_STATE_JUNGLE"), 0);
}

TEST_F(MapTest, OnlyTheFullChangeStartsTheUnlockingClock) {
    MapUtils::ChangeLocationState(SWAMP, LOCATION_STATE::UNLOCKING);
    MapUtils::LocationSimpleOpen(MOON, LOCATION_STATE::UNLOCKING);
    PassTime(50);
    Restart();
    EXPECT_EQ(Clock::SecondsSince(MapUtils::GetStartOpenningLocation(SWAMP)), 50);
    // LocationSimpleOpen sets the state without a start time, and -1 stands for a start that was
    // never recorded.
    EXPECT_EQ(MapUtils::GetStartOpenningLocation(MOON), -1);
}

TEST_F(MapTest, TheAirshipIsDueAtOnceAndThenEveryFifteenMinutes) {
    EXPECT_TRUE(MapUtils::GetSpawnAirship());
    MapUtils::ResetTimeSpawnAirship();
    // Fifteen minutes are 900 seconds, so the airship is not yet due at 899 and is due at 900. The
    // time of the reset survives the restart.
    PassTime(899);
    Restart();
    EXPECT_FALSE(MapUtils::GetSpawnAirship());
    PassTime(1);
    EXPECT_TRUE(MapUtils::GetSpawnAirship());
}

TEST_F(MapTest, EveryMachineLineStandsOnThePlaceOfItsName) {
    for (const MACHINE_SUB_TYPE line : EnumValues<MACHINE_SUB_TYPE>()) {
        // These two have no place that could be derived from their name.
        if (line == MACHINE_SUB_TYPE::NONE || line == MACHINE_SUB_TYPE::MAIN) continue;
        const std::string name = EnumName(line);
        // The desert's first place belongs to the main machine.
        const int number = name.back() - '0' + (name.starts_with("DESERT") ? 1 : 0);
        const MACHINE_PLACE place = LocationUtils::GetMachinePlace(line);
        // SWAMP_2 stands on PLACE_SWAMP_02, but DESERT_1 on PLACE_DESERT_02. Just the last
        // character is read as the number, so a line numbered 10 or higher would need another way
        // to split the name.
        EXPECT_EQ(EnumName(place), fmt::format("PLACE_{}{:02}", name.substr(0, name.size() - 1), number));
        EXPECT_EQ(LocationUtils::GetMachineSubTypeByPlace(place), line);
    }
    EXPECT_EQ(LocationUtils::GetMachinePlace(MACHINE_SUB_TYPE::NONE), MACHINE_PLACE::NONE);
}

TEST_F(MapTest, APlaceSavedAsClosedFallsBackToItsStartState) {
    using enum MACHINE_PLACE_STATE;
    // A saved CLOSED can't be told from no record at all, so after the load the place is UNLOCKED
    // again.
    LocationUtils::SetMachinePlaceState(MACHINE_PLACE::PLACE_JUNGLE_07, CLOSED);
    // Set by line here and read by place below: both overloads must reach the same record.
    LocationUtils::SetMachinePlaceState(MACHINE_SUB_TYPE::SWAMP_2, UNLOCKED);
    // A place without a machine.
    LocationUtils::SetMachinePlaceState(MACHINE_PLACE::PLACE_DESERT_08, OPEN);
    Restart();
    EXPECT_EQ(LocationUtils::GetStateMachinePlace(MACHINE_SUB_TYPE::JUNGLE_7), UNLOCKED);
    EXPECT_EQ(LocationUtils::GetStateMachinePlace(MACHINE_PLACE::PLACE_SWAMP_02), UNLOCKED);
    EXPECT_EQ(Save().GetLong("LOCATION_MACHINE_PLACE_STATE_PLACE_DESERT_08"), 1);
}

TEST_F(MapTest, TheGlobalRateLeavesTheEventsOut) {
    OwnMachine(MACHINE_TYPE::MACHINE_JUNGLE_1a);
    OwnMachine(MACHINE_TYPE::MACHINE_VOLCANO_1a);
    OwnMachine(MACHINE_TYPE::MACHINE_OCEAN_1a);
    LocationUtils::RefreshMiningCount();
    const auto rate = LocationUtils::GetMiningInSecond;
    // All three must mine something, or leaving OCEAN out of the sum below would prove nothing.
    for (const LOCATION_TYPE location : {JUNGLE, VOLCANO, OCEAN}) EXPECT_GT(rate(location), 0);
    EXPECT_EQ(LocationUtils::GetGlobalMiningInSecond(), rate(DESERT) + rate(JUNGLE) + rate(VOLCANO));
}

}  // namespace
}  // namespace ferrowind
