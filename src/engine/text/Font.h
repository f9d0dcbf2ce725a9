#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/text/DistanceField.h"
#include "engine/text/TextLayout.h"

namespace ferrowind {

/// One weight of the game's typeface. Lengths are ems, so 1 is the font size.
class Font {
public:
    struct ShapedGlyph {
        std::uint32_t id = 0;
        /// The first character that it stands for.
        int character = 0;
        float advance = 0;
        Vec2 offset{};
    };

    /// The height of a capital letter.
    static constexpr float kCapHeight = 0.727f;

    /// Opened on first use. Throws when the file is missing.
    static const Font& Of(FontWeight weight);
    ~Font();

    bool Has(char32_t character) const;
    /// `tabular` gives all digits one width.
    std::vector<ShapedGlyph> Shape(std::u32string_view text, bool tabular) const;
    /// From the pen, with y up.
    std::vector<Edge> Outline(std::uint32_t glyph) const;

private:
    struct Handles;

    Font(std::string_view file, float tracking);

    std::unique_ptr<Handles> _handles;
    float _tracking;
};

}  // namespace ferrowind
