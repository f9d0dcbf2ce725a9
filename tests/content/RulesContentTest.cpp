#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/content/Setup.h"
#include "machines/places/AddMachineDialog.h"
#include "progression/events/StartGameEventDialog.h"
#include "support/GameTest.h"

namespace ferrowind {
namespace {

/// Content on which the rules of the game rely.
using RulesContentTest = GameTest;

/// Each place of the scene with the machine line that stands on it, as `PLACE_JUNGLE_01 JUNGLE_1`.
std::vector<std::string> PlacesOf(std::string_view scene) {
    Node& shelf = Node::Create("shelf");
    shelf.SetActive(false);
    InstantiateScene(fmt::format("scenes/{}.xml", scene), &shelf);
    std::vector<std::string> places;
    for (AddMachineDialog* place : shelf.GetAllInChildren<AddMachineDialog>(true)) {
        const Fields fields = Fields::Of(*place);
        places.push_back(fields.Inspect("_machinePlace")->text + ' ' + fields.Inspect("_machineSubType")->text);
    }
    return places;
}

TEST_F(RulesContentTest, EveryFarLocationHasItsNinePlacesEachWithItsOwnLine) {
    constexpr std::pair<std::string_view, std::string_view> kScenes[] = {
        {"jungle", "JUNGLE"},   {"swamp", "SWAMP"}, {"winter", "WINTER"},
        {"volcano", "VOLCANO"}, {"ocean", "OCEAN"}, {"asteroid", "ASTEROID"},
    };
    for (const auto& [scene, location] : kScenes) {
        std::vector<std::string> expected;
        for (int line = 1; line <= 9; ++line) expected.push_back(fmt::format("PLACE_{0}_0{1} {0}_{1}", location, line));
        EXPECT_THAT(PlacesOf(scene), testing::UnorderedElementsAreArray(expected));
    }
}

// The rig stands on the first place, and the seventh line has no machine.
TEST_F(RulesContentTest, TheDesertsLinesBeginOnItsSecondPlace) {
    std::vector<std::string> expected;
    for (const int line : {1, 2, 3, 4, 5, 6, 8, 9}) {
        expected.push_back(fmt::format("PLACE_DESERT_{:02} DESERT_{}", line + 1, line));
    }
    EXPECT_THAT(PlacesOf("desert"), testing::UnorderedElementsAreArray(expected));
}

// Each event's start popup takes its picture and its name from its row; without one it would open blank.
TEST_F(RulesContentTest, EachEventHasARowOfPictureAndName) {
    const GameEventConfig& config = ferrowind::Setup<GameEventConfig>::Get();
    for (const GAME_EVENT_TYPE event : {GAME_EVENT_TYPE::OCEAN, GAME_EVENT_TYPE::ASTEROID}) {
        EXPECT_NO_THROW(config.Get(event)) << EnumName(event);
    }
}

}  // namespace
}  // namespace ferrowind
