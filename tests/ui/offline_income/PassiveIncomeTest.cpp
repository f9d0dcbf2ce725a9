/*
 * Replays a return to the game after an absence and checks when the income dialog opens, what its
 * buttons pay and what follows it. ComeBack clears the previous dialogs, sets up the save, lets
 * time pass and starts the game again before it enters the scene. Payments are measured as the
 * difference in the product balance, and a bus log counts the announcements.
 */
#include "core/ads/AdsHelper.h"
#include "engine/services/Notifications.h"
#include "engine/ui/Label.h"
#include "progression/daily/DailyRewardsDialog.h"
#include "state/absence/PassiveIncomeUtils.h"
#include "state/text/TextUtils.h"
#include "state/tower/TowerUtils.h"
#include "state/wallet/GameUtils.h"
#include "support/BusLog.h"
#include "support/FakeAdNetwork.h"
#include "support/HubTest.h"
#include "ui/offline_income/PassiveIncomeDialog.h"

namespace ferrowind {
namespace {

constexpr double kDay = 86'400;

// Keeps what is scheduled instead of showing it. CancelAll leaves the list alone, so pending holds
// each Schedule call since the object was installed.
struct Reminders final : Notifications {
    void Initialize(const NotificationChannel&) override {}
    void Schedule(const Notification& notification) override { pending.push_back(notification); }
    void CancelAll() override {}

    std::vector<Notification> pending;
};

class PassiveIncomeTest : public HubTest {
protected:
    /// A launch after an absence; gives the income dialog if it opens.
    PassiveIncomeDialog* ComeBack(double seconds, int floors = 4, int tutorialStep = 1000) {
        DialogPool().DestroyChildren();
        Step();
        Save().SetLong("InitializeOldTutorial", 1);
        Save().SetLong("StateTutor_", tutorialStep);
        TowerUtils::SetOpenFloorCount(floors);
        // The absence is zeroed before time passes, so that it comes to the given seconds, and the
        // game is initialized only after that.
        PassiveIncomeUtils::SetTimeOutSecondsZero();
        PassTime(seconds);
        PlayerState::InitializeGame();
        // The flag is static and would carry over from an earlier launch in the same test.
        // EnterScene alone does not reset it, so a second entry counts as the same launch.
        Context::IsTakePassiveMining = false;
        return EnterScene();
    }

    PassiveIncomeDialog* EnterScene() {
        Make(R"(<node template="hud/welcome_back"/>)", &DialogPool());
        Step();
        return Scene::Find<PassiveIncomeDialog>();
    }

    static double Product() { return GameUtils::GetProduct(PRODUCT_TYPE::PRODUCT_A); }
};

TEST_F(PassiveIncomeTest, DaysShowFromExactlyOneDayOn) {
    EXPECT_EQ(PassiveIncomeDialog::FormatTimeAway(86'399), "23:59:59");
    EXPECT_EQ(PassiveIncomeDialog::FormatTimeAway(86'400), "1 d 00:00:00");
    // Two days are 172'800 seconds, and the 3'661 left over are 01:01:01.
    EXPECT_EQ(PassiveIncomeDialog::FormatTimeAway(176'461), "2 d 01:01:01");
}

TEST_F(PassiveIncomeTest, NeedsTwoMinutesFourFloorsAndTheTutorialAndComesOncePerLaunch) {
    EXPECT_FALSE(ComeBack(119));
    // An unfinished tutorial holds back the daily reward too, whereas a missing floor below holds
    // back only the income.
    EXPECT_FALSE(ComeBack(kDay, 4, 0));
    EXPECT_FALSE(Scene::Find<DailyRewardsDialog>());
    EXPECT_FALSE(ComeBack(kDay, 3));
    EXPECT_TRUE(Scene::Find<DailyRewardsDialog>());
    ASSERT_TRUE(ComeBack(120));
    Scene::Find<PassiveIncomeDialog>()->Hide();
    EXPECT_FALSE(EnterScene());
}

TEST_F(PassiveIncomeTest, ClosingPaysAndAnnouncesNothingButStillOpensTheDailyReward) {
    auto* dialog = ComeBack(kDay);
    const double before = Product();
    const BusLog bus{MessengerKeys::PRODUCT_CHANGED};
    Click(*dialog, "close");
    RunFor(3);
    EXPECT_EQ(Product(), before);
    EXPECT_TRUE(bus.Heard().empty());
    EXPECT_TRUE(Scene::Find<DailyRewardsDialog>());
}

TEST_F(PassiveIncomeTest, TakingPaysOnceAndSetsAReminderEightHoursAhead) {
    auto* dialog = ComeBack(600);
    // Installed after the launch, so reminders scheduled by the launch itself are not counted. The
    // reference below stays valid only while this service is in place.
    Services::notifications = std::make_unique<Reminders>();
    const auto& pending = static_cast<Reminders&>(*Services::notifications).pending;
    // Read before Take, which uses up the absence the amount is computed from.
    const double expected = Product() + PassiveIncomeUtils::GetPruductCount();
    const BusLog bus{MessengerKeys::PRODUCT_CHANGED};
    dialog->Take();
    dialog->Take();

    ASSERT_EQ(pending.size(), 1U);
    EXPECT_EQ(pending[0].title, "Collect uranium!");
    // The clock may have moved on a little since the reminder was set. The added second keeps the
    // integer division from giving 479.
    EXPECT_EQ((pending[0].deliveryTime - Clock::LocalNow() + kTicksPerSecond) / kTicksPerMinute, 480);
    RunFor(3);
    EXPECT_EQ(Product(), expected);
    EXPECT_EQ(bus.Heard().size(), 1U);
    EXPECT_EQ(PassiveIncomeUtils::GetTimeOutSeconds(), 1);
}

TEST_F(PassiveIncomeTest, AnEarlyStopIsLabelledWithWhatTheVideoPaysEvenAfterTheDialogHasGone) {
    auto& network = FakeAdNetwork::Install();
    Context::AdsHelper->InitAds(true);
    auto* dialog = ComeBack(3600);
    const double before = Product();
    const double doubled = 2 * PassiveIncomeUtils::GetPruductCount();
    // With no income, the final comparison would hold even if nothing were paid.
    ASSERT_GT(doubled, 0);
    Click(*dialog, "multiply");
    EXPECT_EQ(dialog->GetNode().Find("multiply")->GetInChildren<Label>()->Text(),
              "+" + TextUtils::FormatShort(doubled));
    Click(*dialog, "multiply");
    Click(*dialog, "close");
    // The dialog is already closed here, so the reward must not depend on it being there.
    network.FinishVideo();
    EXPECT_EQ(Product() - before, doubled);
}

}  // namespace
}  // namespace ferrowind
