/*
 * Checks the widgets that show running bonuses: the countdown's text, the timer for time without
 * adverts, the boost icon and a pack's label. The widgets read stored times, so the tests set
 * those, move the clock and give the widget a step, a short run or a message before looking.
 */
#include "core/bus/Messenger.h"
#include "engine/render/Image.h"
#include "engine/ui/Label.h"
#include "progression/bonuses/BonusInfoFrame.h"
#include "progression/shop/PremiumPurchaseUtils.h"
#include "state/boosts/MultipliersUtils.h"
#include "support/GameTest.h"

namespace ferrowind {
namespace {

using BonusWidgetsTest = GameTest;

TEST_F(BonusWidgetsTest, AFrameShowsHoursOnlyFromOneHourOn) {
    // Values on both sides of the hour; zero shows dashes instead of a time.
    const std::pair<int, std::string> kTexts[] = {{3600, "1:00:00"}, {3599, "59:59"}, {299, "04:59"}, {0, "--:--"}};
    for (const auto& [seconds, text] : kTexts) EXPECT_EQ(BonusInfoFrame::TimerText(seconds), text);
}

TEST_F(BonusWidgetsTest, TheTimeWithoutAdvertsBringsTicketsDailyAndIsForgottenAtItsEnd) {
    constexpr double kDay = 86'400;
    // Three days and 1.5 s, so the label still reads 72:00:01 after the step has used up part of
    // the last half second.
    PremiumPurchaseUtils::SetSkippedRewardsTime(Clock::UtcNow() + 3 * kTicksPerDay + 3 * kTicksPerSecond / 2);
    const Node& timer = Make(R"(<node template="hud/no_ads_timer"/>)");
    Step();
    EXPECT_EQ(timer.GetInChildren<Label>()->Text(), "72:00:01");

    // Two days away bring one grant of 3, not two, and half a day more brings none. The last day
    // passes the end, at 3.5 days, so the count stays at 6.
    const std::pair<double, int> kTicketsAfter[] = {{0, 3}, {2 * kDay, 6}, {kDay / 2, 6}, {kDay, 6}};
    for (const auto& [seconds, tickets] : kTicketsAfter) {
        PassTime(seconds);
        RunFor(1.1f);
        EXPECT_EQ(PremiumPurchaseUtils::GetFreeRewardTicket(), tickets) << seconds;
    }
    EXPECT_EQ(PremiumPurchaseUtils::GetSkippedRewardsTime(), 0);
    EXPECT_FALSE(timer.Active());
}

TEST_F(BonusWidgetsTest, AMultiplierHidesTheVipIconWhileItRuns) {
    const auto& icon = Make<Image>(R"(<node template="hud/boost_icon"/>)");
    Step();
    PremiumPurchaseUtils::ApplyPurchase(PREMIUM_PURCHASE_TYPE::SALE_VIP_PACK, false);
    EXPECT_EQ(icon.GetSprite(), Sprite("icons/crown"));

    MultipliersUtils::SetTimeActivateMultiplier(MULTIPLIERS_TYPE::MULTIPLIER_X4, Clock::UtcNow());
    Messenger::Broadcast(MessengerKeys::MULTIPLIERS_ACTIVATE);
    EXPECT_EQ(icon.GetSprite(), Sprite("icons/multiplier_x4"));
    PassTime(86'400);
    // The icon is told to look again, now that the multiplier has run out.
    Messenger::Broadcast(MessengerKeys::MULTIPLIERS_ACTIVATE);
    EXPECT_EQ(icon.GetSprite(), Sprite("icons/crown"));
}

TEST_F(BonusWidgetsTest, APackLabelShowsItsLine) {
    const auto& label = Make<Label>(R"(<node><Label/><LocalizeBonus _bonusType="PREMIUM_DESCRIPTION_NO_ADS"/></node>)");
    // Checked first, because two empty texts would also be equal.
    EXPECT_FALSE(label.Text().empty());
    EXPECT_EQ(label.Text(), PremiumPurchaseUtils::GetTextBonusDescription(
                                PREMIUM_PURCHASE_BONUS_DESCRIPTION::PREMIUM_DESCRIPTION_NO_ADS));
}

}  // namespace
}  // namespace ferrowind
