#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/base/Geometry.h"

namespace ferrowind {

struct SpriteInfo;

/// A square of signed distances, a byte each, top row first: 128 on a glyph's edge, and more inside it.
struct GlyphPage {
    static constexpr int kSide = 1024;
    /// The distance from an edge, in pixels, at which the values reach 0 and 255. The shader knows both numbers.
    static constexpr float kSpread = 12;

    std::vector<std::uint8_t> pixels = std::vector<std::uint8_t>(kSide * kSide);
    /// Whoever writes to `pixels` raises this, and the page is sent to the graphics card again.
    int revision = 0;
};

/// Straight alpha, a byte a channel.
struct Rgba {
    std::uint8_t r, g, b, a;

    bool operator==(const Rgba&) const = default;
};

struct Corner {
    /// In the world.
    Vec2 position;
    /// Fractions of the sprite from its bottom left corner, or of the glyph page from its first pixel.
    Vec2 uv;
    Rgba color;
};

/// Shows a sprite, a glyph or, with neither, a flat colour. Two corners that coincide make a triangle.
struct Quad {
    /// Bottom left, bottom right, top right, top left.
    std::array<Corner, 4> corners;
    /// In the world.
    Rect clip;
    const SpriteInfo* sprite;
    const GlyphPage* glyphs;
    Rgba outlineColor;
    float outlineWidth;
    float greyscale;
    bool additive;
};

/// One frame, back to front.
struct DrawList {
    Rect view;
    Color background;
    std::vector<Quad> quads;
};

}  // namespace ferrowind
