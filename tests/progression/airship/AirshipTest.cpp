/*
 * Forces the random numbers behind the airship's prize and checks which prize and how much money
 * they give.
 */
#include "engine/base/Random.h"
#include "progression/airship/AirshipsAds.h"
#include "state/wallet/GameUtils.h"
#include "support/GameTest.h"

namespace ferrowind {
namespace {

using AirshipTest = GameTest;

TEST_F(AirshipTest, EachRollGivesThePrizeOfItsBand) {
    using enum REWARD_TYPE;
    // Mostly the edges of the bands: 30 is still money and 31 already product A.
    const std::pair<int, REWARD_TYPE> cases[] = {{30, MONEY},   {31, PRODUCT_A}, {46, PICK},      {67, DYNAMITE},
                                                 {68, BOMB},    {84, PRODUCT_B}, {85, PRODUCT_C}, {97, PRODUCT_D},
                                                 {98, DIAMOND}, {99, DIAMOND}};
    for (const auto& [roll, type] : cases) {
        // Aims at the middle of the hundredth, 0.305 for 30, so rounding cannot tip a roll into
        // its neighbour.
        Random::Force({(roll + 0.5) / 100});
        EXPECT_EQ(AirshipPrize::Roll().type, type) << roll;
    }
}

TEST_F(AirshipTest, MoneyFollowsTheLastSaleAndIsNeverNothing) {
    GameUtils::SetLastCostProduct(0);
    // The first value picks the money band, and the others go into the amount.
    Random::Force({0, 0, 1});
    EXPECT_EQ(AirshipPrize::Roll().count, 99);

    GameUtils::SetLastCostProduct(6000);
    Random::Force({0, 0});
    EXPECT_EQ(AirshipPrize::Roll().count, 1000);
}

}  // namespace
}  // namespace ferrowind
