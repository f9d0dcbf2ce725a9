#pragma once

#include <string>
#include <string_view>

namespace ferrowind {

/// Takes one character off the front of a text that is not empty. A broken one is a question mark.
char32_t TakeCharacter(std::string_view& text);

std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);

}  // namespace ferrowind
