#pragma once

#include <vector>

#include "locations/mine/MineTypes.h"
#include "locations/mine/digging/GroundType.h"

/// The rules of the digging board, apart from its look.
namespace ferrowind::MineRules {

/// Rows from the top, slots from the left.
using Board = std::vector<std::vector<GroundType>>;

struct Cell {
    int row = 0;
    int column = 0;
};

bool IsPrize(GroundType ground);
bool IsStone(GroundType ground);

/// What fills a row of a new board, whose rows are numbered from the bottom.
GroundType DefaultGround(int rowNumber);

/// The slots on which a tool can be dropped.
std::vector<Cell> UsableCells(const Board& board, MineGameToolType tool);
/// The slots that a tool strikes when it is dropped on `cell`; none where it cannot be used.
std::vector<Cell> Targets(const Board& board, MineGameToolType tool, Cell cell);
/// What one hit leaves. Dark ground is a draw.
GroundType RollAfterHit(GroundType ground);

/// The columns of a row's open slots, from the left.
std::vector<int> GetOpenSlotsNumbers(const std::vector<GroundType>& row);
/// The columns of a row's dark slots that lie under or over these open ones.
std::vector<int> OpenSlots(const std::vector<GroundType>& row, const std::vector<int>& openNumbers);
/// The columns of a row's dark slots beside an open one in the same row.
std::vector<int> CheckSlots(const std::vector<GroundType>& row);
/// The dark slots that share a side with an open one. What is revealed is solid, so nothing spreads further.
std::vector<Cell> DarkToReveal(const Board& board);
/// What a dark slot turns out to be.
GroundType RollRevealed(bool arePartsMissing);

bool NeedsRowUp(const Board& board);

/// How much a prize brings. Products follow the mining of their location.
float RollPrizeAmount(GroundType prize);

}  // namespace ferrowind::MineRules
