#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"

namespace ferrowind {

/// Places the active children of its node, in their order, whenever they or their sizes have changed. Scale is ignored.
///
/// `padding` is `x y`. `align` places the children within the node, from `0 0` at the bottom left to `1 1` at the top
/// right. With `fit` the node takes the size of its content, along the way in which that grows. With `hugText` a child
/// that is a centred label counts as no wider than its text.
class Layout : public Component {
public:
    void Describe(Fields& fields) override;

    /// Happens by itself at the end of every frame; call it to measure what has only just been added.
    static void SettleAll();

protected:
    /// Where the children go, as boxes that hang to the right of and below the origin.
    virtual std::vector<Rect> Arrange(const std::vector<Vec2>& sizes) const = 0;
    /// 0 when the content grows sideways, 1 when it grows downward.
    virtual int GrowthAxis() const = 0;

    Vec2 Spacing() const { return _spacing; }
    Vec2 Alignment() const { return _align; }

private:
    struct Item {
        Ref<Node> node;
        Vec2 size{};
    };

    void OnEnable() override;
    void OnDisable() override;

    void Settle();
    /// Brings `_items` up to date, and tells whether anything differs from what was last placed.
    bool Remeasure();
    Vec2 Measure(const Node& child) const;
    void FitTo(Vec2 extent);

    Vec2 _spacing{};
    Vec2 _padding{};
    Vec2 _align{0.5f, 0.5f};
    bool _fit = false;
    bool _hugText = false;

    int _depth = 0;
    std::vector<Item> _items;
    std::optional<Rect> _settledRect;
};

/// From left to right.
class Row final : public Layout {
    std::vector<Rect> Arrange(const std::vector<Vec2>& sizes) const override;
    int GrowthAxis() const override { return 0; }
};

/// From the top down.
class Column final : public Layout {
    std::vector<Rect> Arrange(const std::vector<Vec2>& sizes) const override;
    int GrowthAxis() const override { return 1; }
};

/// Rows of `columns` cells, each as large as the largest child. A short last row follows `align`.
class Grid final : public Layout {
public:
    void Describe(Fields& fields) override;

private:
    std::vector<Rect> Arrange(const std::vector<Vec2>& sizes) const override;
    int GrowthAxis() const override { return 1; }

    int _columns = 1;
};

}  // namespace ferrowind
