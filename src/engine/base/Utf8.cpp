/*
 * Converts between UTF-8 bytes and code points. Decoding takes characters off the front until the
 * text is empty; encoding works out each character's length and writes its bytes from the high
 * bits down.
 */
#include "engine/base/Utf8.h"

#include <bit>
#include <cstdint>

namespace ferrowind {

char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<std::uint8_t>(text.front());
    text.remove_prefix(1);
    // The leading one bits count the bytes: 0xC3 starts with two. None means ASCII, and a single
    // one marks a continuation byte, which cannot lead.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return U'?';
    char32_t character = lead & (0x7fu >> length);
    for (int index = 1; index < length; ++index) {
        // The offending byte stays in the text, to be read as the next character's lead.
        if (text.empty() || (text.front() & 0xc0) != 0x80) return U'?';
        character = character << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    return character;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += TakeCharacter(text);
    return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        const int trailing = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
        // The cast below keeps the low byte, 0xC0, 0xE0 or 0xF0. For U+00E9 the bytes are 0xC3 and
        // 0xA9.
        const unsigned lengthMark = trailing == 0 ? 0 : 0xff80u >> trailing;
        text += static_cast<char>(lengthMark | character >> 6 * trailing);
        for (int index = trailing - 1; index >= 0; --index) {
            text += static_cast<char>(0x80 | (character >> 6 * index & 0x3f));
        }
    }
    return text;
}

}  // namespace ferrowind
