/*
 * Checks which text the HUD's value counters show while they roll, after an announced change and
 * in different locations. The fixture starts a counter from its template and records its label
 * frame by frame, so a test can compare the whole course of a roll and not just its end. Wallet,
 * location and bonus state is shared and static, so the tests set what they rely on themselves.
 * The last test turns to the greyscale of sprites instead.
 */
#include "ui/counters/ValueControllers.h"

#include "engine/render/Image.h"
#include "engine/ui/Label.h"
#include "state/balance/GameBalance.h"
#include "state/boosts/BonusesUtils.h"
#include "state/text/TextUtils.h"
#include "state/wallet/GameUtils.h"
#include "support/BusLog.h"
#include "support/GameTest.h"
#include "ui/counters/UnsaturatedEffect.h"

namespace ferrowind {
namespace {

using Texts = std::vector<std::string>;

class ValueControllersTest : public GameTest {
protected:
    // The lookup covers the whole scene and its result is dereferenced unchecked, so the xml must
    // hold a Counter.
    template <class Counter>
    Counter& Start(std::string_view xml) {
        Make(xml);
        Step();
        return *Scene::Find<Counter>();
    }

    static std::string TextOf(const Component& counter) { return counter.Require<Label>().Text(); }

    /// Each new text of the next half second.
    Texts Watch(const Component& counter) {
        // The text before the first frame opens the list, so a counter that stands still gives one
        // entry and not an empty list.
        Texts texts{TextOf(counter)};
        for (int frame = 0; frame < 30; ++frame) {
            Step();
            // Only the last entry is compared, so a text that comes back later is listed again and
            // a backward roll would show.
            if (TextOf(counter) != texts.back()) texts.push_back(TextOf(counter));
        }
        return texts;
    }
};

TEST_F(ValueControllersTest, ARollEndsOnItsTargetAndNeverRunsBackward) {
    auto& counter = Start<DiamondValueController>(R"(<node template="hud/diamond_counter"/>)");
    counter.OnAnimationAppendDiamond(100, 103);
    EXPECT_EQ(Watch(counter), (Texts{"101", "102", "103"}));
    counter.OnAnimationAppendDiamond(50, 40);
    EXPECT_EQ(Watch(counter), Texts{"103"});
}

TEST_F(ValueControllersTest, AMoneyRollBetweenHugeValuesEndsAndIsAnnounced) {
    auto& counter = Start<MoneyValueController>(R"(<node template="hud/money_counter"/>)");
    const BusLog log{MessengerKeys::MONEY_CHANGED};
    // Neighbouring doubles near 1e20 lie 16384 apart, so adding 1 there changes nothing, and a
    // roll moving by single units would never arrive.
    counter.OnAnimationAppendMoney(1e20, std::nextafter(1e20, 1e21));
    RunFor(0.5f);
    EXPECT_EQ(log.Heard().size(), 1u);
}

TEST_F(ValueControllersTest, AnAnnouncedChangeCutsARollShort) {
    GameUtils::SetMoney(7);
    auto& counter = Start<MoneyValueController>(R"(<node template="hud/money_counter"/>)");
    counter.OnAnimationAppendMoney(0, 500);
    Messenger::Broadcast(MessengerKeys::MONEY_CHANGED);
    EXPECT_EQ(Watch(counter), Texts{"7"});
}

TEST_F(ValueControllersTest, TheProductCounterShowsTheLocationsOwnProduct) {
    GameUtils::CurrentLocation = LOCATION_TYPE::JUNGLE;
    GameUtils::SetProduct(PRODUCT_TYPE::PRODUCT_B, 42);
    auto& counter = Start<ProductValueController>(R"(<node template="hud/product_counter" location="JUNGLE"/>)");
    EXPECT_EQ(TextOf(counter), "42");
    EXPECT_EQ(Scene::FindByTag("productTarget")->GetInChildren<Image>()->GetSprite().Id(), "icons/product_radium");
}

TEST_F(ValueControllersTest, TheDesertIsCreditedOnlyWhileItIsOffScreen) {
    BonusesUtils::SetStartBonusTime(BONUSES::EXTRA_MACHINE_IN_CONTROLLER);
    GameUtils::SetProduct(PRODUCT_TYPE::PRODUCT_A, 0);
    GameUtils::CurrentLocation = LOCATION_TYPE::DESERT;
    auto& counter = Start<ProductValueController>(R"(<node template="hud/product_counter"/>)");
    RunFor(1.5f);
    EXPECT_EQ(GameUtils::GetProduct(PRODUCT_TYPE::PRODUCT_A), 0);

    GameUtils::CurrentLocation = LOCATION_TYPE::MAP;
    RunFor(1);
    const double held = GameUtils::GetProduct(PRODUCT_TYPE::PRODUCT_A);
    EXPECT_GT(held, 0);
    // Allows one unit less than the extraction divided by the filling speed.
    EXPECT_GE(held + 1, GameBalance::GetExtraMachineExtraction() / GameBalance::GetExtraMachineFillingSpeed());
    EXPECT_EQ(TextOf(counter), TextUtils::FormatShort(RoundHalfEven(held)));
}

TEST_F(ValueControllersTest, AMachineGoesGreyByItsKindOfAnimation) {
    auto& effect = Make<UnsaturatedEffect>(R"(<node><UnsaturatedEffect _skeletonAnimation="." _spriteRenderers="a"/>
        <node name="a"><SpriteRenderer/></node><node active="false"><SpriteRenderer/></node></node>)");
    // The flag takes in the inactive child, without which there would be no second sprite to
    // check.
    const auto sprites = effect.GetNode().GetAllInChildren<SpriteRenderer>(true);
    effect.Activate(ANIMATION_MACHINE_TYPE::SKELETON_ANIMATION, true);
    effect.Activate(ANIMATION_MACHINE_TYPE::ANIMATOR_ANIMATION, false);
    // The second call names another kind of animation, so the inactive child's sprite keeps the
    // grey that the first call gave it.
    EXPECT_EQ(sprites[0]->Greyscale(), 0);
    EXPECT_EQ(sprites[1]->Greyscale(), 1);
}

}  // namespace
}  // namespace ferrowind
