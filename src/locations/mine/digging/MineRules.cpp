/*
 * Decides what the digging board does, as functions that keep no state and take the board as an
 * argument. A drop goes through Targets to find the struck cells and RollAfterHit to find what
 * each becomes; DarkToReveal then lists the dark cells next to a hole and RollRevealed draws their
 * contents. NeedsRowUp tells when the board has been dug deep enough to sink. Boards are stored
 * from the top, while DefaultGround and kSurfaceRow count from the bottom.
 */
#include "locations/mine/digging/MineRules.h"

#include <algorithm>
#include <set>
#include <span>
#include <utility>

#include "engine/base/Random.h"
#include "state/map/LocationUtils.h"

namespace ferrowind::MineRules {
namespace {

using enum GroundType;

/// The board sinks when this row, counted from 0 at the bottom, is breached.
constexpr int kSurfaceRow = 3;

/// A draw gives the first ground whose bound it does not pass.
struct Odds {
    // Inclusive, and it must rise from row to row, since the table is searched by halves.
    float upTo;
    GroundType ground;
};

// With draws from 1 to 100, 1 to 75 give REGULAR, 76 to 80 STONE_1 and 81 to 100 STONE_2, that is
// 75, 5 and 20 in a hundred.
constexpr Odds kPlainOdds[] = {{75, REGULAR}, {80, STONE_1}, {100, STONE_2}};
constexpr Odds kProductOdds[] = {{40, PRODUCT_A}, {70, PRODUCT_B}, {85, PRODUCT_C}, {100, PRODUCT_D}};
// The last bound is 95, so draws from 96 to 100 pass the whole table and CheckRandomValue gives
// REGULAR.
constexpr Odds kTreasureOdds[] = {{40, DRAWING}, {70, NORMAL_CHEST}, {85, UNIQUE_CHEST}, {95, RARE_CHEST}};

// Bounds of draws from 1 to 99.
constexpr int kPlainUpTo = 90;
constexpr int kProductUpTo = 93;
constexpr int kTreasureUpTo = 97;
constexpr int kStoneInTheDarkUpTo = 20;

constexpr int kLeastHandful = 15;
constexpr int kMostHandful = 46;

// Both ends can come up. The range of whole numbers leaves out its upper end, hence the added 1.
int Roll(int least, int most) {
    return Random::Range(least, most + 1);
}

/// Each row in turn claims the draw if it does not pass the row's bound.
GroundType CheckRandomValue(std::span<const Odds> table, auto draw) {
    // Finds the first row whose bound is not below the draw: with kPlainOdds, 75 still gives
    // REGULAR and 76 gives STONE_1.
    const auto row = std::ranges::lower_bound(table, static_cast<float>(draw), {}, &Odds::upTo);
    return row == table.end() ? REGULAR : row->ground;
}

GroundType RollProduct() {
    return CheckRandomValue(kProductOdds, Random::Range(1.0f, 100.0f));
}

float RollHandful() {
    return static_cast<float>(Roll(kLeastHandful, kMostHandful));
}

// Mining of less than 1 a second is replaced by a handful of 15 to 46, so a product found before
// its location yields anything is still worth something.
float SecondOfMining(LOCATION_TYPE location) {
    const auto mined = static_cast<float>(LocationUtils::GetMiningInSecond(location));
    return mined < 1 ? RollHandful() : mined;
}

GroundType At(const Board& board, Cell cell) {
    return board[static_cast<std::size_t>(cell.row)][static_cast<std::size_t>(cell.column)];
}

// Lists cells from the top row down and from left to right. An empty board gives an empty list,
// but the rows must be as long as the first one, whose width is used for them all.
std::vector<Cell> CellsWhere(const Board& board, auto isWanted) {
    std::vector<Cell> cells;
    for (int row = 0; row < std::ssize(board); ++row) {
        for (int column = 0; column < std::ssize(board.front()); ++column) {
            if (isWanted(Cell{row, column})) cells.push_back({row, column});
        }
    }
    return cells;
}

// A pick needs ground that is already revealed and not yet dug out, while explosives have to be
// laid in an open slot.
bool Suits(MineGameToolType tool, GroundType ground) {
    return tool == MineGameToolType::PICK ? ground != DESTROYED && ground != DARK : ground == DESTROYED;
}

// A bomb covers a square of 3 by 3 around its cell. The board's edges cut it, so in a corner 4
// cells are left of the 9.
bool Reaches(MineGameToolType tool, Cell from, Cell to) {
    const int rows = std::abs(to.row - from.row);
    const int columns = std::abs(to.column - from.column);
    switch (tool) {
        case MineGameToolType::PICK: return rows == 0 && columns == 0;
        case MineGameToolType::DYNAMITE: return rows == 0;
        case MineGameToolType::BOMB: return rows <= 1 && columns <= 1;
        default: return false;
    }
}

}  // namespace

// Depends on the order of GroundType: whatever stands at or after PRODUCT_A counts as a prize, so
// a ground that is none must be placed before it.
bool IsPrize(GroundType ground) {
    return ground >= PRODUCT_A;
}

bool IsStone(GroundType ground) {
    return ground == STONE_1 || ground == STONE_2;
}

// Rows 0 to 2 are dark, row 3 is the regular surface and the rows above it are open.
GroundType DefaultGround(int rowNumber) {
    if (rowNumber == kSurfaceRow) return REGULAR;
    return rowNumber >= 0 && rowNumber < kSurfaceRow ? DARK : DESTROYED;
}

std::vector<Cell> UsableCells(const Board& board, MineGameToolType tool) {
    return CellsWhere(board, [&](Cell cell) { return Suits(tool, At(board, cell)); });
}

// Only the cell under the drop has to suit the tool. The others are struck whatever they hold,
// which is how a blast breaks dark ground and stone that it could not be dropped on.
std::vector<Cell> Targets(const Board& board, MineGameToolType tool, Cell cell) {
    const bool suits = Suits(tool, At(board, cell));
    return CellsWhere(board, [&](Cell other) { return suits && Reaches(tool, cell, other); });
}

// Stone takes two hits, the first of which leaves REGULAR. Dark ground leaves STONE_1 on 20 of 99
// draws and is otherwise dug out, as are regular ground and prizes.
GroundType RollAfterHit(GroundType ground) {
    if (ground == NONE) return NONE;
    if (IsStone(ground)) return REGULAR;
    return ground == DARK && Roll(1, 99) <= kStoneInTheDarkUpTo ? STONE_1 : DESTROYED;
}

std::vector<int> GetOpenSlotsNumbers(const std::vector<GroundType>& row) {
    std::vector<int> numbers;
    for (int column = 0; column < std::ssize(row); ++column) {
        if (row[static_cast<std::size_t>(column)] == DESTROYED) numbers.push_back(column);
    }
    return numbers;
}

std::vector<int> OpenSlots(const std::vector<GroundType>& row, const std::vector<int>& openNumbers) {
    std::vector<int> numbers;
    for (const int column : openNumbers) {
        if (column < std::ssize(row) && row[static_cast<std::size_t>(column)] == DARK) numbers.push_back(column);
    }
    return numbers;
}

std::vector<int> CheckSlots(const std::vector<GroundType>& row) {
    const auto isOpen = [&row](int column) {
        // Columns beyond either end count as closed, so the first and last slots need no case of
        // their own.
        return column >= 0 && column < std::ssize(row) && row[static_cast<std::size_t>(column)] == DESTROYED;
    };
    std::vector<int> numbers;
    for (int column = 0; column < std::ssize(row); ++column) {
        if (row[static_cast<std::size_t>(column)] == DARK && (isOpen(column - 1) || isOpen(column + 1)))
            numbers.push_back(column);
    }
    return numbers;
}

std::vector<Cell> DarkToReveal(const Board& board) {
    const auto rows = static_cast<int>(std::ssize(board));
    const auto rowAt = [&board](int row) -> const std::vector<GroundType>& {
        return board[static_cast<std::size_t>(row)];
    };
    // A dark slot can border several holes and be found in both passes. The set keeps it once, so
    // it is not listed for a second draw, and orders the result by row and column.
    std::set<std::pair<int, int>> found;
    const auto reveal = [&found](int row, const std::vector<int>& columns) {
        for (const int column : columns) found.emplace(row, column);
    };
    // Downwards from the holes above, then upwards from the holes below, and along each row on the way.
    for (int row = rows - 1; row >= 1; --row) {
        reveal(row, OpenSlots(rowAt(row), GetOpenSlotsNumbers(rowAt(row - 1))));
        reveal(row, CheckSlots(rowAt(row)));
    }
    for (int row = 0; row + 1 < rows; ++row) {
        reveal(row, OpenSlots(rowAt(row), GetOpenSlotsNumbers(rowAt(row + 1))));
        reveal(row, CheckSlots(rowAt(row)));
    }
    std::vector<Cell> cells;
    for (const auto& [row, column] : found) cells.push_back({row, column});
    return cells;
}

// Of the 99 equally likely kinds, 1 to 90 draw plain ground, 91 to 93 a product and 94 to 97 a
// treasure, while 98 and 99 give REGULAR.
GroundType RollRevealed(bool arePartsMissing) {
    const int kind = Roll(1, 99);
    if (kind <= kPlainUpTo) return CheckRandomValue(kPlainOdds, Roll(1, 100));
    if (kind <= kProductUpTo) return RollProduct();
    if (kind > kTreasureUpTo) return REGULAR;
    const GroundType treasure = CheckRandomValue(kTreasureOdds, Roll(1, 100));
    return treasure == DRAWING && !arePartsMissing ? RollProduct() : treasure;
}

bool NeedsRowUp(const Board& board) {
    // Counts from the bottom: index 3 in reverse is the fourth row from below, the surface of a
    // new board. The size is tested first because a shorter board has no such row, and a single
    // open slot is enough.
    return std::ssize(board) > kSurfaceRow && std::ranges::count(board.rbegin()[kSurfaceRow], DESTROYED) > 0;
}

float RollPrizeAmount(GroundType prize) {
    switch (prize) {
        case PRODUCT_A: return SecondOfMining(LOCATION_TYPE::DESERT);
        case PRODUCT_B: return SecondOfMining(LOCATION_TYPE::JUNGLE);
        case PRODUCT_C: return SecondOfMining(LOCATION_TYPE::SWAMP);
        case PRODUCT_D: return RollHandful();
        // Prizes that are not products come singly, and ground that is no prize brings 0.
        default: return IsPrize(prize) ? 1 : 0;
    }
}

}  // namespace ferrowind::MineRules
