#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/scene/Component.h"

namespace ferrowind {

using FormatArgument = std::variant<std::int64_t, float, double, std::string>;
using FormatArguments = std::vector<FormatArgument>;

/// Fills numbered placeholders. "{0}" is the first argument as it is; in "{1:00}" and "{1:0.0#}" each 0 is a digit that
/// is always shown, and each # a decimal that is shown when needed. "{{" and "}}" are braces.
/// Throws `std::invalid_argument` for a placeholder that is malformed or has no argument.
std::string FormatComposite(std::string_view format, const FormatArguments& args);

/// Writes into the label of its node, and ignores every write when there is none.
class TextAdapter final : public Component {
public:
    /// The node's own, added if it is missing.
    static TextAdapter& On(Node& node);

    /// Neither formatted nor translated.
    void SetText(std::string_view textKey) { SetExactText(textKey); }
    void SetText(std::string_view textKey, const FormatArguments& args);
    void SetExactText(std::string_view text);
    void SetColorText(const Color& color);
};

}  // namespace ferrowind
