/*
 * Applies shop packs to the game state and checks what they leave behind: ownership records,
 * tickets, diamonds, products, timed advert skipping and broadcasts. Packs go through
 * ApplyPurchase, either by the fixture's Acquire or directly with the restore flag set, and the
 * results are read back through the utils that hold the goods. Tests of lasting state restart
 * before reading, and tests of time limits move the simulated clock to one second on either side
 * of the limit. The last cases cover the offer timers, the choice of pack the shop presents and
 * the bonus lines.
 */
#include "progression/shop/PremiumPurchaseUtils.h"

#include "core/PlayerState.h"
#include "engine/content/Localization.h"
#include "locations/laboratory/ConstructorItemUtils.h"
#include "progression/events/TimeEvent.h"
#include "progression/shop/PremiumPurchaseSetup.h"
#include "progression/tasks/TasksUtils.h"
#include "state/character/CharacterUtils.h"
#include "state/chests/ChestUtils.h"
#include "state/tower/TowerUtils.h"
#include "state/wallet/GameUtils.h"
#include "support/BusLog.h"
#include "support/GameTest.h"

namespace ferrowind {
namespace {

using enum PREMIUM_PURCHASE_TYPE;

class PremiumPurchaseUtilsTest : public GameTest {
protected:
    static constexpr double kDay = 86'400;

    // Passing false makes this a new purchase; the restore test calls ApplyPurchase itself with
    // true.
    static void Acquire(PREMIUM_PURCHASE_TYPE pack) { PremiumPurchaseUtils::ApplyPurchase(pack, false); }

    // Collects the types whose save entry is above zero. The scan runs in enum order, so an
    // expected list must be written in that order, not in the order of granting.
    static std::vector<PREMIUM_PURCHASE_TYPE> Records() {
        std::vector<PREMIUM_PURCHASE_TYPE> records;
        for (const PREMIUM_PURCHASE_TYPE type : EnumValues<PREMIUM_PURCHASE_TYPE>()) {
            if (Save().GetLong("PREMIUM_PURCHASED_" + EnumName(type)) > 0) records.push_back(type);
        }
        return records;
    }

    // Clearing the save comes first, so that InitializeGame starts from an empty one and nothing
    // bought for an earlier table row counts towards the next.
    static void StartOver() {
        Save().Clear();
        PlayerState::InitializeGame();
    }
};

TEST_F(PremiumPurchaseUtilsTest, EachPackGrantsItsRecordsAndGoodsAndEndsWithItsBroadcast) {
    // A pack need not be recorded under its own type: VIP_P50 leaves VIP and NO_ADS, while
    // TICKETS_PACK_3 leaves no record and only adds 25 tickets. An empty announcement means that
    // no BUY_ message may be heard, and the CREDITS_SMALL row expects no effect on anything
    // measured here.
    const struct {
        PREMIUM_PURCHASE_TYPE pack;
        std::vector<PREMIUM_PURCHASE_TYPE> records;
        int tickets;
        int diamonds;
        bool hasNoAdsTime;
        std::optional<MessengerKeys> announcement;
    } cases[] = {
        {VIP_P50, {VIP, NO_ADS}, 0, 0, false, MessengerKeys::BUY_VIP},
        {VIP_TICKETS, {VIP_TICKETS}, 5, 0, false, MessengerKeys::BUY_VIP},
        {SALE_VIP_PACK_M50, {VIP, NO_ADS, SALE_VIP_PACK}, 0, 0, false, MessengerKeys::BUY_VIP},
        {NO_ADS, {NO_ADS}, 0, 0, false, MessengerKeys::BUY_NOADS},
        {NO_ADS_INFINITY_TICKETS, {NO_ADS}, 3, 0, false, {}},
        {NO_ADS_7DAY_3TICKET, {}, 3, 0, true, {}},
        {SKIP_ADS_7DAY, {}, 0, 0, true, {}},
        {TICKETS_PACK_3, {}, 25, 0, false, {}},
        {GOLD_DRONES_P30, {NO_ADS, GOLD_DRONES}, 0, 0, false, MessengerKeys::BUY_DRONES},
        {GOLD_DRONES_TICKETS, {GOLD_DRONES_TICKETS}, 5, 0, false, MessengerKeys::BUY_DRONES},
        {SUIT_SUPER, {NO_ADS, SUIT_SUPER}, 0, 0, false, MessengerKeys::BUY_SUIT_SUPER},
        {SUIT_SUPER_TICKETS, {SUIT_SUPER_TICKETS}, 5, 0, false, MessengerKeys::BUY_SUIT_SUPER},
        {START_PACK_P50, {NO_ADS, START_PACK}, 0, 50, true, MessengerKeys::BUY_START_PACK},
        {START_PACK_7DAYNOADS, {START_PACK_7DAYNOADS}, 10, 50, true, MessengerKeys::BUY_START_PACK},
        {DIAMOND_BIG_M50, {}, 0, 600, false, {}},
        {DIAMOND_LARGE, {}, 0, 300, false, {}},
        {SPECIAL_OFFER, {SPECIAL_OFFER}, 0, 150, false, {}},
        {CREDITS_SMALL, {}, 0, 0, false, {}},
    };
    for (const auto& [pack, records, tickets, diamonds, hasNoAdsTime, announcement] : cases) {
        SCOPED_TRACE(EnumName(pack));
        StartOver();
        // Diamonds are compared as a difference, so the row does not depend on the amount a new
        // game starts with.
        const std::int64_t diamondsBefore = GameUtils::GetDiamond();
        // The log is created after StartOver and before the purchase, so it holds only what this
        // pack sends.
        const BusLog bus{MessengerKeys::PREMIUM_PURCHASE_COMPLETED,
                         MessengerKeys::BUY_VIP,
                         MessengerKeys::BUY_NOADS,
                         MessengerKeys::BUY_DRONES,
                         MessengerKeys::BUY_SUIT_SUPER,
                         MessengerKeys::BUY_START_PACK};
        Acquire(pack);

        // One completion message is expected per record, with the announcement last.
        // START_PACK_P50 has two records, so three messages must arrive in that order.
        std::vector broadcasts(records.size(), MessengerKeys::PREMIUM_PURCHASE_COMPLETED);
        if (announcement) broadcasts.push_back(*announcement);
        EXPECT_EQ(bus.Heard(), broadcasts);
        EXPECT_EQ(Records(), records);
        EXPECT_EQ(PremiumPurchaseUtils::GetFreeRewardTicket(), tickets);
        EXPECT_EQ(GameUtils::GetDiamond() - diamondsBefore, diamonds);
        EXPECT_EQ(PremiumPurchaseUtils::GetSkippedInterstitialState(), hasNoAdsTime);
        // The announcement also tells which goods to expect. An empty optional equals no key, so
        // for rows without one the VIP state, premium robots and gold costume must all be absent.
        EXPECT_EQ(CharacterUtils::GetVIP(), announcement == MessengerKeys::BUY_VIP);
        EXPECT_EQ(TowerUtils::GetRobotsType() == ROBOT_TYPE::PREMIUM, announcement == MessengerKeys::BUY_DRONES);
        EXPECT_EQ(CharacterUtils::GetCostumeState(COSTUME_TYPE::GOLD) == COSTUME_STATE::OPEN,
                  announcement == MessengerKeys::BUY_SUIT_SUPER);
    }
}

TEST_F(PremiumPurchaseUtilsTest, AFamilyIsOwnedAsOneAndOutlastsAWipe) {
    Acquire(VIP_TICKETS);
    Acquire(TICKETS_PACK_2);
    PlayerState::ClearAllProgress();
    Restart();

    // Only VIP_TICKETS was bought, yet VIP and VIP_M50 count as owned too. SALE_VIP_PACK stays
    // outside that family, and a ticket pack is not remembered as owned at all.
    for (const auto type : {VIP, VIP_TICKETS, VIP_M50}) EXPECT_TRUE(PremiumPurchaseUtils::IsPurchased(type));
    for (const auto type : {SALE_VIP_PACK, TICKETS_PACK_2, NO_ADS, PREMIUM_PURCHASE_TYPE::NONE}) {
        EXPECT_FALSE(PremiumPurchaseUtils::IsPurchased(type)) << EnumName(type);
    }
    EXPECT_TRUE(CharacterUtils::GetVIP());
    // VIP_TICKETS brings 5 and TICKETS_PACK_2 the other 10; both survive the wipe and the restart.
    EXPECT_EQ(PremiumPurchaseUtils::GetFreeRewardTicket(), 15);
}

TEST_F(PremiumPurchaseUtilsTest, ARestoredPackComesWithoutItsOneTimeContents) {
    for (const auto pack : {VIP_TICKETS, TICKETS_PACK_4, NO_ADS_INFINITY_TICKETS, START_PACK_7DAYNOADS}) {
        PremiumPurchaseUtils::ApplyPurchase(pack, true);
    }
    // Only two of the four restored packs leave a record. The tickets and the advert-free week
    // that a new purchase would bring must not come back, which the two checks below confirm.
    EXPECT_THAT(Records(), testing::ElementsAre(VIP_TICKETS, START_PACK_7DAYNOADS));
    EXPECT_FALSE(PremiumPurchaseUtils::GetSkippedRewardsState());
    EXPECT_FALSE(PremiumPurchaseUtils::IsActiveNoADS());
}

TEST_F(PremiumPurchaseUtilsTest, TheStartPackBringsItsGoodsEachTimeAndItsCostumeOnce) {
    const double money = GameUtils::GetMoney();
    Acquire(START_PACK);
    Acquire(START_PACK);

    // The sum covers both purchases, so each start pack pays 1,200,000; the 10 chests below are
    // likewise two times 5.
    EXPECT_EQ(GameUtils::GetMoney() - money, 2'400'000);
    EXPECT_EQ(ChestUtils::GetCountChests(CHEST_TYPE::UNIQUE), 10);
    EXPECT_EQ(CharacterUtils::GetCostumeState(COSTUME_TYPE::YELLOW), COSTUME_STATE::OPEN);
    EXPECT_EQ(ConstructorItemUtils::GetAllFoundParts(), 6);
    EXPECT_EQ(ConstructorItemUtils::GetAllFoundDrawing(), 1);
    // The task counters must agree with the laboratory's own counts of 6 parts and 1 drawing.
    EXPECT_EQ(TasksUtils::GetTaskProgress(TASK_TYPE::FIND_DRAWINGS), 6);
    EXPECT_EQ(TasksUtils::GetTaskProgress(TASK_TYPE::COLLECT_DRAWINGS), 1);
}

TEST_F(PremiumPurchaseUtilsTest, TheSpecialOfferPaysInTheRunningEventsProduct) {
    Acquire(SPECIAL_OFFER);
    EXPECT_EQ(GameUtils::GetProduct(PRODUCT_TYPE::PRODUCT_UNIQ), 1e6);
    // With an event running, the same pack pays its 1e6 in PRODUCT_EVENT; the purchase before it
    // paid in PRODUCT_UNIQ.
    TimeEvent::SetTimeEvent(0, 1);
    Acquire(SPECIAL_OFFER);
    EXPECT_EQ(GameUtils::GetProduct(PRODUCT_TYPE::PRODUCT_EVENT), 1e6);

    PremiumPurchaseUtils::SetPurchased(SPECIAL_OFFER, false);
    EXPECT_FALSE(PremiumPurchaseUtils::IsPurchased(SPECIAL_OFFER));
}

TEST_F(PremiumPurchaseUtilsTest, ANewNoAdsWeekReplacesWhatIsLeft) {
    Acquire(SKIP_ADS_7DAY);
    // Three days of the first week are left when the second is bought. The checks expect the end 7
    // days after the second purchase, not 10, so the remainder is not added.
    Clock::Advance(4 * kDay);
    Acquire(NO_ADS_7DAY_3TICKET);
    Restart();
    Clock::Advance(7 * kDay - 1);
    // The type asked about was not itself bought: the weekly editions count as owned while the
    // advert-free time runs.
    EXPECT_TRUE(PremiumPurchaseUtils::IsPurchased(NO_ADS_7DAY_3EVERYDAY));
    Clock::Advance(2);
    EXPECT_FALSE(PremiumPurchaseUtils::IsPurchased(NO_ADS_7DAY_3EVERYDAY));
}

TEST_F(PremiumPurchaseUtilsTest, FreeDiamondsAreReadyAtFirstAndThenDaily) {
    EXPECT_TRUE(PremiumPurchaseUtils::IsFreeDiamondReady());
    // Before any time is stored the diamonds are ready. Storing the present moment starts a wait
    // of one day, which must also survive a restart.
    PremiumPurchaseUtils::SetTimeTakeDiamond(Clock::UtcNow());
    Restart();
    Clock::Advance(kDay - 1);
    EXPECT_FALSE(PremiumPurchaseUtils::IsFreeDiamondReady());
    Clock::Advance(2);
    EXPECT_TRUE(PremiumPurchaseUtils::IsFreeDiamondReady());
}

TEST_F(PremiumPurchaseUtilsTest, TheSaleOfferEndsTheStartOffer) {
    const BusLog bus{MessengerKeys::CHANGE_TIME_OFFER};
    PremiumPurchaseUtils::SetTimeStartVipPack();
    EXPECT_EQ(Clock::SecondsSince(PremiumPurchaseUtils::GetTimeStartVipPack()), 0);
    PremiumPurchaseUtils::SetTimeSaleVipPack();
    // Starting the sale offer resets the start offer's time to 0, so the two do not run together.
    EXPECT_EQ(PremiumPurchaseUtils::GetTimeStartVipPack(), 0);
    EXPECT_EQ(Clock::SecondsSince(PremiumPurchaseUtils::GetTimeSaleVipPack()), 0);
    // Two setter calls, two CHANGE_TIME_OFFER messages in total: resetting the start offer adds no
    // third one.
    EXPECT_EQ(bus.Heard().size(), 2u);
}

TEST_F(PremiumPurchaseUtilsTest, TheShopPresentsOnlyListedPacksAndTheStartPackAsItsVariant) {
    // A listed VIP is returned as it is, even with VIP_M50 beside it, whereas START_PACK is
    // replaced by the listed START_PACK_P50. A pack that is not listed gives NONE.
    const PremiumPurchaseSetup setup{{{VIP}, {VIP_M50}, {START_PACK}, {START_PACK_P50}}};
    EXPECT_EQ(setup.GetTypeAfterRemoteConfig(VIP).type, VIP);
    EXPECT_EQ(setup.GetTypeAfterRemoteConfig(START_PACK).type, START_PACK_P50);
    EXPECT_EQ(setup.GetTypeAfterRemoteConfig(NO_ADS).type, PREMIUM_PURCHASE_TYPE::NONE);
}

TEST_F(PremiumPurchaseUtilsTest, ABonusLineIsTranslatedOrEmpty) {
    using Line = PREMIUM_PURCHASE_BONUS_DESCRIPTION;
    // The expected texts are looked up by key, so the cases test the mapping from line to key and
    // hold in whichever language is active. A line without a text gives an empty string.
    const std::pair<Line, std::string> cases[] = {
        {Line::PREMIUM_DESCRIPTION_WITHOUT_BONUS_1_VIP, Localization::Translate("PREMIUM_DESCRIPTION_BONUS_1_VIP")},
        {Line::PREMIUM_DESCRIPTION_BONUS_3_GOLD_DRONES, Localization::Translate("PREMSHOP_D_GOLD_DRONES_3")},
        {Line::PREMIUM_DESCRIPTION_BONUS_VIP_PASS_1_5, Localization::Translate("PREMSHOP_D_VIP_PASS_1_5")},
        {Line::PREMIUM_DESCRIPTION_WITH_BONUS_4_VIP, ""},
        {Line::NONE, ""},
    };
    for (const auto& [line, text] : cases) {
        EXPECT_EQ(PremiumPurchaseUtils::GetTextBonusDescription(line), text) << EnumName(line);
    }
}

}  // namespace
}  // namespace ferrowind
