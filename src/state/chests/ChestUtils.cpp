/*
 * Keeps the counts of stocked chests, the states of the cells and the times of the advert chests
 * in one memory record backed by the save. Initialize loads them and gives an advert chest without
 * a time one that makes it available at once. The chest type and the opening start of a cell
 * bypass that record and are read from and written to the store directly. The code checks no
 * transitions between cell states and does not compare times; the caller drives both.
 */
#include "state/chests/ChestUtils.h"

#include "state/SavedField.h"
#include "state/Tables.h"
#include "state/balance/GameBalance.h"

namespace ferrowind {
namespace {

constexpr std::string_view STR_COUNT_NORMAL_CHESTS = "COUNT_NORMAL_CHESTS_";
constexpr std::string_view STR_COUNT_UNIQUE_CHESTS = "COUNT_UNIQUE_CHESTS_";
constexpr std::string_view STR_COUNT_RARE_CHESTS = "COUNT_RARE_CHESTS_";
constexpr std::string_view STR_STATE_CELL_CHEST = "STATE_CELL_CHEST_";
constexpr std::string_view STR_CHEST_TYPE_IN_CELL = "CHEST_TYPE_IN_CELL_";
constexpr std::string_view STR_TIME_START_OPPENING = "TIME_START_OPPENING_";
constexpr std::string_view STR_TIME_OPPENING_ADS_CHEST = "TIME_OPPENING_ADS_CHEST_";

// Names both the saved times and the chests that Initialize backdates, so a new advert chest
// belongs here and not among the stocks.
constexpr CHEST_TYPE kAdsChests[] = {CHEST_TYPE::NORMAL_ADS, CHEST_TYPE::UNIQUE_ADS};

struct Stock {
    CHEST_TYPE type;
    SavedLong count;
};

struct Cell {
    Cell(CELL_TYPE cell, STATE_CELL_CHEST start)
        : type(cell), startState(start), state(KeyByValue(STR_STATE_CELL_CHEST, cell), start) {}

    CELL_TYPE type;
    // Kept beside the field because Initialize has to hand the start state to LoadOrSet again, and
    // it differs between cells.
    STATE_CELL_CHEST startState;
    SavedField<STATE_CELL_CHEST> state;
};

/// The store's memory, each member as a new program holds it before loading; `Forget` puts back a new one.
struct Memory {
    // Advert chests have no row, and that absence is what FindStock reports as null and
    // GetTimeTakeAdsChest uses to tell the two kinds apart.
    Stock stocks[3] = {
        {CHEST_TYPE::NORMAL, SavedLong(STR_COUNT_NORMAL_CHESTS)},
        {CHEST_TYPE::UNIQUE, SavedLong(STR_COUNT_UNIQUE_CHESTS)},
        {CHEST_TYPE::RARE, SavedLong(STR_COUNT_RARE_CHESTS)},
    };

    // The order of the rows is the order in which GetFirstFreeCell offers them, so the VIP cell
    // comes last.
    Cell cells[3] = {
        {CELL_TYPE::FIRST_CELL, STATE_CELL_CHEST::FREE},
        {CELL_TYPE::SECOND_CELL, STATE_CELL_CHEST::FREE},
        {CELL_TYPE::VIP_CELL, STATE_CELL_CHEST::CLOSE},
    };

    SavedLongs<CHEST_TYPE> timeOpenAds{STR_TIME_OPPENING_ADS_CHEST, kAdsChests};
};

Memory _memory;

Stock* FindStock(CHEST_TYPE type) {
    return FindRow(_memory.stocks, &Stock::type, type);
}

}  // namespace

void ChestUtils::Initialize() {
    for (Stock& stock : _memory.stocks) stock.count.Load();
    for (Cell& cell : _memory.cells) cell.state.LoadOrSet(cell.startState);
    _memory.timeOpenAds.Load();
    for (const CHEST_TYPE type : kAdsChests) {
        // A time of 0 means that none has been recorded. The clock is set back by a full waiting
        // period, so the wait is already over: with a wait of four hours, a first start at 12:00
        // records 08:00. The times must be loaded before this test, or saved ones would be
        // overwritten.
        if (_memory.timeOpenAds.Get(type) == 0)
            _memory.timeOpenAds.Set(type, Clock::UtcNow() - GameBalance::GetWaitingTimeAdsChest());
    }
}

void ChestUtils::ClearProgress() {
    for (Stock& stock : _memory.stocks) stock.count.Reset();
    for (Cell& cell : _memory.cells) cell.state.Reset();
    // The backdating happens in Initialize alone, so after a wipe the advert times wait for the
    // next load to receive it.
    _memory.timeOpenAds.Reset();
}

void ChestUtils::Forget() {
    // Changes no saved value. The chest types and opening times of the cells are not held in
    // memory, so they read the same afterwards.
    _memory = {};
}

std::int64_t ChestUtils::GetCountChests(CHEST_TYPE type) {
    const Stock* stock = FindStock(type);
    return stock ? stock->count.Get() : 0;
}

void ChestUtils::AppendChests(CHEST_TYPE type, std::int64_t count) {
    if (Stock* stock = FindStock(type)) stock->count.Add(count);
}

void ChestUtils::DecreaseChests(CHEST_TYPE type) {
    // Goes through AppendChests, so an advert chest is ignored here too.
    AppendChests(type, -1);
}

std::int64_t ChestUtils::GetCountPrizeInChests(CHEST_TYPE type) {
    // An advert chest holds as many prizes as the stocked chest of its kind. NONE gives 0.
    switch (type) {
        case CHEST_TYPE::NORMAL:
        case CHEST_TYPE::NORMAL_ADS: return 3;
        case CHEST_TYPE::UNIQUE:
        case CHEST_TYPE::UNIQUE_ADS: return 4;
        case CHEST_TYPE::RARE: return 6;
        default: return 0;
    }
}

STATE_CELL_CHEST ChestUtils::GetStateCellChest(CELL_TYPE cell) {
    const Cell* record = FindRow(_memory.cells, &Cell::type, cell);
    // An unknown cell counts as locked and not as free, so no caller takes it for a place to put a
    // chest.
    return record ? record->state.Get() : STATE_CELL_CHEST::CLOSE;
}

void ChestUtils::SetStateCellChest(CELL_TYPE cell, STATE_CELL_CHEST state) {
    if (Cell* record = FindRow(_memory.cells, &Cell::type, cell)) record->state.Set(state);
}

CELL_TYPE ChestUtils::GetFirstFreeCell() {
    for (const Cell& cell : _memory.cells) {
        // The VIP cell starts as CLOSE and is passed over until SetStateCellChest makes it FREE.
        if (cell.state.Get() == STATE_CELL_CHEST::FREE) return cell.type;
    }
    return CELL_TYPE::NONE;
}

CHEST_TYPE ChestUtils::GetChestTypeInCell(CELL_TYPE cell) {
    const std::int64_t saved = Context::DataHelper->GetLong(KeyByValue(STR_CHEST_TYPE_IN_CELL, cell));
    // A saved number that matches no chest type, such as 7, becomes NONE and not an invalid enum
    // value.
    return EnumFrom<CHEST_TYPE>(saved).value_or(CHEST_TYPE::NONE);
}

void ChestUtils::SetChestTypeInCell(CELL_TYPE cell, CHEST_TYPE type) {
    Context::DataHelper->SetLong(KeyByValue(STR_CHEST_TYPE_IN_CELL, cell), EnumValue(type));
}

Ticks ChestUtils::GetTimeStartOpening(CELL_TYPE cell) {
    return Context::DataHelper->GetLong(KeyByValue(STR_TIME_START_OPPENING, cell));
}

void ChestUtils::SetTimeStartOpening(CELL_TYPE cell, Ticks utc) {
    Context::DataHelper->SetLong(KeyByValue(STR_TIME_START_OPPENING, cell), utc);
}

Ticks ChestUtils::GetTimeTakeAdsChest(CHEST_TYPE type) {
    // The present moment for a stocked chest means that no time has passed since it was taken.
    return FindStock(type) ? Clock::UtcNow() : _memory.timeOpenAds.Get(type);
}

void ChestUtils::SetTimeTakeAdsChest(CHEST_TYPE type, Ticks utc) {
    _memory.timeOpenAds.Set(type, utc);
}

}  // namespace ferrowind
