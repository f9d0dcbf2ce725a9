/*
 * Breaks a framed sprite into quads for the painter: one quad or up to nine slices, a grid of
 * tiles, or a fan around the centre. Cuts are worked out as fractions of the frame and turned into
 * positions last, which is why a frame of negative size mirrors the sprite.
 */
#include "engine/render/Shapes.h"

#include <algorithm>

#include "engine/base/Numbers.h"
#include "engine/render/SpriteInfo.h"

namespace ferrowind::Shapes {
namespace {

/// The lines between the slices, as fractions, from the bottom left to the top right.
using Cuts = std::array<Vec2, 4>;

Rect PartOf(const Rect& frame, const Rect& fractions) {
    return {frame.At(fractions.min), frame.At(fractions.max)};
}

Cuts CutsOf(const SpriteInfo& info, Vec2 size) {
    // Keeps the cuts in order when the borders outgrow the size: borders of 30 and 30 in a size of
    // 40 give 0, 0.5, 0.5, 1, with an empty middle.
    const Vec2 span = glm::max(size, info.lowBorders + info.highBorders);
    return {Vec2{0}, info.lowBorders / span, 1.0f - info.highBorders / span, Vec2{1}};
}

Rect Slice(const Cuts& cuts, std::size_t column, std::size_t row) {
    return {{cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y}};
}

void AddSliced(Painter& painter, const Brush& brush, const Rect& frame, Vec2 pixels) {
    constexpr float kSliver = 1e-6f;
    const SpriteInfo& info = *brush.sprite.Info();
    const Cuts source = CutsOf(info, info.size);
    const Cuts target = CutsOf(info, pixels);
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const Rect slice = Slice(target, column, row);
            if (slice.Size().x < kSliver || slice.Size().y < kSliver) continue;
            painter.AddSprite(brush, PartOf(frame, slice), Slice(source, column, row));
        }
    }
}

/// Where a ray from the centre of the unit square leaves it.
Vec2 EdgeAt(float degrees) {
    const Vec2 ray = Direction(degrees);
    // Dividing by the longer component puts the point on the square's side: 0 degrees gives (1,
    // 0.5) and 45 gives (1, 1).
    return 0.5f + 0.5f * ray / std::max(std::abs(ray.x), std::abs(ray.y));
}

}  // namespace

void AddStretched(Painter& painter, const Brush& brush, const Rect& frame, float scale, const Rect& part) {
    const Rect covered = part == kWholeSprite ? frame : PartOf(frame, part);
    // Tests for equality, because a mirrored frame has its minimum beyond its maximum and must
    // still be drawn.
    if (covered.min.x == covered.max.x || covered.min.y == covered.max.y) return;
    const SpriteInfo* info = brush.sprite.Info();
    if (!info || !info->Sliced() || scale <= 0) return painter.AddSprite(brush, covered, part);
    if (!painter.Shows(covered)) return;

    const Vec2 pixels = glm::abs(frame.Size()) / scale;
    const Vec2 crowding = (info->lowBorders + info->highBorders) / pixels;
    // Borders of 30 on every side in 40 × 120 pixels crowd by 1.5, so the cuts are made for 60 ×
    // 180 and each corner comes out 20 × 20. One factor for both axes keeps corners in proportion.
    // Scaling by the part's size gives the part both of its ends.
    AddSliced(painter, brush, covered, pixels * std::max({1.0f, crowding.x, crowding.y}) * part.Size());
}

void AddTiled(Painter& painter, const Brush& brush, const Rect& frame, float scale) {
    // Keeps a frame of exactly so many tiles from gaining a row through rounding.
    constexpr float kSliver = 1e-4f;
    if (!brush.sprite || !painter.Shows(frame)) return;
    const Vec2 tiles = glm::abs(frame.Size()) / (brush.sprite.Size() * scale);
    const Vec2 counts = glm::ceil(tiles - kSliver);
    for (int row = 0; row < Saturate<int>(counts.y); ++row) {
        for (int column = 0; column < Saturate<int>(counts.x); ++column) {
            const Vec2 from{column, row};
            // With 2.5 tiles across, the third column runs from 2 to 2.5 and shows the left half
            // of the sprite.
            const Vec2 to = glm::min(from + 1.0f, tiles);
            painter.AddSprite(brush, PartOf(frame, {from / tiles, to / tiles}), {{}, to - from});
        }
    }
}

void AddSector(Painter& painter, const Brush& brush, const Rect& frame, float start, float sweep) {
    constexpr float kOctant = 45;
    const auto corner = [&](Vec2 uv) { return FreeCorner{frame.At(uv), uv}; };
    const auto edge = [&](float swept) {
        return corner(EdgeAt(start + std::copysign(std::min(swept, std::abs(sweep)), sweep)));
    };
    // Each quad spans up to 90 degrees with a point halfway, so a `start` that is a multiple of 45
    // lets it meet the frame's corners exactly. From 90 with a sweep of -100, the first has edges
    // at 90, 45 and 0, the second at 0, -10 and -10, a triangle.
    for (float swept = 0; swept < std::abs(sweep); swept += 2 * kOctant) {
        painter.AddQuad(brush, {corner({0.5f, 0.5f}), edge(swept), edge(swept + kOctant), edge(swept + 2 * kOctant)});
    }
}

}  // namespace ferrowind::Shapes
