/*
 * Tests digging at two levels. The rule tests turn small drawings into boards, ask the rules for
 * targets, reveals and row-ups, and force the random draws where odds matter. The fixture tests
 * open the real window, put a chosen ground into one known slot, drop tools on it and let
 * simulated time run. They then compare drawn grounds, tool and task counts, sounds and saved
 * preferences, with a restart in between where the saved state has to carry the result.
 */
#include <algorithm>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/base/Random.h"
#include "engine/content/Preferences.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Label.h"
#include "locations/mine/MineUtils.h"
#include "locations/mine/digging/MineGameController.h"
#include "locations/mine/digging/MineRules.h"
#include "locations/mine/digging/MineSlot.h"
#include "locations/mine/digging/MineTreasure.h"
#include "progression/tasks/TasksUtils.h"
#include "state/chests/ChestUtils.h"
#include "state/wallet/GameUtils.h"
#include "support/HubTest.h"
#include "support/Loudspeaker.h"
#include "tutorials/progress/TutorialUtils.h"

namespace ferrowind {
namespace {

using enum GroundType;
using Tool = MineGameToolType;
using Picture = std::vector<std::string>;

/// '.' is open, '#' dark, 'e' earth, 's' stone, and anything else no ground.
MineRules::Board BoardOf(const Picture& picture) {
    // The two tables run in the same order. A letter that is not listed makes find return npos,
    // which min cuts to 4, the index of the extra NONE entry.
    constexpr std::string_view kLetters = ".#es";
    constexpr GroundType kGrounds[] = {DESTROYED, DARK, REGULAR, STONE_1, NONE};
    MineRules::Board board;
    for (const std::string& line : picture) {
        auto& row = board.emplace_back();
        for (const char letter : line) row.push_back(kGrounds[std::min(kLetters.find(letter), kLetters.size())]);
    }
    return board;
}

// Works on its own copy of the picture, so the same board can be marked afresh for the next case.
Picture Marked(Picture picture, const std::vector<MineRules::Cell>& cells) {
    for (const auto& [row, column] : cells) picture.begin()[row].begin()[column] = '*';
    return picture;
}

/// The fraction at which a draw from 1 to `most` gives `value`.
double Draw(int value, int most) {
    // Aiming at the middle of a step keeps rounding from tipping the draw into its neighbour:
    // Draw(90, 99) is 89.5 / 99, about 0.904, between 89 / 99 and 90 / 99.
    return (value - 0.5) / most;
}

TEST(MineRulesTest, ToolsStrikeTheirPatternsAndOnlyFromTheRightGround) {
    const Picture board = {"e..s", ".e.?", "####"};
    // A case whose struck picture is the board itself expects no targets: the pick refuses holes
    // and darkness but accepts missing ground, the dynamite refuses darkness and the bomb refuses
    // earth. The bomb's square of three by three is cut at the edges, so at {1, 0} it covers six
    // cells.
    const struct {
        Tool tool;
        MineRules::Cell cell;
        Picture struck;
    } cases[] = {
        {Tool::PICK, {0, 3}, {"e..*", ".e.?", "####"}},
        {Tool::PICK, {1, 3}, {"e..s", ".e.*", "####"}},
        {Tool::PICK, {0, 1}, board},
        {Tool::PICK, {2, 0}, board},
        {Tool::DYNAMITE, {1, 2}, {"e..s", "****", "####"}},
        {Tool::DYNAMITE, {2, 2}, board},
        {Tool::BOMB, {1, 2}, {"e***", ".***", "#***"}},
        {Tool::BOMB, {1, 0}, {"**.s", "**.?", "**##"}},
        {Tool::BOMB, {0, 1}, {"***s", "***?", "####"}},
        {Tool::BOMB, {1, 1}, board},
    };
    for (const auto& [tool, cell, struck] : cases) {
        EXPECT_EQ(Marked(board, MineRules::Targets(BoardOf(board), tool, cell)), struck) << EnumName(tool);
    }
}

TEST(MineRulesTest, DarkIsRevealedOnFourSidesOfAHoleAndNoFurther) {
    // The hole at {1, 1} reveals its four neighbours and no diagonal. The hole at {3, 3} reveals
    // just {2, 3}, because its left neighbour is earth already.
    const Picture board = {"####", "#.#e", "####", "##e."};
    EXPECT_EQ(Marked(board, MineRules::DarkToReveal(BoardOf(board))), (Picture{"#*##", "*.*e", "#*#*", "##e."}));
}

TEST(MineRulesTest, OnlyAHoleInTheFourthRowFromTheBottomSinksTheBoard) {
    // In five rows the fourth from the bottom has index 1. The holes in rows 0 and 2, right above
    // and below it, must not count.
    EXPECT_FALSE(MineRules::NeedsRowUp(BoardOf({"..", "es", ".e", "##", "##"})));
    EXPECT_TRUE(MineRules::NeedsRowUp(BoardOf({"ee", "e.", "#e", "##", "##"})));
}

TEST(MineRulesTest, RevealsFollowTheOdds) {
    // The first draw, out of 99, picks the family and the second, out of 100, the member: 90 with
    // 75 is earth, 90 with 76 is stone. Once no parts are missing, the draw that would give a
    // drawing gives product A instead.
    const struct {
        int kind;
        int second;
        bool arePartsMissing;
        GroundType ground;
    } cases[] = {
        {90, 75, true, REGULAR},      {90, 76, true, STONE_1},      {1, 81, true, STONE_2},
        {91, 39, true, PRODUCT_A},    {93, 69, true, PRODUCT_B},    {93, 84, true, PRODUCT_C},
        {93, 87, true, PRODUCT_D},    {94, 40, true, DRAWING},      {94, 40, false, PRODUCT_A},
        {97, 41, true, NORMAL_CHEST}, {97, 85, true, UNIQUE_CHEST}, {97, 95, true, RARE_CHEST},
        {97, 96, true, REGULAR},      {98, 1, true, REGULAR},
    };
    for (const auto& [kind, second, arePartsMissing, ground] : cases) {
        Random::Seed(1);
        Random::Force({Draw(kind, 99), Draw(second, 100), 0});
        EXPECT_EQ(MineRules::RollRevealed(arePartsMissing), ground) << kind << " " << second;
    }
}

TEST(MineRulesTest, ABlastInTheDarkFindsStoneInTwentyDrawsOfNinetyNine) {
    Random::Seed(1);
    // The two draws straddle the limit: 20 is the last that leaves stone, 21 the first that leaves
    // a hole.
    Random::Force({Draw(20, 99), Draw(21, 99)});
    EXPECT_EQ(MineRules::RollAfterHit(DARK), STONE_1);
    EXPECT_EQ(MineRules::RollAfterHit(DARK), DESTROYED);
}

// Plays on the real window. OpenWith has to run before Pick, because it fills in the controller
// and the slot that the other steps use.
class DiggingTest : public HubTest {
protected:
    static constexpr Vec2 kFirstEarth{-2.375f, 0};

    /// Opens a new board whose first earth slot holds this instead.
    void OpenWith(GroundType ground) {
        _game = Make<MineGameController>(R"(<node template="digging/window" active="true"/>)");
        Step();
        // Assigning to _slots inside the call gives find_if a lasting vector to search. Over the
        // temporary that FindAll returns, the result would be a dangling iterator that cannot be
        // dereferenced. One slot must contain the point, as the end is not checked for.
        _slot = *std::ranges::find_if(_slots = Scene::FindAll<MineSlot>(),
                                      [](const MineSlot* slot) { return slot->Contains(kFirstEarth); });
        _slot->SetSlotType(ground);
    }

    void Pick() {
        // The tool must be chosen first, since the drop itself carries nothing but a position.
        _game->SetCurrentToolType(Tool::PICK);
        _game->OnDropItem(kFirstEarth);
    }

    /// The grounds as they are drawn, from the top row down.
    static MineRules::Board Board() {
        auto rows = Scene::FindAll<MineRow>();
        // Rows are recycled as the board sinks, so the order in which they are found says nothing
        // about their place. Sorting by falling height puts the top row first.
        std::ranges::sort(rows, std::greater{}, [](const MineRow* row) { return row->GetNode().Position().y; });
        MineRules::Board board;
        for (const MineRow* row : rows) {
            auto& grounds = board.emplace_back();
            for (const MineSlot* slot : row->Slots()) grounds.push_back(slot->SlotGroundType());
        }
        return board;
    }

    Ref<MineGameController> _game;
    Ref<MineSlot> _slot;
    std::vector<MineSlot*> _slots;
};

TEST_F(DiggingTest, StoneTakesTwoPicksAndCountsAsOneBlock) {
    OpenWith(STONE_2);
    Pick();
    EXPECT_EQ(_slot->SlotGroundType(), REGULAR);
    EXPECT_EQ(TasksUtils::GetTaskProgress(TASK_TYPE::DESTROY_BLOCKS), 0);
    Pick();
    // The first pick crumbled the stone to earth and the second dug it out. This third one meets a
    // hole and is not spent, which leaves 8 of the 10 starting picks.
    Pick();
    EXPECT_EQ(TasksUtils::GetTaskProgress(TASK_TYPE::DESTROY_BLOCKS), 1);
    EXPECT_EQ(TasksUtils::GetTaskProgress(TASK_TYPE::USE_PICKAXES), 2);
    EXPECT_EQ(MineUtils::GetCountTools(Tool::PICK), 8);
}

TEST_F(DiggingTest, APickOnNoGroundIsSpentAndCrumblesNothing) {
    OpenWith(NONE);
    const Loudspeaker speaker;
    Pick();
    EXPECT_EQ(_slot->SlotGroundType(), NONE);
    EXPECT_EQ(MineUtils::GetCountTools(Tool::PICK), 9);
    // The whole list is compared, so a crumbling sound beside the pick's own would fail the test.
    EXPECT_EQ(speaker.Played(), std::vector<std::string>{"mine_weapon_pick"});
}

TEST_F(DiggingTest, TheCrashOfAWholeRowLeavesTheBlastAudible) {
    OpenWith(DESTROYED);
    const Loudspeaker speaker;
    _game->SetCurrentToolType(Tool::DYNAMITE);
    _game->OnDropItem(kFirstEarth);
    // Both sounds must be playing at the same moment: the many crashes of one row may not push out
    // the blast that caused them.
    EXPECT_EQ(std::ranges::count(speaker.Playing(), "mine_weapon_big_dynamite"), 1);
    EXPECT_GT(std::ranges::count(speaker.Playing(), "mine_crash"), 0);
}

TEST_F(DiggingTest, TheDynamiteFingerFindsTheHoleThatThePlayerDug) {
    TutorialUtils::SetStepIndexTutor(TutorStep::Mine, 1);
    OpenWith(REGULAR);
    Pick();
    RunFor(2.15f);
    EXPECT_TRUE(_slot->Contains(_game->GetNode().Find("finger_dynamite")->Position()));
}

TEST_F(DiggingTest, ThePlantsAreSilentWhileTheWindowIsOpen) {
    MineUtils::SetLvlBuildings(MINE_BUILDING_TYPE::MINE_FIRST_PLANT, 1);
    const Ref machinery = Make(R"(<node template="mine/yard"/>)").GetInChildren<AudioSource>();
    OpenWith(REGULAR);
    EXPECT_FALSE(machinery->IsPlaying());
    _game->Hide();
    EXPECT_TRUE(machinery->IsPlaying());
}

TEST_F(DiggingTest, ANewBoardIsSavedWithItsFlag) {
    OpenWith(REGULAR);
    EXPECT_EQ(Preferences::GetInt("slots_loaded"), 1);
    // Rows are numbered from the bottom here: row 0 is dark, stored as 2, row 3 is the first
    // earth, stored as 3, and row 7 is open, stored as 1.
    EXPECT_EQ(Preferences::GetInt("slot_0_5"), 2);
    EXPECT_EQ(Preferences::GetInt("slot_3_5"), 3);
    EXPECT_EQ(Preferences::GetInt("slot_7_5"), 1);
}

TEST_F(DiggingTest, ClosingSavesTheLastDigAndStopsTheCheck) {
    OpenWith(REGULAR);
    Pick();
    _game->Hide();
    EXPECT_EQ(Preferences::GetInt("slot_3_0"), 1);
    // With the window open, a hole in this row sinks the board within 1.5 seconds. Three seconds
    // without a score show that the check ended with the window.
    RunFor(3);
    EXPECT_EQ(MineUtils::GetBestScore(), 0);
}

TEST_F(DiggingTest, ClosingDuringARowUpFinishesIt) {
    OpenWith(DESTROYED);
    // This stops partway through the sinking, so Hide has to bring the rows to their final places
    // before it saves.
    RunFor(1.1f);
    _game->Hide();
    // The former top row, 7, now holds the lowest place and has turned dark again, stored as 2.
    EXPECT_EQ(Preferences::GetInt("row_number_0"), 7);
    EXPECT_EQ(Preferences::GetInt("slot_7_0"), 2);
    _game->GetNode().SetActive(true);
    RunFor(3);
    // The interrupted row-up counts once, and reopening the window does not count it a second
    // time.
    EXPECT_EQ(MineUtils::GetBestScore(), 1);
    EXPECT_EQ(TasksUtils::GetTaskProgress(TASK_TYPE::DIVE_IN_MINES), 1);
}

TEST_F(DiggingTest, ARestartFindsTheBoardAsItWasLeftAfterItSank) {
    OpenWith(REGULAR);
    Pick();
    RunFor(1.5f);
    ASSERT_EQ(MineUtils::GetBestScore(), 1);
    const MineRules::Board before = Board();
    EXPECT_EQ(before.back(), std::vector(6, DARK)) << "the recycled row";
    Restart();
    // The window is made directly because OpenWith would overwrite one of the slots that are about
    // to be compared.
    Make(R"(<node template="digging/window" active="true"/>)");
    Step();
    EXPECT_EQ(Board(), before);
}

TEST_F(DiggingTest, APrizeIsCreditedOnceWhenItLands) {
    OpenWith(RARE_CHEST);
    Pick();
    RunFor(0.9f);
    EXPECT_EQ(ChestUtils::GetCountChests(CHEST_TYPE::RARE), 0);
    // A product lands in the same 1.1 seconds without this call, so here it is an additional one,
    // and it must not credit the chest twice.
    Scene::Find<MineTreasure>()->MovePrize();
    RunFor(0.2f);
    EXPECT_EQ(ChestUtils::GetCountChests(CHEST_TYPE::RARE), 1);
    RunFor(2);
    Restart();
    EXPECT_EQ(ChestUtils::GetCountChests(CHEST_TYPE::RARE), 1);
}

TEST_F(DiggingTest, AProductOfAnIdleLocationIsAHandfulThatClinksIntoTheCart) {
    OpenWith(PRODUCT_C);
    const Loudspeaker speaker;
    Pick();
    // The label is read while the prize is still on its way and must already name the amount that
    // is credited at landing.
    const std::string label = Scene::Find<MineTreasure>()->GetNode().GetInChildren<Label>()->Text();
    RunFor(1.1f);
    const double amount = GameUtils::GetProduct(PRODUCT_TYPE::PRODUCT_C);
    EXPECT_GE(amount, 15);
    EXPECT_LE(amount, 46);
    EXPECT_EQ(label, "X" + std::to_string(Saturate<int>(amount)));
    EXPECT_EQ(std::ranges::count(speaker.Played(), "click"), 1);
}

TEST_F(DiggingTest, APrizeCanDropStraightDown) {
    const Ref prize = Make<MineTreasure>(R"(<node template="digging/treasure" at="1 2"/>)");
    prize->DropDown();
    RunFor(0.35f);
    EXPECT_EQ(prize->GetNode().LocalPosition(), Vec2(1, -0.25f));
}

TEST_F(DiggingTest, APrizeInFlightBehindAClosedWindowSurvivesAQuit) {
    OpenWith(DRAWING);
    Pick();
    _game->Hide();
    // No time passes between the pick and the restart, so the drawing cannot have landed. It has
    // to be credited by the closing or the quit.
    Restart();
    EXPECT_EQ(TasksUtils::GetTaskProgress(TASK_TYPE::FIND_DRAWINGS), 1);
}

TEST_F(DiggingTest, TrashFliesToTheCartAndFades) {
    OpenWith(REGULAR);
    _slot->AppendTrash();
    RunFor(3);
    const Node& piece = _slot->GetNode().Find("trash")->Child(0);
    // The piece stays in the tree after fading, so its final place near the cart can still be
    // measured.
    EXPECT_LT(glm::distance(piece.Position(), Scene::FindByTag("mineMini")->Position()), 0.31f);
    EXPECT_EQ(piece.Require<SpriteRenderer>().Alpha(), 0);
}

}  // namespace
}  // namespace ferrowind
