/*
 * Checks the purchase state of buildings through the price of the cheapest one on offer, the
 * answer for a type without a record, and a record held by reference. State lives in records that
 * loading and wiping rewrite.
 */
#include "state/buildings/BuildingUtils.h"

#include "support/GameTest.h"

namespace ferrowind {
namespace {

using BuildingUtilsTest = GameTest;
using enum BUILDING_TYPE;

TEST_F(BuildingUtilsTest, TheCheapestBuildingIsSoughtAmongTheNextStages) {
    EXPECT_EQ(BuildingUtils::GetCheapPurchaseBuildings(), 5000);
    BuildingUtils::BuyBuilding(BARRIER_01);
    EXPECT_EQ(BuildingUtils::GetCheapPurchaseBuildings(), 10'000);

    // Buys all but four types, so that the search has a known remainder.
    for (const BUILDING_TYPE type : EnumValues<BUILDING_TYPE>()) {
        if (type != HELICOPTER_02 && type != HELICOPTER_03 && type != PUMP && type != PIPE) {
            BuildingUtils::BuyBuilding(type);
        }
    }
    // The prices don't simply rise: HELICOPTER_03 is cheaper than HELICOPTER_02 but is offered
    // only after it, since the search looks at next stages only.
    const std::pair<double, BUILDING_TYPE> rest[] = {
        {150'000, PIPE}, {250'000, PUMP}, {500'000'000, HELICOPTER_02}, {2'000'000, HELICOPTER_03}};
    for (const auto& [price, type] : rest) {
        EXPECT_EQ(BuildingUtils::GetCheapPurchaseBuildings(), price);
        BuildingUtils::BuyBuilding(type);
    }
    // With nothing left to buy, the search answers this fixed amount.
    EXPECT_EQ(BuildingUtils::GetCheapPurchaseBuildings(), 1'000'000'000);
    EXPECT_EQ(BuildingUtils::GetNumberPurchasedBuildingsInNuclear(), 42 + 1);
}

TEST_F(BuildingUtilsTest, ATypeWithoutARecordReadsAsThePumpButDoesNotBuyIt) {
    EXPECT_EQ(BuildingUtils::GetBuilding(INFINITY_STORAGE).GetBuildingType(), PUMP);
    // Buying must not go through the fallback of GetBuilding, or the pump would be bought in place
    // of this type.
    BuildingUtils::BuyBuilding(INFINITY_STORAGE);
    EXPECT_TRUE(BuildingUtils::GetAllPurchasedBuildings().empty());
}

TEST_F(BuildingUtilsTest, AHeldRecordFollowsLoadsAndWipes) {
    // The reference is kept across a load and a wipe, so both must update the record in place and
    // not replace it.
    const Building& pool = BuildingUtils::GetBuilding(POOL_02);
    Save().SetLong("BUILDING_STATE_52", 1);
    PlayerState::InitializeGame();
    EXPECT_EQ(pool.GetBuildingState(), BUILDING_STATE::PURCHASED);
    PlayerState::ClearAllProgress();
    EXPECT_EQ(pool.GetBuildingState(), BUILDING_STATE::NOT_PURCHASED);
    EXPECT_EQ(Save().GetLong("BUILDING_STATE_52"), 2);
}

}  // namespace
}  // namespace ferrowind
