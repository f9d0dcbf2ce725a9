#include "ui/lists/RecycleListView.h"

#include <algorithm>

namespace ferrowind {
namespace {

const ComponentTypes<RecycleListView> kTypes;

/// How far beyond each edge of the scroll view items keep their views, as a share of its length.
constexpr float kMargin = 0.05f;

}  // namespace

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
    Shift(position, 1);
    Arrange();
}

void RecycleListView::OnItemChanged(int position) {
    if (!CheckPosition(position, Count())) return;
    Free(position);
    Arrange();
}

void RecycleListView::OnItemRemoved(int position) {
    if (!CheckPosition(position, Count())) return;
    Free(position);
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
    return std::abs(centre - viewCentre) < length * (0.5f + kMargin) + _places[position].size[along] / 2;
}

void RecycleListView::Arrange() {
    _places.clear();
    for (int position = 0; position < _adapter->GetItemsCount(); ++position) {
        _places.push_back({.size = Sample(_adapter->GetViewTypeNumber(position)).Size()});
    }

    const int along = Vertical() ? 1 : 0;
    const int lineSize = _layoutType == PositionSourceType::GRID ? std::max(_lineSize, 1) : 1;
    float length = _scrollPadding;
    for (int first = 0; first < Count(); first += lineSize) {
        if (first > 0) length += _itemsPadding[along];
        length += ArrangeLine(first, std::min(first + lineSize, Count()), lineSize, length);
    }
    if (Vertical() && Count() > lineSize && Count() % lineSize != 0) AlignLastRow(Count() - Count() % lineSize);

    Vec2 size = GetNode().Size();
    size[along] = length + _scrollPadding;
    GetNode().SetSize(size);
    UpdateVisibleItems();
}

float RecycleListView::ArrangeLine(int first, int end, int lineSize, float offset) {
    const int along = Vertical() ? 1 : 0;
    const int across = 1 - along;
    float thickness = 0;
    float breadth = _itemsPadding[across] * static_cast<float>(lineSize - 1);
    for (int position = first; position < end; ++position) {
        thickness = std::max(thickness, _places[position].size[along]);
        breadth += _places[position].size[across];
    }

    float edge = -breadth / 2;
    for (int position = first; position < end; ++position) {
        Place& place = _places[position];
        place.position[along] = offset + thickness / 2;
        place.position[across] = edge + place.size[across] / 2;
        place.position.y = -place.position.y;
        edge += place.size[across] + _itemsPadding[across];
    }
    return thickness;
}

void RecycleListView::AlignLastRow(int first) {
    if (LayoutAlignment == ListAlignment::Middle) return;
    const auto left = [this](int position) { return _places[position].position.x - _places[position].size.x / 2; };
    const auto right = [&](int position) { return left(position) + _places[position].size.x; };
    const float shift = LayoutAlignment == ListAlignment::Left ? left(first - _lineSize) - left(first)
                                                               : right(first - 1) - right(Count() - 1);
    for (int position = first; position < Count(); ++position) _places[position].position.x += shift;
}

void RecycleListView::UpdateVisibleItems() {
    if (!_adapter) return;
    for (int position = 0; position < Count(); ++position) {
        if (!IsItemVisible(position)) Free(position);
    }
    for (int position = 0; position < Count(); ++position) {
        if (!IsItemVisible(position)) continue;
        if (!_usedItemsByPosition.contains(position)) {
            const ViewData& view = _usedItemsByPosition[position] = ShowView(_adapter->GetViewTypeNumber(position));
            _adapter->SetupView(position, view.ViewType, *view.ItemView);
        }
        _usedItemsByPosition.at(position).ItemView->SetAnchoredPosition(_places[position].position);
    }
}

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
