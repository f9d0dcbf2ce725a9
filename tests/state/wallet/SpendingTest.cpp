/*
 * Checks the rules of paying for every kind of balance: a price held in full is taken after
 * delivery, and one that is not held changes nothing and is logged. A Stock wraps each balance in
 * the same three calls, to set it, read it and spend from it, so that one loop can put currencies,
 * products and mine tools through the same steps. The later tests deal with rounding, very large
 * numbers and prices that are not numbers.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "locations/mine/MineUtils.h"
#include "state/wallet/GameUtils.h"
#include "support/BusLog.h"
#include "support/GameTest.h"

namespace ferrowind {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using enum MessengerKeys;

/// One balance that a purchase can draw on, reached through the store that keeps it.
struct Stock {
    // Also looked for in the log of a refused spend, so it has to be the name that the log prints.
    std::string name;
    double price;
    // Brings the balance to exactly this amount, whatever it was before.
    std::function<void(double)> hold;
    std::function<double()> held;
    // Runs the action only if the price is paid, and returns whether it was.
    std::function<bool(double, const Action&)> spend;
};

Stock OfCurrency(MONEY_TYPE currency, std::function<void(double)> hold) {
    return {EnumName(currency), 40, std::move(hold), [currency] { return GameUtils::GetBalance(currency); },
            [currency](double price, const Action& deliver) { return GameUtils::TrySpend(currency, price, deliver); }};
}

Stock OfProduct(PRODUCT_TYPE type) {
    return {EnumName(type), 40, [type](double count) { GameUtils::SetProduct(type, count); },
            [type] { return GameUtils::GetProduct(type); },
            [type](double count, const Action& deliver) { return GameUtils::TrySpend(type, count, true, deliver); }};
}

// The price is 1 because TryUseTool takes no amount and uses up a single tool. The number handed
// to spend is therefore ignored.
Stock OfTool(MineGameToolType tool) {
    return {EnumName(tool), 1,
            [tool](double count) {
                // The count can only be changed by a difference here, so the present count is
                // subtracted: going from 1 to 0 appends -1.
                MineUtils::AppendUsedTools(tool, static_cast<std::int64_t>(count) - MineUtils::GetCountTools(tool));
            },
            [tool] { return static_cast<double>(MineUtils::GetCountTools(tool)); },
            [tool](double, const Action& use) { return MineUtils::TryUseTool(tool, use); }};
}

std::vector<Stock> EveryStock() {
    return {
        OfCurrency(MONEY_TYPE::MONEY, [](double money) { GameUtils::SetMoney(money); }),
        OfCurrency(MONEY_TYPE::DIAMOND,
                   [](double diamonds) {
                       // Diamonds too are set by a difference. The false keeps the change from
                       // being announced.
                       GameUtils::AppendDiamond(static_cast<std::int64_t>(diamonds) - GameUtils::GetDiamond(), false);
                   }),
        OfCurrency(MONEY_TYPE::PRODUCT_EVENT,
                   [](double count) { GameUtils::SetProduct(PRODUCT_TYPE::PRODUCT_EVENT, count); }),
        OfCurrency(MONEY_TYPE::PRODUCT_UNIQ,
                   [](double count) { GameUtils::SetProduct(PRODUCT_TYPE::PRODUCT_UNIQ, count); }),
        OfProduct(PRODUCT_TYPE::PRODUCT_A),
        OfProduct(PRODUCT_TYPE::PRODUCT_B),
        OfProduct(PRODUCT_TYPE::PRODUCT_C),
        OfProduct(PRODUCT_TYPE::PRODUCT_D),
        OfTool(MineGameToolType::PICK),
        OfTool(MineGameToolType::BOMB),
        OfTool(MineGameToolType::DYNAMITE),
    };
}

class SpendingTest : public GameTest {};

TEST_F(SpendingTest, APriceThatIsHeldInFullIsTakenAfterTheGoodsAreDelivered) {
    for (const Stock& stock : EveryStock()) {
        stock.hold(stock.price);
        // A value that no balance can have, so that a delivery that did not run shows up as a
        // mismatch.
        double heldAtDelivery = -1;
        EXPECT_TRUE(stock.spend(stock.price, [&] { heldAtDelivery = stock.held(); })) << stock.name;
        // The whole price is still there while the goods are handed over, and is gone only once
        // the spend returns.
        EXPECT_EQ(heldAtDelivery, stock.price) << stock.name;
        EXPECT_EQ(stock.held(), 0) << stock.name;
    }
}

TEST_F(SpendingTest, APriceThatIsNotHeldChangesNothingAndIsLogged) {
    for (const Stock& stock : EveryStock()) {
        stock.hold(stock.price - 1);
        // Made after the balance is set, so that only broadcasts of the refused spend are noted.
        const BusLog bus{MONEY_CHANGED, DIAMOND_CHANGE, PRODUCT_CHANGED, NOTIFICATION_FIRST_BUY_CHEST_OFF, TASK_UPDATE};
        bool delivered = false;
        // GoogleTest allows one capture of stderr at a time, so each round must fetch its text
        // before the next begins.
        testing::internal::CaptureStderr();
        EXPECT_FALSE(stock.spend(stock.price, [&] { delivered = true; })) << stock.name;
        EXPECT_THAT(testing::internal::GetCapturedStderr(), AllOf(HasSubstr("refused"), HasSubstr(stock.name)));
        EXPECT_FALSE(delivered) << stock.name;
        EXPECT_TRUE(bus.Heard().empty()) << stock.name;
        // Shows that the refusal left the saved balance alone as well. It comes after the check of
        // the bus, which would otherwise also hear what the restart broadcasts.
        Restart();
        EXPECT_EQ(stock.held(), stock.price - 1) << stock.name;
    }
}

TEST_F(SpendingTest, TheAskAndTheSpendAgreeOnTheBalanceThePlayerIsShown) {
    // 2.6 is shown as 3, and 2.4 as 2: the counter's money is what a price is held against.
    constexpr struct {
        double money;
        double price;
        bool affordable;
    } kCases[] = {{2.6, 3, true}, {2.4, 2.4, false}, {2.4, 2, true}, {0, 0, true}, {5, NAN, false}};
    for (const auto& [money, price, affordable] : kCases) {
        GameUtils::SetMoney(money);
        // Asked before the spend, which changes the balance on success.
        EXPECT_EQ(GameUtils::CanSpend(MONEY_TYPE::MONEY, price), affordable) << money << " for " << price;
        testing::internal::CaptureStderr();
        EXPECT_EQ(GameUtils::TrySpend(MONEY_TYPE::MONEY, price), affordable) << money << " for " << price;
        testing::internal::GetCapturedStderr();
        // Paying 3 out of 2.6 takes 0.4 more than there is, yet the money shown must not drop
        // below zero.
        EXPECT_GE(GameUtils::GetMoney(), 0) << money << " for " << price;
    }
}

TEST_F(SpendingTest, DiamondsAreHeldAgainstTheirPriceInWholeNumbersHoweverLarge) {
    // As a double this rounds up to 2^63, the very price in the table, so a comparison in doubles
    // would wrongly find it affordable.
    constexpr std::int64_t kLargest = std::numeric_limits<std::int64_t>::max();
    // Past 2^53 a double skips whole numbers: 2^53 + 3 diamonds would read as 2^53 + 4.
    constexpr struct {
        std::int64_t held;
        double price;
        bool affordable;
    } kCases[] = {
        {9'007'199'254'740'995, 9'007'199'254'740'996.0, false},
        {9'007'199'254'740'997, 9'007'199'254'740'996.0, true},
        {kLargest, 0x1p63, false},
        {kLargest, 1e30, false},
        {4, 4.7, false},
        {5, NAN, false},
        {0, 0, true},
    };
    for (const auto& [held, price, affordable] : kCases) {
        GameUtils::AppendDiamond(held - GameUtils::GetDiamond(), false);
        EXPECT_EQ(GameUtils::CanSpend(MONEY_TYPE::DIAMOND, price), affordable) << held << " for " << price;
        testing::internal::CaptureStderr();
        EXPECT_EQ(GameUtils::TrySpend(MONEY_TYPE::DIAMOND, price), affordable) << held << " for " << price;
        testing::internal::GetCapturedStderr();
        // The cast is reached only for an affordable price. Converting NaN or 2^63 to a 64-bit
        // integer would be undefined.
        const std::int64_t left = affordable ? held - static_cast<std::int64_t>(price) : held;
        EXPECT_EQ(GameUtils::GetDiamond(), left) << held << " for " << price;
    }
}

// The fraction counts when the price is compared but is dropped when it is taken: 5 covers 4.7,
// and 5 - 4 leaves 1. With only 4 held the same price is refused.
TEST_F(SpendingTest, ADiamondPriceIsTakenInWholeDiamonds) {
    GameUtils::AppendDiamond(5, false);
    EXPECT_TRUE(GameUtils::TrySpend(MONEY_TYPE::DIAMOND, 4.7));
    EXPECT_EQ(GameUtils::GetDiamond(), 1);
}

// The log must show 4.7, not the 4 that would have been taken.
TEST_F(SpendingTest, ARefusedDiamondPriceIsLoggedAsItWasAsked) {
    GameUtils::AppendDiamond(4, false);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(GameUtils::TrySpend(MONEY_TYPE::DIAMOND, 4.7));
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                HasSubstr("A spend of 4.7 DIAMOND was refused: only 4 is held"));
}

}  // namespace
}  // namespace ferrowind
