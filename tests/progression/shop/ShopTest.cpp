/*
 * Runs the shop's dialogs, cards and texts inside the hub, clicking their buttons and reading the
 * outcome from the save and the purchase utils. Remote settings are overridden before a dialog is
 * opened, because they decide which edition of a pack it shows. The final test needs no hub: it
 * drags a swipe window with a simulated pointer.
 */
#include "core/config/GameRemoteConfig.h"
#include "engine/ui/Label.h"
#include "progression/shop/AcquirePack.h"
#include "progression/shop/NoAdsEditions.h"
#include "progression/shop/OfferDialogs.h"
#include "progression/shop/PackTexts.h"
#include "progression/shop/PremiumPrizeDialog.h"
#include "progression/shop/PremiumPurchaseUtils.h"
#include "progression/shop/ShopMotion.h"
#include "support/HubTest.h"
#include "support/PointerTest.h"

namespace ferrowind {
namespace {

using enum PREMIUM_PURCHASE_TYPE;
using ShopTest = HubTest;
using SwipeWindowTest = PointerTest;

TEST_F(ShopTest, AcquiringNoPackDoesNothingAtAll) {
    // The callback fails the test if it runs, so NONE must neither open the prize dialog nor
    // report a purchase.
    AcquirePack(NONE, [] { ADD_FAILURE(); });
    EXPECT_FALSE(Scene::Find<PremiumPrizeDialog>());
}

TEST_F(ShopTest, EveryPackHasATitleInEveryLanguage) {
    for (const std::string& language : Localization::Languages()) {
        Localization::SetLanguage(language);
        for (const auto pack : EnumValues<PREMIUM_PURCHASE_TYPE>()) {
            if (pack == NONE) continue;
            // A title that still begins with the key prefix is taken as one without a translation.
            EXPECT_FALSE(PackTexts::Title(pack).starts_with("PREMSHOP_")) << EnumName(pack);
        }
        EXPECT_EQ("+40 " + PackTexts::FreeDiamonds(), PackTexts::Title(DIAMOND_SMALL));
    }
}

TEST_F(ShopTest, FreeDiamondsCountDownToExactlyOneDay) {
    // The argument is the time since the last collection. One hour and one tick leave just under
    // 23 hours, and the fraction is cut off, giving 22:59:59; one tick short of a day shows zeros
    // but is not yet free.
    EXPECT_EQ(PackTexts::FreeDiamondsWait(kTicksPerHour + 1), "22:59:59");
    EXPECT_EQ(PackTexts::FreeDiamondsWait(kTicksPerDay - 1), "00:00:00");
    EXPECT_EQ(PackTexts::FreeDiamondsWait(kTicksPerDay), "Free");
}

TEST_F(ShopTest, OnlyTheOfferPresentsThePlainNoAdsPack) {
    // Setting 0 gives different packs on the offer and on the card. The unlisted-looking value 9
    // gives the ticket edition on the offer.
    EXPECT_EQ(NoAdsEdition::OnOffer(0).pack, NO_ADS);
    EXPECT_EQ(NoAdsEdition::OnCard(0).pack, NO_ADS_INFINITY_TICKETS);
    EXPECT_EQ(NoAdsEdition::OnOffer(3).pack, NO_ADS_7DAY_3EVERYDAY);
    EXPECT_EQ(NoAdsEdition::OnOffer(4).pack, NO_ADS_7DAY_3TICKET);
    EXPECT_EQ(NoAdsEdition::OnOffer(9).pack, NO_ADS_INFINITY_TICKETS);
}

TEST_F(ShopTest, NoAdsOfferStaysOpenWithoutItsButton) {
    const Ref offer = Hub().ShowNoInterDialog();
    Click(*offer, "buy");
    RunFor(1);
    EXPECT_TRUE(PremiumPurchaseUtils::IsPurchased(NO_ADS));
    EXPECT_TRUE(offer->Visible());
    EXPECT_FALSE(offer->GetNode().Find("buy")->Active());
}

TEST_F(ShopTest, TheTicketEditionOfACardGivesTicketsAndLeavesTheAdverts) {
    constexpr std::tuple<RemoteConfigs, std::string_view, PREMIUM_PURCHASE_TYPE> kCards[] = {
        {RemoteConfigs::vip_pass_type, "vip", VIP},
        {RemoteConfigs::gold_drones_type, "drones", GOLD_DRONES},
        {RemoteConfigs::suit_super_type, "costume", SUIT_SUPER},
    };
    for (const auto& [setting, name, pack] : kCards) {
        SCOPED_TRACE(name);
        GameRemoteConfig::Override(setting, 1);
        const Ref card = Hub().ShowPremiumDialog("", PREMIUM_DIALOG_TYPE::NONE)->GetNode().Find(name);
        RunFor(1);
        EXPECT_TRUE(card->Find("with_tickets")->Active());
        EXPECT_FALSE(card->Find("with_no_ads")->Active());
        card->Find("buy")->Require<Button>().Click();
        RunFor(1);
        // The click buys the ticket edition, but the plain pack must read as owned, since both
        // belong to one family.
        EXPECT_TRUE(PremiumPurchaseUtils::IsPurchased(pack));
    }
    // Three cards at 5 tickets each make 15.
    EXPECT_EQ(Save().GetLong("FREE_REWARD_TICKETS"), 15);
    EXPECT_FALSE(PremiumPurchaseUtils::IsActiveNoADS());
}

TEST_F(ShopTest, TheVipOfferHasATicketEditionToo) {
    GameRemoteConfig::Override(RemoteConfigs::vip_pass_type, 1);
    const Ref offer = Hub().ShowOfferDialogVip();
    const Ref pack = offer->GetNode().Find("vip_pack");
    EXPECT_TRUE(pack->Find("tickets")->Active());
    EXPECT_FALSE(pack->Find("no_ads")->Active());
    Click(*offer, "buy");
    // The raw save entry shows that the ticket edition itself was recorded, which IsPurchased
    // would not tell apart from plain VIP.
    EXPECT_EQ(Save().GetLong("PREMIUM_PURCHASED_VIP_TICKETS"), 1);
    EXPECT_FALSE(PremiumPurchaseUtils::IsActiveNoADS());
}

TEST_F(ShopTest, AWeekWithoutAdvertsCanBeTakenAgain) {
    // On the offer, setting 4 selects NO_ADS_7DAY_3TICKET. Unlike the permanent pack, it must
    // leave the buy button active.
    GameRemoteConfig::Override(RemoteConfigs::no_ads_type, 4);
    const Ref offer = Hub().ShowNoInterDialog();
    Click(*offer, "buy");
    RunFor(1);
    EXPECT_TRUE(PremiumPurchaseUtils::GetSkippedInterstitialState());
    EXPECT_TRUE(offer->GetNode().Find("buy")->Active());
}

TEST_F(ShopTest, AnOfferMovesLaterDialogsToTheUpperCanvas) {
    // The node is found by its tag, so it has to exist before the dialogs open; the second one
    // must become its child.
    const Node& upper = Make(R"(<node tag="CanvasUpperAll"><Canvas/></node>)");
    Hub().ShowOfferDialogVip();
    EXPECT_EQ(Hub().ShowNoInterDialog()->GetNode().Parent(), &upper);
}

TEST_F(SwipeWindowTest, SettlesWithinItsBoundsAfterARelease) {
    const Node& window = MakeUi(R"(<node><SwipeWindow _maxPositionY="2" _speed="60"/></node>)");
    // Both swipes act on the same window. The upward one settles at 1.9, just short of the maximum
    // of 2, and the downward one starts there and must stop at 0.
    for (const auto& [swipe, settled] : {std::pair{300.0f, 1.9f}, {-300.0f, 0.0f}}) {
        Down({0, 0});
        Move({0, swipe});
        Up({0, swipe});
        RunFor(1);
        EXPECT_NEAR(window.Position().y, settled, 1e-4f);
    }
}

}  // namespace
}  // namespace ferrowind
