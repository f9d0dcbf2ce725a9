/*
 * Checks how found parts and item states are saved and wiped, how a random missing part is drawn,
 * and which text keys items use. Drawing a part does not mark it as found, so the tests record it
 * themselves with Find, and each draw depends on what has been recorded so far.
 */
#include "locations/laboratory/ConstructorItemUtils.h"

#include "engine/base/Random.h"
#include "support/GameTest.h"

namespace ferrowind {
namespace {

using enum CONSTRUCTOR_ITEM_TYPE;

class ConstructorItemUtilsTest : public GameTest {
protected:
    static void Find(CONSTRUCTOR_ITEM_TYPE item, CONSTRUCTOR_PART_TYPE part) {
        ConstructorItemUtils::SetPartState(item, part, CONSTRUCTOR_PART_STATE::FOUND);
    }

    /// The item drawn by a roll from 0 to 99, where any swamp machine is the first.
    static CONSTRUCTOR_ITEM_TYPE ItemAt(int roll) {
        // The first forced number picks the item and the second, 0, the first entry within it.
        // Adding 0.5 aims at the middle of a roll, so roll 41 becomes 0.415 and rounding cannot
        // push it over a limit. With nothing left to draw, value() throws.
        Random::Force({(roll + 0.5) / 100, 0});
        return ConstructorItemUtils::DrawMissingPart().value().GetItemType();
    }
};

TEST_F(ConstructorItemUtilsTest, PartsAndItemsAreSavedUntilAWipe) {
    Find(FIRST_COSTUME, CONSTRUCTOR_PART_TYPE::PART_03);
    ConstructorItemUtils::SetItemState(DRON, CONSTRUCTOR_ITEM_STATE::OPEN);
    ConstructorItemUtils::SetItemState(MAP_SWAMP, CONSTRUCTOR_ITEM_STATE::COLLECT);
    ConstructorItemUtils::SetStartCollectCollection(MAP_SWAMP, 77);
    Restart();
    // The raw keys and numbers are fixed here because they are the save format: renaming a key or
    // renumbering an enum would lose players' progress.
    EXPECT_EQ(Save().GetLong("CONSTRUCTOR_ITEM_13"), 1);
    EXPECT_EQ(Save().GetLong("CONSTRUCTOR_ITEM_STATE_20"), 10);
    EXPECT_EQ(ConstructorItemUtils::GetAllFoundParts(), 1);
    // Only the OPEN item counts as a found drawing; the one in COLLECT does not.
    EXPECT_EQ(ConstructorItemUtils::GetAllFoundDrawing(), 1);
    EXPECT_EQ(ConstructorItemUtils::GetStartCollectCollection(MAP_SWAMP), 77);

    ConstructorItemUtils::ClearProgress();
    Restart();
    EXPECT_EQ(ConstructorItemUtils::GetAllFoundParts(), 0);
    EXPECT_EQ(ConstructorItemUtils::GetAllFoundDrawing(), 0);
    // NONE counts as found even after a wipe, so it never shows up as a missing part.
    EXPECT_EQ(ConstructorItemUtils::GetPartState(DRON, CONSTRUCTOR_PART_TYPE::NONE), CONSTRUCTOR_PART_STATE::FOUND);
}

TEST_F(ConstructorItemUtilsTest, TheMapTakesMostRollsUntilItIsComplete) {
    // Each pair sits on both sides of a limit: up to 10 the costume, 11 to 20 the DRON, 21 to 40
    // the swamp machines and from 41 the map, which leaves it 59 of the 100 rolls.
    const std::pair<int, CONSTRUCTOR_ITEM_TYPE> cases[] = {
        {10, FIRST_COSTUME}, {11, DRON}, {20, DRON}, {21, MACHINE_SWAMP_1}, {40, MACHINE_SWAMP_1}, {41, MAP_SWAMP},
    };
    for (const auto& [roll, item] : cases) EXPECT_EQ(ItemAt(roll), item) << roll;

    for (const Constructor& part : ConstructorItemUtils::GetAllNotFoundParts(MAP_SWAMP)) {
        Find(MAP_SWAMP, part.GetPartType());
    }
    // With the map complete its share is closed, and the same roll now falls to a machine instead
    // of finding nothing.
    EXPECT_EQ(ItemAt(41), MACHINE_SWAMP_1);
}

TEST_F(ConstructorItemUtilsTest, SeventyTwoDrawsFindEveryPart) {
    for (int draw = 0; draw < 72; ++draw) {
        // True while some part is still missing, and false once all are found.
        ASSERT_TRUE(ConstructorItemUtils::IsFindAllItem());
        const Constructor part = ConstructorItemUtils::DrawMissingPart().value();
        // Without this the same part could be drawn again. With it each draw is new, so 72 draws
        // use up all the parts and the next one comes back empty.
        Find(part.GetItemType(), part.GetPartType());
    }
    EXPECT_FALSE(ConstructorItemUtils::IsFindAllItem());
    EXPECT_FALSE(ConstructorItemUtils::DrawMissingPart());
}

TEST_F(ConstructorItemUtilsTest, SwampMachinesBorrowTheirNamesAndShareADescription) {
    EXPECT_EQ(ConstructorItemUtils::GetNameKey(MAP_SWAMP), "NAME_MAP_SWAMP");
    // A machine's name key is its bare enum name, without the NAME_ prefix that the map has. Its
    // description key is one shared by the swamp machines.
    EXPECT_EQ(ConstructorItemUtils::GetNameKey(MACHINE_SWAMP_9), "MACHINE_SWAMP_9");
    EXPECT_EQ(ConstructorItemUtils::GetDescriptionKey(DRON), "DESCRITPION_DRON");
    EXPECT_EQ(ConstructorItemUtils::GetDescriptionKey(MACHINE_SWAMP_1), "STR_DESCRITPION_LOCALIZE_TEXT_MACHINES_SWAMP");
    EXPECT_EQ(ConstructorItemUtils::GetDescriptionKey(NONE), "");
}

}  // namespace
}  // namespace ferrowind
