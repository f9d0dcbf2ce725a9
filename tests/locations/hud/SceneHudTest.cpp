/*
 * Loads each scene of the game in turn and checks that its HUD meets what other code relies on:
 * single tagged nodes and controllers, a working badge for each marker, and button rows that stay
 * apart. The fixture loads the scene named by the test parameter and runs two frames, so the test
 * bodies start from a running scene.
 */
#include "engine/render/Camera.h"
#include "locations/hud/LocationCanvasController.h"
#include "state/tick/GameTimeController.h"
#include "support/GameTest.h"
#include "ui/counters/ValueControllers.h"
#include "ui/curtain/TransferController.h"
#include "ui/hub/FerrowindDialogsContainer.h"
#include "ui/hud/EnergyTimer.h"
#include "ui/hud/NotificationHandler.h"

namespace ferrowind {
namespace {

// Each of these must occur exactly once in every scene. A missing tag and a doubled one both fail,
// since a lookup by tag expects a single answer.
constexpr std::string_view kTagsOfEveryScene[] = {
    "MainCanvas",        "CommonDialogPool",   "CanvasUpperAll", "TutorCanvas",  "TutorialParent",
    "dialogs_container", "Transfer",           "moneyTarget",    "moneyCounter", "diamondTarget",
    "diamondCounter",    "productTarget",      "productCounter", "energyTarget", "energyCounter",
    "CharacterPanel",    "iconPlayerPosition", "btnMap",         "targetBonuses"};

class SceneHudTest : public GameTest, public testing::WithParamInterface<std::string> {
protected:
    // Googletest sets the parameter before it constructs the fixture, so GetParam() can already be
    // used here.
    SceneHudTest() {
        Scene::Load(GetParam());
        Step();
        Step();
    }

    template <class... Kinds>
    static std::vector<std::size_t> CountsOf() {
        // The pack expands to one count for each type, in the order of the template arguments, so
        // a wrong entry in a failure message points to its type.
        return {Scene::FindAll<Kinds>().size()...};
    }
};

TEST_P(SceneHudTest, HasOneOfEverythingThatTheRulesLookFor) {
    for (const std::string_view tag : kTagsOfEveryScene) EXPECT_EQ(Scene::FindAllByTag(tag).size(), 1u) << tag;
    const auto counts = CountsOf<LocationCanvasController, GameTimeController, EnergyTimer, ProductValueController,
                                 TransferController, FerrowindDialogsContainer>();
    EXPECT_EQ(counts, std::vector<std::size_t>(counts.size(), 1));
}

// A marker's flag is saved by its badges, so each scene keeps one of them listening.
TEST_P(SceneHudTest, EveryMarkerHasABadgeThatListens) {
    const auto badges = Scene::FindAll<NotificationHandler>();
    for (const NotificationMarker marker : EnumValues<NotificationMarker>()) {
        // NONE stands for no marker, so no badge is required for it.
        if (marker == NotificationMarker::NONE) continue;
        const auto listening = std::ranges::count_if(badges, [marker](const NotificationHandler* badge) {
            // A badge that is present but disabled does not count as listening.
            return badge->Marker() == marker && badge->Enabled();
        });
        EXPECT_GE(listening, 1) << EnumName(marker);
    }
}

TEST_P(SceneHudTest, TheSmallButtonsNeverMeet) {
    const Node& hud = *Scene::FindByTag("MainCanvas");
    const Node& left = *hud.Find("left");
    const Node& right = *hud.Find("right");
    for (const Node* row : {&left, &right}) {
        // Turns on the buttons that the current progress hides, so that both rows are tested at
        // their widest.
        for (Node* button : row->Children()) button->SetActive(true);
    }
    for (const Vec2 window : {Vec2{720, 1280}, {405, 945}, {960, 1280}}) {
        Screen::SetWindowSize(window);
        // Gives the layout time to settle at the new window size before the edges are read.
        RunFor(0.1f);
        EXPECT_LT(left.WorldRect().max.x, right.WorldRect().min.x) << window.x;
    }
}

// Twelve scenes times three tests give 36 runs. The last argument names each run after its scene,
// so scene names must be unique and use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(, SceneHudTest,
                         testing::Values("desert", "jungle", "swamp", "winter", "volcano", "ocean", "asteroid", "map",
                                         "tower", "nuclear", "laboratory", "mine"),
                         [](const auto& scene) { return scene.param; });

}  // namespace
}  // namespace ferrowind
