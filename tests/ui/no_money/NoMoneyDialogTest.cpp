/*
 * Checks what the dialog asks in diamonds for missing money, and what a click on its buy button
 * takes. The price table is tested as a pure function, the purchase through a dialog opened in the
 * hub with a known purse.
 */
#include "ui/no_money/NoMoneyDialog.h"

#include "state/wallet/GameUtils.h"
#include "support/HubTest.h"

namespace ferrowind {
namespace {

TEST(NoMoneyPrice, FollowsTheRoundedShortfallAndATinyOneCostsOneDiamond) {
    // Upper bounds are inclusive: 1e11 costs 100 and one more costs 1'000. 10'000.5 rounds down to
    // the first range while 10'000.6 becomes 10'001. Exactly zero and NAN get the top price,
    // unlike 0.4.
    constexpr std::pair<double, std::int64_t> kCases[] = {
        {0.4, 1},     {10'000.5, 1},     {10'000.6, 2},     {1e11, 100},  {1e11 + 1, 1'000},
        {1e15, 1000}, {1e15 + 1, 5'000}, {1.1e18, 100'000}, {0, 100'000}, {NAN, 100'000},
    };
    for (const auto& [shortfall, diamonds] : kCases) {
        EXPECT_EQ(NoMoneyDialog::GetRangePriceDiamond(shortfall), diamonds) << shortfall;
    }
}

class NoMoneyDialogTest : public HubTest {
protected:
    Dialog& Ask(double price, std::int64_t diamonds) {
        GameUtils::SetMoney(700);
        // Adding the difference brings the balance to exactly the wanted number, whatever an
        // earlier call left.
        GameUtils::AppendDiamond(diamonds - GameUtils::GetDiamond(), false);
        return *Hub().ShowNoMoneyDialog([this] { ++_purchases; }, price, false);
    }

    int _purchases = 0;
};

TEST_F(NoMoneyDialogTest, TakesAllTheMoneyAndTheDiamondsAndCompletesThePurchase) {
    // The shortfall of 20'000 - 700 = 19'300 costs two diamonds, which leaves three of five.
    Click(Ask(20'000, 5), "buy");
    EXPECT_EQ(_purchases, 1);
    EXPECT_EQ(GameUtils::GetMoney(), 0);
    EXPECT_EQ(GameUtils::GetDiamond(), 3);
    EXPECT_EQ(Scene::Find<NoMoneyDialog>(), nullptr);
}

TEST_F(NoMoneyDialogTest, ChargesNothingWhenTheDiamondsAreShortOrWereSpentMeanwhile) {
    Click(Ask(20'000, 1), "buy");
    Dialog& dialog = Ask(20'000, 2);
    ASSERT_TRUE(GameUtils::TrySpend(MONEY_TYPE::DIAMOND, 1));
    Click(dialog, "buy");
    // Ask sets the purse anew, so this counter is what covers both clicks.
    EXPECT_EQ(_purchases, 0);
    EXPECT_EQ(GameUtils::GetMoney(), 700);
    EXPECT_EQ(GameUtils::GetDiamond(), 1);
}

}  // namespace
}  // namespace ferrowind
