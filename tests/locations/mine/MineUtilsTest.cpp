/*
 * Drives the static mine state through its save keys. Each test seeds or changes values, calls
 * Initialize and reads the result back through the getters. Since the state outlives a single
 * call, a second Initialize in one test shows what a later start would keep, grant or correct.
 */
#include "locations/mine/MineUtils.h"

#include "support/SaveTest.h"

namespace ferrowind {
namespace {

using enum MineGameToolType;
using enum MINE_BUILDING_TYPE;
using testing::ElementsAre;

class MineUtilsTest : public SaveTest {
protected:
    static std::vector<std::int64_t> Stock() {
        return {MineUtils::GetCountTools(PICK), MineUtils::GetCountTools(DYNAMITE), MineUtils::GetCountTools(BOMB)};
    }
};

TEST_F(MineUtilsTest, StartingToolsAreGrantedOnceAndOnlyToAnEmptyStock) {
    // Dynamite already in stock keeps its 4 and its grant flag stays 0, while picks and bombs
    // receive 10 and 3.
    Save().SetLong("TOOLS_COUNT_DYNAMITE", 4);
    MineUtils::Initialize();
    EXPECT_THAT(Stock(), ElementsAre(10, 4, 3));
    EXPECT_EQ(Save().GetLong("FIRST_TAKE_TOOL_DYNAMITE"), 0);

    MineUtils::AppendUsedTools(PICK, -10);
    // An emptied stock is not a new one: the ten spent picks are not granted again.
    MineUtils::Initialize();
    EXPECT_THAT(Stock(), ElementsAre(0, 4, 3));
}

TEST_F(MineUtilsTest, PlantLevelsAddUpAndStayWithinTheirTable) {
    Save().SetLong("LVL_BUILDINGS_MINE_FIRST_PLANT", 35);
    Save().SetLong("LVL_BUILDINGS_MINE_SECOND_PLANT", -4);
    // Loading clamps 35 to 30. The -4 must count as 0, since two single steps end at 2.
    MineUtils::Initialize();
    EXPECT_EQ(Save().GetLong("LVL_BUILDINGS_MINE_FIRST_PLANT"), 30);

    for (const auto plant : {MINE_FIRST_PLANT, MINE_SECOND_PLANT, MINE_SECOND_PLANT}) {
        MineUtils::SetLvlBuildings(plant, 1);
    }
    EXPECT_EQ(MineUtils::GetLvlBuildings(MINE_FIRST_PLANT), 30);
    EXPECT_EQ(MineUtils::GetLvlBuildings(MINE_SECOND_PLANT), 2);
}

TEST_F(MineUtilsTest, ABatchThatLiesInTheFutureBeginsNow) {
    MineUtils::SetStartCreateTool(BOMB, Clock::UtcNow() + kTicksPerHour);
    const Ticks start = MineUtils::GetStartCreateTool(BOMB);
    EXPECT_EQ(Clock::SecondsSince(start), 0);

    // Were the clamp recomputed at each read, the start would have moved by these 60 seconds.
    Clock::Advance(60);
    MineUtils::Initialize();
    EXPECT_EQ(MineUtils::GetStartCreateTool(BOMB), start);
}

TEST_F(MineUtilsTest, PlayAfterAWipeDoesNotSaveOldValuesBack) {
    MineUtils::Initialize();
    MineUtils::SetFullLvlBuildings(MINE_THIRD_PLANT);
    MineUtils::SetBestScore(80);
    MineUtils::ClearProgress();
    MineUtils::AppendUsedTools(PICK, 1);
    MineUtils::SetLvlBuildings(MINE_THIRD_PLANT, 1);
    MineUtils::Initialize();

    // Picks cached before the wipe would give 11 here.
    EXPECT_THAT(Stock(), ElementsAre(1, 0, 0));
    EXPECT_EQ(MineUtils::GetLvlBuildings(MINE_THIRD_PLANT), 1);
    EXPECT_EQ(MineUtils::GetBestScore(), 0);
}

}  // namespace
}  // namespace ferrowind
