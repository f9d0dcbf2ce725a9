/*
 * Runs the board as a queue of rows, the top one first. Questions about digging go out as a grid
 * of ground types to `MineRules`, and the cells that come back are turned into slots again.
 * `RowUp` animates the scroll, and its completion calls `ResortRows`, which moves the top row to
 * the bottom and saves. Order matters throughout, because the cells, the saved places and the
 * positions on screen all follow the order of `_rows`.
 */
#include "locations/mine/digging/MineBoard.h"

#include <algorithm>
#include <cmath>

#include "engine/content/Preferences.h"
#include "engine/tween/Tweens.h"
#include "locations/mine/digging/MineSlot.h"

namespace ferrowind {
namespace {

const ComponentTypes<MineBoard> kTypes;

constexpr auto kRowsSavedKey = "rows_saved";
constexpr float kBottomRowY = -0.955f;
constexpr float kBackgroundRise = 1;
constexpr float kRiseSeconds = 0.2f;
constexpr float kResortDelay = 0.2f;

/// Places count from 0 at the bottom.
std::string RowKey(int place) {
    return fmt::format("row_number_{}", place);
}

// The goal is measured from where the node stands now, so a rise still under way must be completed
// first, or the rows would end off their grid.
Tween Rise(Node& node, float height) {
    return Tweens::LocalMoveY(node, node.LocalPosition().y + height, kRiseSeconds).SetEase(Ease::Linear);
}

}  // namespace

void MineBoard::Describe(Fields& fields) {
    fields.Required("rowsCount", rowsCount);
    fields.Required("_startY", _startY);
    fields.Required("_step", _step);
    fields.Required("rowTemplate", rowTemplate);
    fields.Required("gameParentTransform", gameParentTransform);
    fields.Required("_nextRow", _nextRow);
    fields.Required("_movingBg", _movingBg);
    fields.Required("_backgroundPeriod", _backgroundPeriod);
}

void MineBoard::SpawnRows() {
    const bool isOrderSaved = Preferences::GetInt(kRowsSavedKey) != 0;
    float y = _startY;
    // Builds from the top down: with 5 rows the places run from 4 to 0 while `y` falls by `_step`,
    // which leaves the top row at the front of `_rows`.
    for (int place = rowsCount - 1; place >= 0; --place, y -= _step) {
        auto& row = Instantiate<MineRow>(rowTemplate, gameParentTransform);
        row.GetNode().SetLocalPosition({0, y});
        // Recycling changes which row stands at a place, so the saved number is used if there is
        // one. On a new board the number equals the place.
        row.Setup(isOrderSaved ? Preferences::GetInt(RowKey(place)) : place);
        _rows.emplace_back(row);
    }
    SaveRows();
}

void MineBoard::SaveRows() {
    // Without rows, the flags below would mark an empty board as saved.
    if (_rows.empty()) return;
    // Has to precede the loop, because completing the scroll reorders `_rows` through
    // `ResortRows`.
    _rowUp.Complete();
    // Counted down before use: of 5 rows the front one is saved at place 4 and the last at 0,
    // matching `SpawnRows`.
    int place = rowsCount;
    for (const MineRow* row : _rows) {
        Preferences::SetInt(RowKey(--place), row->RowNumber());
        row->SaveSlots();
    }
    Preferences::SetInt(kRowsSavedKey, 1);
    Preferences::SetInt(MineRow::kSlotsLoadedKey, 1);
    Preferences::Save();
}

std::vector<MineSlot*> MineBoard::TargetsAt(MineGameToolType tool, Vec2 position) const {
    if (!GetNode().WorldRect().Contains(position)) return {};
    // Here rows count from 0 at the top, as in `Grounds`, and not from the bottom as the saved
    // places do.
    for (int row = 0; const MineRow* each : _rows) {
        for (const MineSlot* slot : each->Slots()) {
            if (slot->Contains(position))
                return SlotsAt(MineRules::Targets(Grounds(), tool, {row, slot->SlotNumber()}));
        }
        ++row;
    }
    return {};
}

Vec2 MineBoard::NearestUse(MineGameToolType tool, Vec2 position) const {
    const auto usable = SlotsAt(MineRules::UsableCells(Grounds(), tool));
    const auto nearest = std::ranges::min_element(usable, {}, [position](const MineSlot* slot) {
        // Pairs compare the vertical distance first, so a slot in the same row at (0, 3) wins over
        // one straight above at (1, 0).
        const Vec2 away = glm::abs(slot->GetNode().Position() - position);
        return std::pair(away.y, away.x);
    });
    // The end is tested before it is dereferenced; with no usable slot the position comes back
    // unchanged.
    return nearest == usable.end() || (*nearest)->Contains(position) ? position : (*nearest)->GetNode().Position();
}

void MineBoard::SelectSlot(MineGameToolType tool, Vec2 position) const {
    const auto lit = TargetsAt(tool, position);
    for (const MineRow* row : _rows) {
        for (MineSlot* slot : row->Slots()) slot->SetLight(std::ranges::count(lit, slot) > 0);
    }
}

void MineBoard::ResetSlots() const {
    for (const MineRow* row : _rows) {
        for (MineSlot* slot : row->Slots()) slot->SetLight(false);
    }
}

void MineBoard::CheckDarkGrounds() const {
    // The list is complete before the first slot is revealed, so newly opened ground does not open
    // its own neighbours in the same call.
    for (MineSlot* slot : SlotsAt(MineRules::DarkToReveal(Grounds()))) slot->SetRandomGround();
}

void MineBoard::RowUp() {
    _rowUp.Complete();
    _rowUp = Sequence(this).Append(Rise(*_movingBg, kBackgroundRise)).Join(Rise(*_nextRow, _step));
    for (const MineRow* row : _rows) _rowUp.Join(Rise(row->GetNode(), _step));
    // The rise and the pause take 0.2 seconds each, so the re-sort comes 0.4 seconds after the
    // start.
    _rowUp.AppendInterval(kResortDelay).OnComplete([this] { ResortRows(); });
}

void MineBoard::ResortRows() {
    // Dropped first, because `SaveRows` below completes `_rowUp` and would otherwise reach the
    // very sequence that is finishing.
    _rowUp = {};
    const Ref<MineRow> recycled = _rows.front();
    _rows.pop_front();
    _rows.push_back(recycled);
    recycled->SetDarkSlots();
    recycled->GetNode().SetLocalPosition({0, kBottomRowY});
    _nextRow->SetLocalPosition({0, kBottomRowY - _step});
    // Moves the background back by whole periods, so the picture does not jump: at a height of 7
    // with a period of 3 it goes to 1.
    _movingBg->SetLocalPosition({0, std::fmod(_movingBg->LocalPosition().y, _backgroundPeriod)});
    SaveRows();
}

MineRules::Board MineBoard::Grounds() const {
    MineRules::Board board;
    for (const MineRow* row : _rows) {
        auto& grounds = board.emplace_back();
        for (const MineSlot* slot : row->Slots()) grounds.push_back(slot->SlotGroundType());
    }
    return board;
}

std::vector<MineSlot*> MineBoard::SlotsAt(const std::vector<MineRules::Cell>& cells) const {
    std::vector<MineSlot*> slots;
    // Indexes are not checked. The cells must come from a grid taken with the present order of
    // `_rows`, since row and column are plain offsets.
    for (const auto& [row, column] : cells) slots.push_back(_rows.begin()[row]->Slots().begin()[column]);
    return slots;
}

}  // namespace ferrowind
