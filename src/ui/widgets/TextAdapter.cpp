/*
 * Formats text with numbered placeholders and writes it into a node's label. `FormatComposite`
 * scans the format once, and hands the inside of each placeholder to `FormatPlaceholder`, which
 * picks the argument and lets `FormatValue` apply the pattern by the argument's type. The
 * adapter's writes go through `LookUp`, which caches the label once it is found.
 */
#include "ui/widgets/TextAdapter.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "engine/base/Strings.h"
#include "engine/ui/Label.h"

namespace ferrowind {
namespace {

const ComponentTypes<TextAdapter> kTypes;

/// What comes before the separator, and what comes after it.
std::pair<std::string_view, std::string_view> SplitAt(std::string_view text, char separator) {
    const std::size_t at = text.find(separator);
    return {text.substr(0, at), at == std::string_view::npos ? std::string_view() : text.substr(at + 1)};
}

std::string FormatValue(const std::string& text, std::string_view /*pattern*/) {
    return text;
}

template <class Number>
std::string FormatValue(Number number, std::string_view pattern) {
    if (pattern.empty()) return fmt::to_string(number);
    const auto [whole, decimals] = SplitAt(pattern, '.');
    const std::size_t sign = number < 0 ? 1 : 0;
    const std::size_t fraction = decimals.empty() ? 0 : decimals.size() + 1;
    // The width covers the sign and the decimal point too, because zero padding counts them: -5 in
    // "00" needs 3 to become "-05".
    const std::size_t width = sign + static_cast<std::size_t>(std::ranges::count(whole, '0')) + fraction;
    if (std::integral<Number> && decimals.empty())
        return fmt::format("{:0{}}", number, std::max<std::size_t>(width, 1));

    std::string text = fmt::format("{:0{}.{}f}", static_cast<double>(number), width, decimals.size());
    // All decimals are printed first, then at most one trailing zero goes for each #. In "0.0#", 2
    // is printed as "2.00" and becomes "2.0".
    for (auto optional = std::ranges::count(decimals, '#'); optional > 0 && text.ends_with('0'); --optional) {
        text.pop_back();
    }
    // The point is left bare when every decimal was optional and zero: 3 in "0.##" shrinks to "3."
    // and then to "3".
    if (text.ends_with('.')) text.pop_back();
    return text;
}

std::string FormatPlaceholder(std::string_view placeholder, const FormatArguments& args) {
    const auto parts = SplitAt(placeholder, ':');
    const auto index = ParseNumber<std::size_t>(parts.first);
    if (!index || *index >= args.size())
        throw std::invalid_argument(fmt::format("No argument for {{{}}}", placeholder));
    return std::visit([&parts](const auto& value) { return FormatValue(value, parts.second); }, args[*index]);
}

}  // namespace

std::string FormatComposite(std::string_view format, const FormatArguments& args) {
    std::string text;
    for (std::size_t at = 0; at < format.size(); ++at) {
        const std::string_view rest = format.substr(at);
        // Doubled braces are tested before a single one, so "{{0}}" comes out as "{0}" and takes
        // no argument. The extra increment skips the second brace.
        if (rest.starts_with("{{") || rest.starts_with("}}")) {
            text += format[at++];
        } else if (rest.starts_with('{')) {
            const std::size_t end = rest.find('}');
            if (end == std::string_view::npos) throw std::invalid_argument(fmt::format("Unclosed brace in {}", format));
            text += FormatPlaceholder(rest.substr(1, end - 1), args);
            // `end` counts from the opening brace, so this lands on the closing one and the loop's
            // own step passes it.
            at += end;
        } else {
            text += format[at];
        }
    }
    return text;
}

TextAdapter& TextAdapter::On(Node& node) {
    auto* adapter = node.Get<TextAdapter>();
    return adapter ? *adapter : node.Add<TextAdapter>();
}

void TextAdapter::SetText(std::string_view textKey, const FormatArguments& args) {
    // Without arguments the text is not scanned at all, so doubled braces stay doubled.
    if (args.empty()) return SetExactText(textKey);
    SetExactText(FormatComposite(textKey, args));
}

void TextAdapter::SetExactText(std::string_view text) {
    if (Label* label = LookUp()) label->SetText(text);
}

void TextAdapter::SetColorText(const Color& color) {
    // A colour is dropped until a first lookup has run, either in `OnCreate` or through a text
    // write.
    if (!_initialized) return;
    if (Label* label = LookUp()) label->SetColor(color);
}

Label* TextAdapter::LookUp() {
    _initialized = true;
    if (_label) return _label;
    _label = Get<Label>();
    _type = !_label ? Type::NONE : _label->Rich() ? Type::RICH_TEXT : Type::UI_TEXT;
    return _label;
}

}  // namespace ferrowind
