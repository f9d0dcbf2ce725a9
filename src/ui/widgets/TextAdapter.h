#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/scene/Component.h"

namespace ferrowind {

class Label;

using FormatArgument = std::variant<std::int64_t, float, double, std::string>;
using FormatArguments = std::vector<FormatArgument>;

/// Fills numbered placeholders. "{0}" is the first argument as it is; in "{1:00}" and "{1:0.0#}" each 0 is a digit that
/// is always shown, and each # a decimal that is shown when needed. "{{" and "}}" are braces.
/// Throws `std::invalid_argument` for a placeholder that is malformed or has no argument.
std::string FormatComposite(std::string_view format, const FormatArguments& args);

/// Writes into the label of its node, and ignores every write when there is none.
class TextAdapter final : public Component {
public:
    /// The kind of label that it writes into. A label that obeys tags counts as rich; `RICH_UI_TEXT` is never found.
    enum class Type : std::int32_t { NONE = 0, UI_TEXT = 1, RICH_TEXT = 2, RICH_UI_TEXT = 3 };

    /// The node's own, added if it is missing.
    static TextAdapter& On(Node& node);

    /// Neither formatted nor translated.
    void SetText(std::string_view textKey) { SetExactText(textKey); }
    void SetText(std::string_view textKey, const FormatArguments& args);
    void SetExactText(std::string_view text);
    void SetColorText(const Color& color);

    /// `NONE` until a label has been found.
    Type GetType() const { return _type; }

private:
    void OnCreate() override { LookUp(); }
    /// Looks again before each write until a label turns up.
    Label* LookUp();

    Type _type = Type::NONE;
    Ref<Label> _label;
    bool _initialized = false;
};

}  // namespace ferrowind
