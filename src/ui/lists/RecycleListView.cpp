/*
 * Shows a long list with views only for the items near the visible stretch of the scroll view. A
 * change of the items ends in Arrange, which takes sizes from the samples, asks the layout for
 * positions, sizes the node and refreshes the views; scrolling repeats only the last step. Places
 * are kept for all items, but views only for those in reach, keyed by position, so adding or
 * removing an item renumbers the keys first. The layouts read the sizes stored in the list and
 * keep none themselves.
 */
#include "ui/lists/RecycleListView.h"

#include <algorithm>
#include <stdexcept>

namespace ferrowind {
namespace {

const ComponentTypes<RecycleListView> kTypes;

/// How far beyond each edge of the scroll view items keep their views, as a share of its length.
constexpr float kMargin = 0.05f;

/// Between so many items or lines; none for none.
int Gaps(int count) {
    return std::max(count - 1, 0);
}

}  // namespace

/// One item after another, each centred across the list.
class RecycleListView::LinearPositionSource final : public PositionSource {
public:
    using PositionSource::PositionSource;

    // Measures from the start edge to the item's centre, and down is negative. With a padding of
    // 10, gaps of 5 and items 100 long, item 2 of a vertical list is at 10 + 2 * 5 + 2 * 100 + 50
    // = 270, so its y is -270.
    Vec2 GetItemPosition(int position, const Node& /*parent*/) const override {
        const RecycleListView& list = _listView;
        const int along = list.Along();
        float offset = list._scrollPadding + list._itemsPadding[along] * static_cast<float>(position);
        for (int before = 0; before < position; ++before) offset += list._places[before].size[along];
        Vec2 at{};
        at[along] = offset + list._places[position].size[along] / 2;
        return list.Vertical() ? Vec2{0, -at.y} : at;
    }

    Vec2 GetParentSize(const Node& parent) const override {
        const RecycleListView& list = _listView;
        const int along = list.Along();
        float length = 2 * list._scrollPadding + list._itemsPadding[along] * static_cast<float>(Gaps(list.Count()));
        for (const Place& place : list._places) length += place.size[along];
        Vec2 size = parent.Size();
        size[along] = length;
        return size;
    }
};

/// Lines of `_lineSize` items: rows down a vertical list, columns across a horizontal one. Each line is centred across
/// the list, and in a vertical one a short last row may be pushed to a side by `LayoutAlignment`.
class RecycleListView::GridPositionSource final : public PositionSource {
public:
    using PositionSource::PositionSource;

    Vec2 GetItemPosition(int position, const Node& /*parent*/) const override {
        Vec2 at = Unaligned(position);
        at.x += LastRowShift(position);
        return at;
    }

    Vec2 GetParentSize(const Node& parent) const override {
        const RecycleListView& list = _listView;
        const int along = list.Along();
        const int lines = Lines();
        float length = 2 * list._scrollPadding + list._itemsPadding[along] * static_cast<float>(Gaps(lines));
        for (int line = 0; line < lines; ++line) length += LineSize(line).thickness;
        Vec2 size = parent.Size();
        size[along] = length;
        return size;
    }

private:
    struct Line {
        /// Across the list, with the gaps of a full line even when it is short.
        float breadth = 0;
        /// Along the list: its largest item.
        float thickness = 0;
    };

    // At least 1, since the line of an item is found by dividing by this.
    int PerLine() const { return std::max(_listView._lineSize, 1); }
    // Rounds up: 7 items at 3 to a line make (7 + 2) / 3 = 3 lines.
    int Lines() const { return (_listView.Count() + PerLine() - 1) / PerLine(); }

    Line LineSize(int line) const {
        const RecycleListView& list = _listView;
        const int along = list.Along();
        const int first = line * PerLine();
        Line size{.breadth = list._itemsPadding[1 - along] * static_cast<float>(PerLine() - 1)};
        for (int position = first; position < std::min(first + PerLine(), list.Count()); ++position) {
            size.breadth += list._places[position].size[1 - along];
            size.thickness = std::max(size.thickness, list._places[position].size[along]);
        }
        return size;
    }

    Vec2 Unaligned(int position) const {
        const RecycleListView& list = _listView;
        const int along = list.Along();
        const int line = position / PerLine();
        const int first = line * PerLine();
        const Line size = LineSize(line);

        float offset = list._scrollPadding + list._itemsPadding[along] * static_cast<float>(line) + size.thickness / 2;
        for (int before = 0; before < line; ++before) offset += LineSize(before).thickness;
        // Half the line's breadth back from the middle, plus half the item itself; the loop then
        // adds the items before it. A full line of three items 100 wide with gaps of 10 has a
        // breadth of 320, so its first centre is at 50 - 160 = -110.
        float across = list._places[position].size[1 - along] / 2 - size.breadth / 2;
        for (int before = first; before < position; ++before) {
            across += list._places[before].size[1 - along] + list._itemsPadding[1 - along];
        }
        return list.Vertical() ? Vec2{across, -offset} : Vec2{offset, -across};
    }

    /// Lines up a short last row with the edge of the row above it.
    float LastRowShift(int position) const {
        const RecycleListView& list = _listView;
        const int count = list.Count();
        const int first = count - count % PerLine();
        if (!list.Vertical() || list.LayoutAlignment == ListAlignment::Middle) return 0;
        // A full last row needs no shift, a lone row has none above it to follow, and earlier rows
        // stay put.
        if (count % PerLine() == 0 || first == 0 || position < first) return 0;
        const auto left = [&](int at) { return Unaligned(at).x - list._places[at].size.x / 2; };
        const auto right = [&](int at) { return Unaligned(at).x + list._places[at].size.x / 2; };
        // With 7 items 100 wide, gaps of 10 and 3 to a row, item 6 has its left edge at -60 and
        // item 3 at -160, so Left shifts item 6 by -100, right under item 3.
        return list.LayoutAlignment == ListAlignment::Left ? left(first - PerLine()) - left(first)
                                                           : right(first - 1) - right(count - 1);
    }
};

void RecycleListView::Describe(Fields& fields) {
    fields.Required("_scrollRect", _scrollRect);
    fields.Required("_itemSamples", _itemSamples);
    fields.Optional("_orientation", _orientation);
    fields.Optional("_alignment", LayoutAlignment);
    fields.Optional("_layoutType", _layoutType);
    fields.Optional("_lineSize", _lineSize);
    fields.Optional("_scrollPadding", _scrollPadding);
    fields.Optional("_itemsPadding", _itemsPadding);
}

void RecycleListView::OnCreate() {
    _scrollRect->OnValueChanged.Add(this, [this](float) { UpdateVisibleItems(); });
    switch (_layoutType) {
        // Arrange uses the layout without a check, so one has to exist before an adapter is set.
        case PositionSourceType::LINEAR: _positionSource = std::make_unique<LinearPositionSource>(*this); return;
        case PositionSourceType::GRID: _positionSource = std::make_unique<GridPositionSource>(*this); return;
    }
    throw std::out_of_range("No such layout");
}

void RecycleListView::SetAdapter(IListAdapter* adapter) {
    _adapter = adapter;
    OnItemsChanged();
}

void RecycleListView::OnItemsChanged() {
    if (!_adapter) return;
    while (!_usedItemsByPosition.empty()) Free(_usedItemsByPosition.begin()->first);
    Arrange();
}

void RecycleListView::OnItemAdded(int position) {
    if (!CheckPosition(position, _adapter->GetItemsCount())) return;
    // Leaves this position without a view, for Arrange to fill if it is in reach. Views 3, 4 and 5
    // become 3, 5 and 6 when an item is added at 4.
    Shift(position, 1);
    Arrange();
}

void RecycleListView::OnItemChanged(int position) {
    if (!CheckPosition(position, Count())) return;
    // Freed rather than set up again, as the changed item may be of another kind.
    Free(position);
    Arrange();
}

void RecycleListView::OnItemRemoved(int position) {
    if (!CheckPosition(position, Count())) return;
    Free(position);
    // The position must be free before the shift, or the next view would overwrite one still in
    // use. Removing 4 from views 3, 4 and 5 leaves 3 and 4.
    Shift(position + 1, -1);
    Arrange();
}

Vec2 RecycleListView::GetItemSize(int position) const {
    return CheckPosition(position, Count()) ? _places[position].size : Vec2{};
}

Vec2 RecycleListView::GetItemPosition(int position) const {
    return CheckPosition(position, Count()) ? _places[position].position : Vec2{};
}

bool RecycleListView::IsItemVisible(int position) const {
    if (!CheckPosition(position, Count())) return false;
    const int along = Vertical() ? 1 : 0;
    const float length = _scrollRect->GetNode().Size()[along];
    // A vertical list hangs from the top of the view, and a horizontal one is measured from its middle.
    const float viewCentre = Vertical() ? -length / 2 : 0;
    const float centre = (GetNode().AnchoredPosition() + _places[position].position)[along];
    // The item counts while its near end is within the margin. In a view 1000 long, an item 100
    // long may have its centre up to 500 + 50 + 50 = 600 away: at 590 it keeps its view, at 610 it
    // loses it.
    return std::abs(centre - viewCentre) < length * (0.5f + kMargin) + _places[position].size[along] / 2;
}

void RecycleListView::Arrange() {
    _places.clear();
    for (int position = 0; position < _adapter->GetItemsCount(); ++position) {
        _places.push_back({.size = Sample(_adapter->GetViewTypeNumber(position)).Size()});
    }
    // A separate loop, since a position can depend on the sizes of later items: a grid places an
    // item by the breadth and thickness of its whole line.
    for (int position = 0; position < Count(); ++position) {
        _places[position].position = _positionSource->GetItemPosition(position, Parent());
    }
    Parent().SetSize(_positionSource->GetParentSize(Parent()));
    UpdateVisibleItems();
}

void RecycleListView::UpdateVisibleItems() {
    if (!_adapter) return;
    // Freeing comes first, so that a view which has just gone out of reach can serve an item that
    // has just come in.
    for (int position = 0; position < Count(); ++position) {
        if (!IsItemVisible(position)) Free(position);
    }
    for (int position = 0; position < Count(); ++position) {
        if (!IsItemVisible(position)) continue;
        if (!_usedItemsByPosition.contains(position)) {
            const ViewData& view = _usedItemsByPosition[position] = ShowView(_adapter->GetViewTypeNumber(position));
            _adapter->SetupView(position, view.ViewType, *view.ItemView);
        }
        // Views that were already there are moved too, as a change elsewhere in the list may have
        // shifted them.
        _usedItemsByPosition.at(position).ItemView->SetAnchoredPosition(_places[position].position);
    }
}

// Does nothing for a position without a view, so callers need not check first.
void RecycleListView::Free(int position) {
    if (const auto used = _usedItemsByPosition.extract(position)) FreeView(used.mapped());
}

void RecycleListView::Shift(int first, int by) {
    std::map<int, ViewData> shifted;
    for (const auto& [position, view] : _usedItemsByPosition)
        shifted[position < first ? position : position + by] = view;
    _usedItemsByPosition = std::move(shifted);
}

}  // namespace ferrowind
