/*
 * Checks the daily reward dialog with a recording callback in place of real payment, and then the
 * payment code on its own. The dialog is opened for day 2, and each test selects a card, takes it
 * and decides whether the video ever finishes. The order of the recorded days shows which payment
 * came first.
 */
#include "core/ads/AdsHelper.h"
#include "engine/ui/ScrollView.h"
#include "locations/mine/MineUtils.h"
#include "progression/daily/DailyRewardsController.h"
#include "progression/daily/DailyRewardsDialog.h"
#include "state/character/CharacterUtils.h"
#include "state/wallet/GameUtils.h"
#include "support/ExpectedErrors.h"
#include "support/FakeAdNetwork.h"
#include "support/HubTest.h"

namespace ferrowind {
namespace {

class DailyRewardsTest : public HubTest {
protected:
    // Initialize hands the dialog today's day and a callback that only notes what would be paid,
    // so these tests leave the wallet alone.
    DailyRewardsTest() {
        Context::AdsHelper->InitAds(true);
        _dialog = Hub().ShowDailyRewardsDialog(DialogPool());
        _dialog->Initialize(2, [this](int day) { _paid.push_back(day); });
        RunFor(1.5f);
    }

    void SelectCard(int index) {
        // Six evenly spaced stops cover the scroll range from 0 to 1, so card 1 sits at 0.2 and
        // card 4 at 0.8. The Step lets the dialog see the new position.
        _dialog->GetNode().GetInChildren<ScrollView>()->SetNormalizedPosition(static_cast<float>(index) / 5);
        Step();
    }

    // Member initializers run before the constructor body, so the fake network is in place when
    // InitAds is called there.
    FakeAdNetwork& _network = FakeAdNetwork::Install();
    Ref<DailyRewardsDialog> _dialog;
    std::vector<int> _paid;
};

TEST_F(DailyRewardsTest, ALockedCardOrAnUnfinishedVideoLeavesTheCalendarAlone) {
    const auto lastTake = Save().GetLong("LAST_REWARD_TIME");
    // Card 3 is locked and starts nothing. Card 1 starts the single video counted below, which is
    // never finished.
    for (const int card : {3, 1}) {
        SelectCard(card);
        _dialog->Take();
    }
    EXPECT_EQ(_network.videosShown, 1);
    EXPECT_EQ(Save().GetLong("LAST_REWARD_TIME"), lastTake);
    EXPECT_TRUE(_paid.empty());
}

TEST_F(DailyRewardsTest, TheVideoPaysTomorrowAndTodayWhicheverCardIsSelectedByThen) {
    SelectCard(1);
    _dialog->Take();
    // Moving on to another card while the video plays must not change what it pays: tomorrow
    // first, then today.
    SelectCard(4);
    _network.FinishVideo();
    RunFor(0.5f);
    EXPECT_EQ(_paid, (std::vector{3, 2}));
    EXPECT_FALSE(_dialog);
}

TEST_F(DailyRewardsTest, AVideoThatOutlastsTheDialogPaysOnlyWhatIsStillOwed) {
    _dialog->Take();
    _dialog->Take();
    RunFor(1);
    _dialog->Take();
    _dialog->Hide();
    Step();
    _network.FinishVideo();
    // Day 2 stands first here, unlike in the test above, because it was paid before the video
    // ended. The video adds only day 3, even with the dialog hidden.
    EXPECT_EQ(_paid, (std::vector{2, 3}));
}

using DailyPayTest = GameTest;

TEST_F(DailyPayTest, TheSeventhDayOpensTheCostumeAndLaterDaysPayToolsOrDiamonds) {
    DailyRewardsController::TakeRewards(6);
    EXPECT_EQ(CharacterUtils::GetCostumeState(COSTUME_TYPE::WHITE), COSTUME_STATE::CLOSED);
    DailyRewardsController::TakeRewards(7);
    EXPECT_EQ(CharacterUtils::GetCostumeState(COSTUME_TYPE::WHITE), COSTUME_STATE::OPEN);

    // The balances are read after day 7, so only days 8 and 9 count in the differences.
    const double money = GameUtils::GetMoney();
    const auto diamonds = GameUtils::GetDiamond();
    const auto dynamite = MineUtils::GetCountTools(MineGameToolType::DYNAMITE);
    for (const int day : {8, 9}) DailyRewardsController::TakeRewards(day);
    EXPECT_EQ(GameUtils::GetMoney() - money, 2e11);
    EXPECT_EQ(GameUtils::GetDiamond() - diamonds, 10);
    EXPECT_EQ(MineUtils::GetCountTools(MineGameToolType::DYNAMITE) - dynamite, 2);
}

TEST_F(DailyPayTest, OnlyWhatTheHudShowsHasAPosition) {
    Make(R"(<node tag="productTarget" at="1 2"/>)");
    EXPECT_EQ(DailyRewardsController::GetTargetPosition(REWARD_TYPE::PRODUCT_C), Vec2(1, 2));
    ExpectedErrors errors;
    // No node is tagged for bombs, so the result is empty and exactly one error is logged, which
    // ExpectedErrors collects.
    EXPECT_FALSE(DailyRewardsController::GetTargetPosition(REWARD_TYPE::BOMB));
    EXPECT_EQ(errors.messages.size(), 1U);
}

}  // namespace
}  // namespace ferrowind
