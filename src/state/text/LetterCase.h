#pragma once

#include <string>
#include <string_view>

namespace ferrowind {

/// The case of UTF-8 text, for the Latin and Cyrillic letters of the game's languages. Anything else passes unchanged.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

/// The bytes of the first character; empty for an empty text.
std::string_view FirstCharacter(std::string_view text);

}  // namespace ferrowind
