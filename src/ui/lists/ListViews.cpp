/*
 * Keeps one node for each item of an adapter, for lists with one or several kinds of view. The
 * adapter is changed first and the list told after, so the calls compare the list's own number of
 * views with the adapter's new count. Views come from a pool for their kind and go back to it
 * hidden. The simple list refreshes a view in place, while the typed one swaps it, since a changed
 * item may be of another kind.
 */
#include "ui/lists/ListViews.h"

#include "engine/base/Log.h"

namespace ferrowind {

const ComponentTypes<SimpleListView, TypedListView> kTypes;

void ListView::Start() {
    for (const Ref<Node>& sample : _itemSamples) sample->SetActive(false);
    OnItemsChanged();
}

// The pool of a kind is made from its sample on first use and kept. A kind without a sample throws
// from `at`. A reused view may sit anywhere among its siblings, so it goes to the end, where an
// appended item belongs.
ListView::ViewData ListView::ShowView(int viewType) {
    SceneObjectPool& pool = _freeItemsByType.try_emplace(viewType, Sample(viewType), &GetNode()).first->second;
    const Ref<Node> view = pool.Obtain();
    view->SetAsLastSibling();
    view->SetActive(true);
    return {viewType, view};
}

void ListView::FreeView(const ViewData& view) {
    view.ItemView->SetActive(false);
    _freeItemsByType.at(view.ViewType).Free(view.ItemView);
}

bool ListView::CheckPosition(int position, int count) const {
    const bool inside = position >= 0 && position < count;
    if (!inside) Log::Error("The list {} has no position {}", GetNode().Path(), position);
    return inside;
}

void SimpleListView::SetAdapter(IListAdapter* adapter) {
    _adapter = adapter;
    OnItemsChanged();
}

void SimpleListView::OnItemsChanged() {
    if (!_adapter) return;
    // With 5 views and 3 items, positions 0 to 2 are set up again and views 4 and 3 are freed.
    const int count = _adapter->GetItemsCount();
    for (int position = 0; position < count; ++position) {
        if (position == Count()) _items.push_back(ShowView(0));
        OnItemChanged(position);
    }
    while (Count() > count) OnItemRemoved(Count() - 1);
}

void SimpleListView::OnItemAdded() {
    // The item must already be in the adapter: with 3 views, 4 items let position 3 pass, while 3
    // items only log an error.
    if (!CheckPosition(Count(), _adapter->GetItemsCount())) return;
    _items.push_back(ShowView(0));
    OnItemChanged(Count() - 1);
}

void SimpleListView::OnItemChanged(int position) {
    if (CheckPosition(position, Count())) _adapter->SetupView(position, *_items[position].ItemView);
}

void SimpleListView::OnItemRemoved(int position) {
    if (!CheckPosition(position, Count())) return;
    FreeView(_items[position]);
    _items.erase(_items.begin() + position);
}

void TypedListView::SetAdapter(IListAdapter* adapter) {
    _adapter = adapter;
    OnItemsChanged();
}

void TypedListView::OnItemsChanged() {
    if (!_adapter) return;
    while (Count() > 0) OnItemRemoved(Count() - 1);
    for (int position = 0; position < _adapter->GetItemsCount(); ++position) Insert(position);
}

void TypedListView::OnItemChanged(int position) {
    if (!CheckPosition(position, Count())) return;
    OnItemRemoved(position);
    Insert(position);
}

void TypedListView::OnItemRemoved(int position) {
    if (!CheckPosition(position, Count())) return;
    FreeView(_usedItems[position]);
    _usedItems.erase(_usedItems.begin() + position);
}

void TypedListView::Insert(int position) {
    if (!CheckPosition(position, _adapter->GetItemsCount())) return;
    const ViewData view = ShowView(_adapter->GetViewTypeNumber(position));
    // Samples and spare views are siblings too, so the place is that of the next item's view.
    if (position < Count()) view.ItemView->SetSiblingIndex(_usedItems[position].ItemView->SiblingIndex());
    _usedItems.insert(_usedItems.begin() + position, view);
    _adapter->SetupView(position, view.ViewType, *view.ItemView);
}

}  // namespace ferrowind
