#pragma once

#include <cstdint>

#include "engine/text/TextLayout.h"

namespace ferrowind {

struct GlyphPage;

struct GlyphPicture {
    /// Null for a glyph with nothing to draw.
    const GlyphPage* page = nullptr;
    /// In ems from the pen, the field's margin included.
    Rect box;
    Rect texels;
};

/// The distance fields of the glyphs that have been drawn so far. One picture serves every size and outline.
namespace GlyphAtlas {

/// How far the field reaches from a glyph's edge, in ems. An outline must be thinner.
inline constexpr float kReach = 0.1875f;

/// Made on first use, and kept for good.
const GlyphPicture& PictureOf(FontWeight weight, std::uint32_t glyph);

}  // namespace GlyphAtlas
}  // namespace ferrowind
