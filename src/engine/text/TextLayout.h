#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/NamedEnum.h"

namespace ferrowind {

NAMED_ENUM(TextAlign, left, center, right)
NAMED_ENUM(TextVAlign, top, middle, bottom)

/// The fraction of a box's width, or of its height from the bottom, that the text holds on to.
constexpr float AlignedAt(TextAlign align) {
    return static_cast<float>(align) / 2;
}
constexpr float AlignedAt(TextVAlign align) {
    return 1 - static_cast<float>(align) / 2;
}

enum class FontWeight : std::uint8_t { Bold, Black };

/// How a text is to be set. Lengths are pixels.
struct TextFormat {
    FontWeight weight = FontWeight::Black;
    float size = 28;
    /// From one baseline to the next, as a multiple of the size.
    float lineSpacing = 1.2f;
    TextAlign align = TextAlign::center;
    /// The room there is; a side of 0 sets no limit.
    Vec2 room{};
    bool wrap = false;
    /// Shrinks the text until it fits the room.
    bool fit = true;
    /// Obeys tags.
    bool rich = true;
    /// Gives all digits one width, so that a running number stands still.
    bool tabular = false;

    bool operator==(const TextFormat&) const = default;
};

struct PlacedGlyph {
    std::uint32_t id = 0;
    FontWeight weight = FontWeight::Black;
    /// Which character of the text this is, tags not counted.
    int character = 0;
    /// On the baseline, from the top left corner of the block; y points up.
    Vec2 pen{};
    float size = 0;
    /// From a tag.
    std::optional<Color> color;
};

/// A text, shaped and broken into lines.
struct TextLayout {
    static TextLayout Of(std::string_view text, const TextFormat& format);

    /// White space has none.
    std::vector<PlacedGlyph> glyphs;
    Vec2 size{};
    int lineCount = 0;
    int characterCount = 0;
    /// Below 1 when the text was shrunk to fit. The lengths above already include it.
    float scale = 1;
};

}  // namespace ferrowind
