#pragma once

#include <cstdint>

#include "engine/base/Clock.h"
#include "state/chests/ChestTypes.h"

namespace ferrowind {

/// The chests in stock, the cells in which they open, and the clocks of the advert chests. Nothing is announced.
class ChestUtils {
public:
    static void Initialize();
    static void ClearProgress();
    static void Forget();

    /// A chest that is never in stock reads as 0 and ignores changes.
    static std::int64_t GetCountChests(CHEST_TYPE type);
    static void AppendChests(CHEST_TYPE type, std::int64_t count);
    /// Takes one, without checking that there is one.
    static void DecreaseChests(CHEST_TYPE type);
    static std::int64_t GetCountPrizeInChests(CHEST_TYPE type);

    static STATE_CELL_CHEST GetStateCellChest(CELL_TYPE cell);
    static void SetStateCellChest(CELL_TYPE cell, STATE_CELL_CHEST state);
    /// `NONE` when all are busy or locked.
    static CELL_TYPE GetFirstFreeCell();
    static CHEST_TYPE GetChestTypeInCell(CELL_TYPE cell);
    static void SetChestTypeInCell(CELL_TYPE cell, CHEST_TYPE type);
    static Ticks GetTimeStartOpening(CELL_TYPE cell);
    static void SetTimeStartOpening(CELL_TYPE cell, Ticks utc);

    /// When an advert chest was last taken. A stock chest answers the present moment.
    static Ticks GetTimeTakeAdsChest(CHEST_TYPE type);
    static void SetTimeTakeAdsChest(CHEST_TYPE type, Ticks utc);
};

}  // namespace ferrowind
