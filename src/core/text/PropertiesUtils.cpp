/*
 * Parses text in the properties format and adds its entries to a map. Load copies the whole stream
 * into a string, and Reader eats a view of it from the front, so the string must outlive the
 * reader. FindEntry, ReadKey and ReadValue must run in that order, as each starts where the last
 * one stopped. Entries added before a throw stay in the map.
 */
#include "core/text/PropertiesUtils.h"

#include <algorithm>
#include <istream>
#include <iterator>
#include <stdexcept>

namespace ferrowind::PropertiesUtils {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kBlanks = " \t\f\v";
constexpr std::string_view kLineEnds = "\r\n";
constexpr std::string_view kKeyEnds = "=: \t\f\v\r\n";

void AppendUtf8(std::string& text, char32_t code) {
    constexpr unsigned char kLeadBytes[] = {0x00, 0xc0, 0xe0, 0xf0};
    // Counts the bytes after the lead byte: U+20AC passes the first two tests, so it gets two and
    // becomes E2 82 AC.
    int trailing = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
    text += static_cast<char>(kLeadBytes[trailing] | code >> 6 * trailing);
    while (trailing-- > 0) text += static_cast<char>(0x80 | (code >> 6 * trailing & 0x3f));
}

class Reader {
public:
    explicit Reader(std::string_view text) : _rest(text) { Take(kByteOrderMark); }

    /// Moves past blank lines and comments. False at the end of the text.
    bool FindEntry() {
        while (!_rest.empty()) {
            SkipBlanks();
            if (Take("#") || Take("!")) SkipTo(_rest.find_first_of(kLineEnds));
            if (!_rest.empty() && !TakeLineEnd()) return true;
        }
        return false;
    }

    std::string ReadKey() { return ReadUntil(kKeyEnds); }

    std::string ReadValue() {
        SkipBlanks();
        // At most one separator is taken, so `a==b` has the value `=b`. Blanks alone also
        // separate: `a b` gives `b`.
        if (Take("=") || Take(":")) SkipBlanks();
        return ReadUntil(kLineEnds);
    }

private:
    // The cap lets a search that found nothing, and so returned npos, mean the end of the text.
    void SkipTo(std::size_t position) { _rest.remove_prefix(std::min(position, _rest.size())); }

    bool Take(std::string_view prefix) {
        if (!_rest.starts_with(prefix)) return false;
        SkipTo(prefix.size());
        return true;
    }

    // The pair is tried first: taking only the CR would leave an LF that ends a continued line too
    // early.
    bool TakeLineEnd() { return Take("\r\n") || Take("\r") || Take("\n"); }

    /// The end of the text reads as NUL.
    char TakeCharacter() {
        const char character = _rest.empty() ? '\0' : _rest.front();
        SkipTo(1);
        return character;
    }

    void SkipBlanks() {
        do {
            SkipTo(_rest.find_first_not_of(kBlanks));
        } while (Take("\\\r\n") || Take("\\\r") || Take("\\\n"));
    }

    std::string ReadUntil(std::string_view ends) {
        std::string text;
        // Only unescaped characters are tested against `ends`, so the key in `a\=b` is `a=b`.
        while (!_rest.empty() && ends.find(_rest.front()) == ends.npos) {
            if (!Take("\\")) {
                text += TakeCharacter();
            } else if (TakeLineEnd()) {
                // Drops the indentation of the next line, so a value may be split without gaining
                // blanks.
                SkipBlanks();
            } else if (Take("u")) {
                AppendUtf8(text, ReadCodePoint());
            } else {
                text += Unescape(TakeCharacter());
            }
        }
        return text;
    }

    static char Unescape(char letter) {
        const std::size_t index = std::string_view("bfnrt").find(letter);
        // Both strings run in the same order: `n` is at index 2, where the line feed stands. Other
        // letters stand for themselves.
        return index != std::string_view::npos ? "\b\f\n\r\t"[index] : letter;
    }

    /// Joins a pair of surrogates; one on its own has no UTF-8 form and becomes the replacement character.
    char32_t ReadCodePoint() {
        constexpr char32_t kHigh = 0xd800;
        constexpr char32_t kLow = 0xdc00;
        constexpr char32_t kEnd = 0xe000;
        const char32_t first = ReadCodeUnit();
        if (first < kHigh || first >= kEnd) return first;

        const std::string_view afterFirst = _rest;
        const char32_t second = first < kLow && Take("\\u") ? ReadCodeUnit() : 0;
        // For D83D and DE00 this is 0x10000 + 0xF400 + 0x200, which is U+1F600.
        if (second >= kLow && second < kEnd) return 0x10000 + ((first - kHigh) << 10) + (second - kLow);
        // Goes back so that an escape which was no low surrogate is read again as a character of
        // its own.
        _rest = afterFirst;
        return U'\uFFFD';
    }

    char32_t ReadCodeUnit() {
        constexpr std::size_t kDigits = 4;
        const std::string_view digits = _rest.substr(0, kDigits);
        unsigned unit = 0;
        const char* end = digits.data() + digits.size();
        // Digits cut short by the end of the text pass this test and fail the length test below.
        if (std::from_chars(digits.data(), end, unit, 16).ptr != end) {
            throw std::invalid_argument("Invalid Unicode sequence: illegal character");
        }
        if (digits.size() < kDigits) throw std::invalid_argument("Invalid Unicode sequence: expected format \\uxxxx");
        SkipTo(kDigits);
        return unit;
    }

    std::string_view _rest;
};

}  // namespace

void Load(StringMap<std::string>& properties, std::istream& stream) {
    const std::string text(std::istreambuf_iterator<char>(stream), {});
    Reader reader(text);
    while (reader.FindEntry()) {
        // Read in its own statement, because the order in which arguments are evaluated is
        // unspecified.
        const std::string key = reader.ReadKey();
        if (!properties.emplace(key, reader.ReadValue()).second) throw std::invalid_argument("Duplicate key: " + key);
    }
}

}  // namespace ferrowind::PropertiesUtils
