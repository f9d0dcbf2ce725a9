/*
 * Moves the children of each enabled layout into a row, a column or a grid. Enabled layouts stand
 * in one shared list, deepest first, which SettleAll walks. Settle measures the children, has the
 * subclass turn their sizes into boxes, and shifts those boxes into the node. The boxes hang from
 * an origin at the top left, with y falling below zero, so a subclass needs no knowledge of the
 * node's rect. Unchanged rects, children and sizes end the work early.
 */
#include "engine/ui/Layout.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/ui/Label.h"

namespace ferrowind {
namespace {

const ComponentTypes<Row, Column, Grid> kTypes;

std::vector<Layout*> running;

int DepthOf(const Layout* layout) {
    int depth = 0;
    for (const Node* node = &layout->GetNode(); node; node = node->Parent()) ++depth;
    return depth;
}

Vec2 Largest(const std::vector<Vec2>& sizes) {
    Vec2 largest{};
    for (const Vec2 size : sizes) largest = glm::max(largest, size);
    return largest;
}

Rect Hanging(Vec2 topLeft, Vec2 size) {
    return {{topLeft.x, topLeft.y - size.y}, {topLeft.x + size.x, topLeft.y}};
}

Vec2 Extent(const std::vector<Rect>& boxes) {
    Vec2 extent{};
    for (const Rect& box : boxes) extent = glm::max(extent, {box.max.x, -box.min.y});
    return extent;
}

}  // namespace

void Layout::Describe(Fields& fields) {
    fields.Optional("spacing", _spacing);
    fields.Optional("padding", _padding);
    fields.Optional("align", _align);
    fields.Optional("fit", _fit);
    fields.Optional("hugText", _hugText);
}

void Layout::OnEnable() {
    // Deepest first, so that a layout measures children that have already found their size.
    _depth = DepthOf(this);
    // Goes in before the first shallower layout: among depths 5, 3 and 2, a new 3 lands just ahead
    // of the 2.
    running.insert(std::ranges::find_if(running, [this](const Layout* other) { return other->_depth < _depth; }), this);
}

void Layout::OnDisable() {
    std::erase(running, this);
}

void Layout::SettleAll() {
    // The loop walks the shared list itself, so settling must not enable or disable a layout.
    for (Layout* layout : running) Log::Guard([layout] { layout->Settle(); });
}

void Layout::Settle() {
    if (!Remeasure()) return;
    std::vector<Vec2> sizes;
    for (const Item& item : _items) sizes.push_back(item.size);
    const std::vector<Rect> boxes = Arrange(sizes);
    const Vec2 extent = Extent(boxes);
    if (_fit) FitTo(extent);

    // Read after FitTo, so that the layout's own resizing does not count as a change in the next
    // Remeasure.
    _settledRect = GetNode().LocalRect();
    // A width of 100 with padding 10 and an extent of 60 leaves 20 spare, so centred content
    // begins 10 + 10 = 20 from the left. Content that is too large makes this negative, and the
    // overflow is shared out by the same alignment.
    const Vec2 spare = _settledRect->Size() - 2.0f * _padding - extent;
    const Vec2 topLeft = _settledRect->min + _padding + spare * _align + Vec2{0, extent.y};
    for (std::size_t index = 0; index < boxes.size(); ++index) {
        Node& child = *_items[index].node;
        child.SetLocalPosition(topLeft + boxes[index].Centre() - child.LocalRect().Centre());
    }
}

bool Layout::Remeasure() {
    const Node& node = GetNode();
    // Before the first placement `_settledRect` is empty, which differs from any rect and so
    // forces one.
    bool changed = _settledRect != node.LocalRect();
    std::size_t count = 0;
    for (int index = 0; index < node.ChildCount(); ++index) {
        Node& child = node.Child(index);
        if (!child.ActiveSelf() || child.Doomed()) continue;
        if (count == _items.size()) _items.emplace_back();
        Item& item = _items[count++];
        const Vec2 size = Measure(child);
        changed |= item.node.Get() != &child || item.size != size;
        item = {child, size};
    }
    changed |= count != _items.size();
    _items.resize(count);
    return changed;
}

Vec2 Layout::Measure(const Node& child) const {
    Vec2 size = child.Size();
    if (const Label* label = _hugText ? child.Get<Label>() : nullptr) {
        const float width = label->PreferredSize().x;
        // With a text of 120, a box of 200 counts as 120, a box of 80 stays 80, and a box without
        // width takes the 120.
        size.x = size.x > 0 ? std::min(size.x, width) : width;
    }
    return size;
}

void Layout::FitTo(Vec2 extent) {
    const int axis = GrowthAxis();
    Vec2 size = GetNode().Size();
    size[axis] = extent[axis] + 2 * _padding[axis];
    GetNode().SetSize(size);
}

std::vector<Rect> Row::Arrange(const std::vector<Vec2>& sizes) const {
    const float height = Largest(sizes).y;
    std::vector<Rect> boxes;
    float x = 0;
    for (const Vec2 size : sizes) {
        // In a row 50 high with alignment 0.5, a child of 30 gets y = (30 - 50) * 0.5 = -10, which
        // leaves 10 above and below it.
        boxes.push_back(Hanging({x, (size.y - height) * (1 - Alignment().y)}, size));
        x += size.x + Spacing().x;
    }
    return boxes;
}

std::vector<Rect> Column::Arrange(const std::vector<Vec2>& sizes) const {
    const float width = Largest(sizes).x;
    std::vector<Rect> boxes;
    float y = 0;
    for (const Vec2 size : sizes) {
        boxes.push_back(Hanging({(width - size.x) * Alignment().x, y}, size));
        y -= size.y + Spacing().y;
    }
    return boxes;
}

void Grid::Describe(Fields& fields) {
    Layout::Describe(fields);
    fields.Required("columns", _columns);
}

std::vector<Rect> Grid::Arrange(const std::vector<Vec2>& sizes) const {
    const int count = static_cast<int>(sizes.size());
    const int columns = std::max(1, std::min(_columns, count));
    const Vec2 cell = Largest(sizes);
    std::vector<Rect> boxes;
    for (int index = 0; index < count; ++index) {
        const int row = index / columns;
        // With 5 children in 3 columns, row 1 lacks 2 * 3 - 5 = 1 cell, and alignment 0.5 shifts
        // it by half a cell. Earlier rows come out at zero or less, hence the lower bound.
        const int emptyCells = std::max(0, (row + 1) * columns - count);
        const Vec2 place = Vec2(index % columns, -row) + Vec2(emptyCells, 0) * Alignment().x;
        boxes.push_back(Hanging(place * (cell + Spacing()), cell));
    }
    return boxes;
}

}  // namespace ferrowind
