#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/TextLayout.h"

namespace ferrowind {

struct CharacterLook {
    FontWeight weight = FontWeight::Black;
    float size = 0;
    std::optional<Color> color;
};

/// A text with its tags taken out and turned into a look for each character.
struct Markup {
    /// What only resembles a tag stays as it is written, and broken UTF-8 becomes question marks.
    static Markup Parse(std::string_view text, const TextFormat& format);
    static std::string WithoutTags(std::string_view text);

    std::u32string characters;
    std::vector<CharacterLook> looks;
};

}  // namespace ferrowind
