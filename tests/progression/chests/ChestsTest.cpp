/*
 * Covers chests from the prize roll to the opened dialog, the stock card, the timed cell and the
 * flying chest effect. Random::Force fixes the rolls where a threshold matters, and the other
 * tests accept whatever is drawn and check only what must hold for it. Prizes reach the saved
 * stores at different moments, so the tests compare the stores before and after a restart or a
 * collect.
 */
#include "core/ads/AdsHelper.h"
#include "engine/base/Random.h"
#include "engine/ui/Label.h"
#include "locations/laboratory/ConstructorItemUtils.h"
#include "locations/mine/MineUtils.h"
#include "progression/chests/CellChestController.h"
#include "progression/chests/ChestViews.h"
#include "progression/chests/ChestsController.h"
#include "progression/chests/OpenChestDialog.h"
#include "state/boosts/MultipliersUtils.h"
#include "state/chests/ChestUtils.h"
#include "state/wallet/GameUtils.h"
#include "support/FakeAdNetwork.h"
#include "support/HubTest.h"

namespace ferrowind {
namespace {

using enum CHEST_PRIZE_TYPE;

class ChestsTest : public HubTest {
protected:
    // Reads the first label at or below the named node, so the name must exist in the view and
    // lead to a label.
    static std::string TextOf(const Component& view, std::string_view name) {
        return view.GetNode().Find(name)->GetInChildren<Label>()->Text();
    }
};

TEST_F(ChestsTest, ARollOnTheThresholdStillGivesTheFirstPrize) {
    // The first prize ends somewhere from 0.805 up to 0.815: the lower roll still gives MONEY and
    // the higher one already gives BONUS_MINING_X4.
    Random::Force({0.805});
    EXPECT_EQ(GetRandomPrize(CHEST_TYPE::NORMAL)[0].PrizeType, MONEY);
    Random::Force({0.815});
    EXPECT_EQ(GetRandomPrize(CHEST_TYPE::NORMAL)[0].PrizeType, BONUS_MINING_X4);
}

TEST_F(ChestsTest, EveryKindHoldsAsManyPrizesAsItsCardSays) {
    // Going through the enum checks a newly added kind without a change here.
    for (const CHEST_TYPE type : EnumValues<CHEST_TYPE>()) {
        EXPECT_EQ(std::ssize(GetRandomPrize(type)), ChestUtils::GetCountPrizeInChests(type)) << EnumName(type);
    }
}

TEST_F(ChestsTest, ARareChestHoldsMoneyInPlaceOfAPartOnceAllAreFound) {
    EXPECT_EQ(GetRandomPrize(CHEST_TYPE::RARE)[4].PrizeType, DRAWING);
    // Marking the drawn part as found is what ends the loop, since DrawMissingPart picks among the
    // parts still missing and comes back empty when none is left.
    while (const auto part = ConstructorItemUtils::DrawMissingPart()) {
        ConstructorItemUtils::SetPartState(part->GetItemType(), part->GetPartType(), CONSTRUCTOR_PART_STATE::FOUND);
    }
    // The rolls are not forced, so one chest would prove little. Thirty in a row must hold money
    // in the fifth slot.
    for (int chest = 0; chest < 30; ++chest) EXPECT_EQ(GetRandomPrize(CHEST_TYPE::RARE)[4].PrizeType, MONEY);
}

TEST_F(ChestsTest, PrizesArePaidBeforeTheFirstTapAndAQuitKeepsTheOnePart) {
    const auto bombs = MineUtils::GetCountTools(MineGameToolType::BOMB);
    const auto diamonds = GameUtils::GetDiamond();
    Hub().ShowChestDialog(CHEST_TYPE::RARE);
    // The part is still uncounted while the dialog is up, but it must be there after the restart,
    // so leaving early loses nothing.
    EXPECT_EQ(ConstructorItemUtils::GetAllFoundParts(), 0);
    Restart();
    EXPECT_EQ(ConstructorItemUtils::GetAllFoundParts(), 1);
    EXPECT_EQ(MineUtils::GetCountTools(MineGameToolType::BOMB), bombs + 2);
    EXPECT_GT(GameUtils::GetDiamond(), diamonds);
    // The chest gives either an X6 or an X10 boost, depending on the roll, so only their sum is
    // fixed.
    EXPECT_EQ(MultipliersUtils::GetAmountMultiplier(MULTIPLIERS_TYPE::MULTIPLIER_X6) +
                  MultipliersUtils::GetAmountMultiplier(MULTIPLIERS_TYPE::MULTIPLIER_X10),
              1);
}

TEST_F(ChestsTest, HastyTapsSkipTheOpeningCountDownThePrizesAndShowThemAll) {
    const Dialog& dialog = *Hub().ShowChestDialog(CHEST_TYPE::RARE);
    // The first tap cuts the opening animation short. The next six bring out the six prizes, with
    // the counter falling from 5 to 0, and one more tap lays them all out and makes collect
    // available.
    Click(dialog, "tap_area");
    for (const auto* left : {"5", "4", "3", "2", "1", "0"}) {
        Click(dialog, "tap_area");
        EXPECT_EQ(TextOf(dialog, "remaining"), left);
    }
    EXPECT_FALSE(dialog.GetNode().Find("collect")->Active());
    Click(dialog, "tap_area");
    RunFor(2);
    EXPECT_EQ(Scene::FindAll<CellPrizeChest>().size(), 6U);
    Click(dialog, "collect");
    EXPECT_EQ(Scene::Find<OpenChestDialog>(), nullptr);
    EXPECT_EQ(ConstructorItemUtils::GetAllFoundParts(), 1);
}

TEST_F(ChestsTest, TheAdvertChestReturnsOneTickAfterAWholeDay) {
    ChestUtils::SetTimeTakeAdsChest(CHEST_TYPE::NORMAL_ADS, 1000);
    // Exactly one day is still too early, because the wait must be exceeded and not just reached.
    EXPECT_FALSE(ChestsController::IsAdsChestAvailable(1000 + kTicksPerDay));
    EXPECT_TRUE(ChestsController::IsAdsChestAvailable(1001 + kTicksPerDay));
}

TEST_F(ChestsTest, OneStockChestInTenIsFollowedByAnInterstitial) {
    const auto& network = FakeAdNetwork::Install();
    Context::AdsHelper->InitAds(true);
    RunFor(160);
    // Two chests, one for each opening below.
    ChestUtils::AppendChests(CHEST_TYPE::NORMAL, 2);
    auto& card = Make<ChestsController>(R"(<node template="chests/stock_card"/>)", &DialogPool());
    const auto openWith = [&](double roll) {
        // Enough for the prizes, which are drawn first.
        Random::Force({roll, roll, roll, roll, roll, roll, roll, roll});
        card.CheckOpenChest();
        // This is a running total, so 0 and then 1 means that only the second opening showed an
        // advert. The limit lies between the rolls 0.099 and 0.101.
        return network.interstitialsShown;
    };
    EXPECT_EQ(openWith(0.101), 0);
    EXPECT_EQ(openWith(0.099), 1);
}

TEST_F(ChestsTest, ACellCountsDownIsHurriedAndEmpties) {
    auto& cell = Make<CellChestController>(R"(<node template="chests/cell"/>)", &DialogPool());
    const auto state = [] { return ChestUtils::GetStateCellChest(CELL_TYPE::FIRST_CELL); };
    cell.StartOpenChest(CHEST_TYPE::UNIQUE);
    EXPECT_EQ(TextOf(cell, "time"), "1:59:59");
    Click(cell, "open");
    // The click takes 15 minutes off, from 1:59:59 to 1:44:59. The 105 minutes passed next are one
    // second more than what is left, and the following RunFor lets the cell notice.
    EXPECT_EQ(TextOf(cell, "time"), "1:44:59");
    PassTime(105 * 60);
    RunFor(1.1f);
    EXPECT_EQ(state(), STATE_CELL_CHEST::OPEN);
    Click(cell, "open");
    EXPECT_EQ(state(), STATE_CELL_CHEST::FREE);
    EXPECT_EQ(ChestUtils::GetChestTypeInCell(CELL_TYPE::FIRST_CELL), CHEST_TYPE::NONE);
}

TEST_F(ChestsTest, ARestartedFlightLandsOnceOnItsTarget) {
    auto& effect = Make<ChestEffect>("<node><Image/><ChestEffect/></node>");
    const Node& target = Make(R"(<node at="2 3"/>)");
    int landings = 0;
    // The second flight starts before the first has moved on, so it must replace it. Both
    // callbacks raise the same counter, which shows a landing that was counted twice.
    for (int flight = 0; flight < 2; ++flight) effect.MoveEffectChest([&] { ++landings; }, {}, DialogPool(), target, 1);
    RunFor(1.1f);
    EXPECT_EQ(landings, 1);
    EXPECT_EQ(effect.GetNode().Position(), target.Position());
    EXPECT_EQ(effect.GetNode().Scale().x, 0);
}

}  // namespace
}  // namespace ferrowind
