#pragma once

#include <deque>
#include <vector>

#include "engine/content/Template.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "locations/mine/digging/MineRules.h"

namespace ferrowind {

class MineRow;
class MineSlot;

/// The rows of the digging game, seen through the node's rectangle. They are kept in this device's preferences.
class MineBoard final : public Component {
public:
    void Describe(Fields& fields) override;

    /// The saved board, or a new one.
    void SpawnRows();
    /// Finishes a row-up first, since the depth has already counted it.
    void SaveRows();

    /// The slots that the tool would strike if it were dropped at this world position.
    std::vector<MineSlot*> TargetsAt(MineGameToolType tool, Vec2 position) const;
    /// `position` if the tool can be used there, or else the middle of the nearest slot where it can, in the same row
    /// if there is one.
    Vec2 NearestUse(MineGameToolType tool, Vec2 position) const;
    /// Lights the slots that the tool would strike at this world position, and no others.
    void SelectSlot(MineGameToolType tool, Vec2 position) const;
    /// Puts every light out.
    void ResetSlots() const;
    /// Reveals the dark slots beside open ones.
    void CheckDarkGrounds() const;

    bool NeedsRowUp() const { return MineRules::NeedsRowUp(Grounds()); }
    /// Scrolls by one row, and then recycles the top one as dark ground at the bottom.
    void RowUp();

private:
    void ResortRows();
    MineRules::Board Grounds() const;
    std::vector<MineSlot*> SlotsAt(const std::vector<MineRules::Cell>& cells) const;

    int rowsCount = 0;
    float _startY = 0;
    float _step = 0;
    Template rowTemplate;
    Ref<Node> gameParentTransform;
    /// A picture of the dark row to come, which fills the bottom until the re-sort.
    Ref<Node> _nextRow;
    Ref<Node> _movingBg;
    /// The height after which the background repeats.
    float _backgroundPeriod = 0;

    /// The top row first.
    std::deque<Ref<MineRow>> _rows;
    Sequence _rowUp;
};

}  // namespace ferrowind
