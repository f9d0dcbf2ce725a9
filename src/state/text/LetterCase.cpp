/*
 * Changes case by finding each UTF-8 character in one alphabet and copying the bytes at the same
 * offset from the other. ToUpper and ToLower differ only in which alphabet is searched, and
 * FirstCharacter sets the step through the text.
 */
#include "state/text/LetterCase.h"

namespace ferrowind {
namespace {

/// The same letters at the same offsets, since both cases of each take as many bytes.
constexpr std::string_view kCapitals =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖØÙÚÛÜÝÞАБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ";
constexpr std::string_view kSmallLetters =
    "abcdefghijklmnopqrstuvwxyzàáâãäåæçèéêëìíîïðñòóôõöøùúûüýþабвгдеёжзийклмнопрстуфхцчшщъыьэюя";
static_assert(kCapitals.size() == kSmallLetters.size());

bool IsContinuationByte(char byte) {
    return (byte & 0xc0) == 0x80;
}

std::string ReplaceLetters(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    while (!text.empty()) {
        const std::string_view character = FirstCharacter(text);
        // A stray continuation byte would otherwise match the middle of a letter, as 0x80 does the
        // second byte of "À".
        const std::size_t offset = IsContinuationByte(text.front()) ? from.npos : from.find(character);
        // Rejects a cut-off character: a lone lead byte matches the start of a longer letter, but
        // is not all of it.
        const bool isLetter = offset != from.npos && FirstCharacter(from.substr(offset)) == character;
        result += isLetter ? to.substr(offset, character.size()) : character;
        text.remove_prefix(character.size());
    }
    return result;
}

}  // namespace

std::string ToUpper(std::string_view text) {
    return ReplaceLetters(text, kSmallLetters, kCapitals);
}

std::string ToLower(std::string_view text) {
    return ReplaceLetters(text, kCapitals, kSmallLetters);
}

std::string_view FirstCharacter(std::string_view text) {
    // Starting at 1 guarantees progress even on a malformed first byte; substr shortens it to
    // nothing for an empty text.
    std::size_t length = 1;
    while (length < text.size() && IsContinuationByte(text[length])) ++length;
    return text.substr(0, length);
}

}  // namespace ferrowind
