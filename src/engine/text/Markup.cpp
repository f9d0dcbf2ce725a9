/*
 * Splits marked-up text into characters and the look of each one. Parse offers the front of the
 * text to OpenTags, which either consumes a tag and changes its stacks or leaves the text alone,
 * and then the next character is taken as it stands. Unknown or malformed tags therefore remain
 * visible as text.
 */
#include "engine/text/Markup.h"

#include "engine/base/Strings.h"
#include "engine/base/Utf8.h"
#include "engine/content/Fields.h"

namespace ferrowind {
namespace {

std::optional<Color> ParseColor(std::string_view text) {
    try {
        Color color;
        ReadField(color, FieldValue{.text = text == "yellow" ? "gold-shade" : text});
        return color;
    } catch (const ContentError&) {
        return std::nullopt;
    }
}

/// Pixels, or a percentage of `base`.
std::optional<float> ParseSize(std::string_view text, float base) {
    const bool relative = text.ends_with('%');
    const auto number = ParseNumber<float>(text.substr(0, text.size() - relative));
    // Besides text that is no number, this refuses zero, negative numbers, infinity and NaN.
    if (!number || !std::isnormal(*number) || *number < 0) return std::nullopt;
    return relative ? base * *number / 100 : *number;
}

/// The tags that are open at one place in a text. Each kind nests on its own.
class OpenTags {
public:
    explicit OpenTags(const TextFormat& format) : _weights{format.weight}, _sizes{format.size} {}

    CharacterLook Look() const { return {_weights.back(), _sizes.back(), _colors.back()}; }

    /// Obeys the tag at the front of the text and removes it; false when none is there.
    bool Take(std::string_view& text) {
        // Only the nearest '>' counts. In "< <b>" the first bracket yields the tag " <b", which is
        // refused, so it stays as text and "<b>" gets its own turn.
        const std::size_t end = text.starts_with('<') ? text.find('>') : std::string_view::npos;
        if (end == std::string_view::npos || !Obey(text.substr(1, end - 1))) return false;
        text.remove_prefix(end + 1);
        return true;
    }

private:
    bool Obey(std::string_view tag) {
        // Without a '=', npos + 1 wraps to 0 and the value is the whole tag, which the branches
        // without a value ignore.
        const std::string_view value = tag.substr(tag.find('=') + 1);
        if (tag.starts_with("color=")) return Open(_colors, ParseColor(value));
        // Percentages refer to the format's own size, not the enclosing tag's: at size 40, 50%
        // inside 50% is still 20.
        if (tag.starts_with("size=")) return Open(_sizes, ParseSize(value, _sizes.front()));
        if (tag == "b") return Open(_weights, std::optional(FontWeight::Black));
        if (tag == "/color") return Close(_colors);
        if (tag == "/size") return Close(_sizes);
        return tag == "/b" && Close(_weights);
    }

    static bool Open(auto& stack, const auto& value) {
        if (value) stack.push_back(*value);
        return value.has_value();
    }

    static bool Close(auto& stack) {
        // The format's own entry always stays, so Look has something to read. A stray closing tag
        // is swallowed without effect.
        if (stack.size() > 1) stack.pop_back();
        return true;
    }

    std::vector<FontWeight> _weights;
    std::vector<float> _sizes;
    std::vector<std::optional<Color>> _colors{std::nullopt};
};

}  // namespace

Markup Markup::Parse(std::string_view text, const TextFormat& format) {
    Markup markup;
    markup.characters.reserve(text.size());
    markup.looks.reserve(text.size());
    OpenTags tags(format);
    while (!text.empty()) {
        if (format.rich && tags.Take(text)) continue;
        markup.characters.push_back(TakeCharacter(text));
        markup.looks.push_back(tags.Look());
    }
    return markup;
}

std::string Markup::WithoutTags(std::string_view text) {
    std::string plain;
    // The format does not matter here, since it affects the resulting look but not whether a tag
    // is accepted.
    OpenTags tags({});
    while (!text.empty()) {
        if (tags.Take(text)) continue;
        // Copying single bytes is enough, as no byte of a longer UTF-8 sequence can equal '<'.
        plain.push_back(text.front());
        text.remove_prefix(1);
    }
    return plain;
}

}  // namespace ferrowind
