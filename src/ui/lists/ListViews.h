#pragma once

#include <map>
#include <vector>

#include "core/pool/SceneObjectPool.h"
#include "engine/scene/Component.h"

namespace ferrowind {

/// The items of a list that has several kinds of view. A kind is an index into the list's samples.
class ITypedListAdapter : public Object {
public:
    virtual int GetItemsCount() const = 0;
    virtual int GetViewTypeNumber(int position) const = 0;
    virtual void SetupView(int position, int viewType, Node& view) = 0;
};

/// Shows the items of an adapter in copies of hidden sample nodes, and reuses the copies. Its owner tells it of each
/// change after making it. A position outside the list is a logged error.
class ListView : public Component {
public:
    virtual void OnItemsChanged() = 0;

protected:
    struct ViewData {
        int ViewType = 0;
        Ref<Node> ItemView;
    };

    void Start() override;

    Node& Sample(int viewType) const { return *_itemSamples.at(static_cast<std::size_t>(viewType)); }
    ViewData ShowView(int viewType);
    void FreeView(const ViewData& view);
    bool CheckPosition(int position, int count) const;

    std::vector<Ref<Node>> _itemSamples;

private:
    std::map<int, SceneObjectPool> _freeItemsByType;
};

/// A view for every item, all from one sample. A layout on its node places them.
class SimpleListView final : public ListView {
public:
    class IListAdapter : public Object {
    public:
        virtual int GetItemsCount() const = 0;
        virtual void SetupView(int position, Node& view) = 0;
    };

    void Describe(Fields& fields) override { fields.Required("_itemSample", _itemSamples); }

    void SetAdapter(IListAdapter* adapter);
    void OnItemsChanged() override;
    /// At the end.
    void OnItemAdded();
    void OnItemChanged(int position);
    void OnItemRemoved(int position);

private:
    int Count() const { return static_cast<int>(_items.size()); }

    Ref<IListAdapter> _adapter;
    std::vector<ViewData> _items;
};

/// The same with several kinds of view.
class TypedListView final : public ListView {
public:
    using IListAdapter = ITypedListAdapter;

    void Describe(Fields& fields) override { fields.Required("_itemSamples", _itemSamples); }

    void SetAdapter(IListAdapter* adapter);
    void OnItemsChanged() override;
    /// At the end.
    void OnItemAdded() { Insert(Count()); }
    void OnItemChanged(int position);
    void OnItemRemoved(int position);

private:
    int Count() const { return static_cast<int>(_usedItems.size()); }
    void Insert(int position);

    Ref<IListAdapter> _adapter;
    std::vector<ViewData> _usedItems;
};

}  // namespace ferrowind
