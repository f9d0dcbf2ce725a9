#pragma once

#include <memory>

#include "engine/ui/ScrollView.h"
#include "ui/lists/ListViews.h"

namespace ferrowind {

NAMED_ENUM(Orientation, Horizontal, Vertical)
/// Of a vertical grid's short last row.
NAMED_ENUM(ListAlignment, Left, Right, Middle)
NAMED_ENUM(PositionSourceType, LINEAR, GRID)

/// The content of a scroll view that has views only for the items near what is visible. It places them itself, from
/// their anchors: the top for a vertical list, and the left for a horizontal one.
class RecycleListView final : public ListView {
public:
    using IListAdapter = ITypedListAdapter;

    /// Where a layout puts each item, and how long it makes the list. Positions are anchored ones.
    class PositionSource {
    public:
        explicit PositionSource(const RecycleListView& listView) : _listView(listView) {}
        virtual ~PositionSource() = default;

        virtual Vec2 GetItemPosition(int position, const Node& parent) const = 0;
        virtual Vec2 GetParentSize(const Node& parent) const = 0;

    protected:
        const RecycleListView& _listView;
    };
    class LinearPositionSource;
    class GridPositionSource;

    void Describe(Fields& fields) override;

    IListAdapter* Adapter() const { return _adapter; }
    void SetAdapter(IListAdapter* adapter);
    /// Holds the views, and is sized to them.
    Node& Parent() const { return GetNode(); }

    void OnItemsChanged() override;
    /// At the end.
    void OnItemAdded() { OnItemAdded(Count()); }
    void OnItemAdded(int position);
    void OnItemChanged(int position);
    void OnItemRemoved(int position);

    Vec2 GetItemSize(int position) const;
    Vec2 GetItemPosition(int position) const;
    bool IsItemVisible(int position) const;

    ScrollView& ScrollRect() const { return *_scrollRect; }
    Orientation LayoutOrientation() const { return _orientation; }
    PositionSourceType LayoutType() const { return _layoutType; }
    int LineSize() const { return _lineSize; }
    float ScrollPadding() const { return _scrollPadding; }
    Vec2 ItemsPadding() const { return _itemsPadding; }

    /// Counts from the next change.
    ListAlignment LayoutAlignment = ListAlignment::Middle;

private:
    void OnCreate() override;

    int Count() const { return static_cast<int>(_places.size()); }
    bool Vertical() const { return _orientation == Orientation::Vertical; }
    /// The axis along which the list runs.
    int Along() const { return Vertical() ? 1 : 0; }
    /// Lays all items out, sizes the node to them, and moves the views there.
    void Arrange();

    void UpdateVisibleItems();
    void Free(int position);
    /// Renumbers the views from `first` on.
    void Shift(int first, int by);

    Ref<ScrollView> _scrollRect;
    Orientation _orientation = Orientation::Vertical;
    PositionSourceType _layoutType = PositionSourceType::LINEAR;
    int _lineSize = 2;
    /// Before the first item and after the last.
    float _scrollPadding = 0;
    Vec2 _itemsPadding{};

    struct Place {
        Vec2 position{};
        Vec2 size{};
    };

    std::unique_ptr<PositionSource> _positionSource;
    Ref<IListAdapter> _adapter;
    std::vector<Place> _places;
    std::map<int, ViewData> _usedItemsByPosition;
};

}  // namespace ferrowind
