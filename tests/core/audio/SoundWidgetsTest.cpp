/*
 * Checks the sounds that scene widgets make by themselves: buttons, sliders and the ambient of
 * each location. Pointer tests press and drag on a small interface, while location tests load a
 * fresh scene, set the current location and then add the component that picks its loop.
 */
#include <gmock/gmock.h>

#include "core/bus/Messenger.h"
#include "locations/mine/MineUtils.h"
#include "state/wallet/GameUtils.h"
#include "support/GameTest.h"
#include "support/Loudspeaker.h"
#include "support/PointerTest.h"

namespace ferrowind {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SoundWidgetsTest : public PointerTest {
protected:
    SoundWidgetsTest() { Make("<node><Context/><SoundPlayer/></node>"); }

    Loudspeaker _speaker;
};

TEST_F(SoundWidgetsTest, AButtonUnderAButtonSoundClicks) {
    MakeUi(R"(<node><ButtonSound/><node template="widgets/button"/></node>)");
    Step();
    Tap({0, 0});
    EXPECT_THAT(_speaker.Played(), ElementsAre("button_click"));
}

TEST_F(SoundWidgetsTest, ASliderTicksTenTimesASecondOnlyWhileItMoves) {
    MakeUi(R"(<node template="widgets/slider"><SoundSlider/></node>)");
    Down({-150, 0});
    RunFor(1);
    EXPECT_THAT(_speaker.Played(), IsEmpty());

    // The handle crosses 300 units in 60 moves, from -150 to 150. One tick more or less is
    // allowed, as the count depends on where the first one falls. The idle second after the
    // release must add none.
    for (int frame = 1; frame <= 60; ++frame) Move({-150 + 5 * frame, 0});
    Up({150, 0});
    RunFor(1);
    EXPECT_NEAR(_speaker.Played().size(), 10, 1);
}

TEST_F(SoundWidgetsTest, AQuickTapOnAConsentButtonLeavesItAsItWas) {
    auto& button = MakeUi<CanvasGroup>(R"(<node template="startup/consent_button"/>)");
    Down({0, 0});
    Step(3);
    EXPECT_LT(button.GetNode().Scale().x, 0.95f);
    // The release comes while the button is still shrinking, so the way back starts from a
    // half-done state and must end at exactly 1.
    Up({0, 0});
    RunFor(0.3f);
    EXPECT_EQ(button.GetNode().Scale().x, 1);
    EXPECT_EQ(button.alpha, 1);
}

class LocationSoundsTest : public GameTest {
protected:
    void Enter(LOCATION_TYPE location) {
        Scene::Load("restoring");
        Step();
        // Set before the component is made, so that it finds the new location when it starts.
        GameUtils::CurrentLocation = location;
        Make("<node><LocationSounds/></node>");
        Step();
    }

    void UpgradeFirstPlantTo(int level) {
        MineUtils::SetLvlBuildings(MINE_BUILDING_TYPE::MINE_FIRST_PLANT, level);
        // The level is stored first, so that whoever hears the broadcast reads the new one.
        Messenger::Broadcast(MessengerKeys::MINE_UPGRADE);
        Step();
    }

    Loudspeaker _speaker;
};

TEST_F(LocationSoundsTest, EachLocationHasItsOwnAmbientOrNone) {
    using enum LOCATION_TYPE;
    const std::pair<LOCATION_TYPE, std::vector<std::string>> cases[] = {
        {SWAMP, {"ambient_desert"}},    {MAP, {"ambient_map"}},           {WINTER, {}},
        {NUCLEAR, {"ambient_nuclear"}}, {TOWNCITY, {"ambient_towncity"}}, {LABORATORY, {"ambient_laboratory"}}};
    for (const auto& [location, playing] : cases) {
        Enter(location);
        EXPECT_EQ(_speaker.Playing(), playing);
    }
}

TEST_F(LocationSoundsTest, TheMineComesAliveWithItsFirstPlant) {
    Enter(LOCATION_TYPE::MINE);
    EXPECT_FLOAT_EQ(_speaker.Last().gain, 0.5f);
    UpgradeFirstPlantTo(1);
    UpgradeFirstPlantTo(2);
    EXPECT_THAT(_speaker.Playing(), ElementsAre("ambient_mine"));
    Enter(LOCATION_TYPE::MINE);
    // Before its first plant the mine borrows the nuclear ambient. Level 1 switches the loop and
    // level 2 leaves it running; the second ambient_mine comes from entering again, now straight
    // into the mine's own sound at 0.15.
    EXPECT_THAT(_speaker.Played(), ElementsAre("ambient_nuclear", "ambient_mine", "ambient_mine"));
    EXPECT_FLOAT_EQ(_speaker.Last().gain, 0.15f);
}

}  // namespace
}  // namespace ferrowind
