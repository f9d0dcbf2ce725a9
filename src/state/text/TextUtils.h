#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace ferrowind {

struct ScientificNotation {
    std::uint16_t exponent = 0;
    double significand = 0;

    static ScientificNotation FromDouble(double rawNumber);
};

/// Numbers and words as the player sees them.
class TextUtils {
public:
    /// The one number format of the screens: "999.5", "1.23K", "12.3M", "350 Aa".
    static std::string FormatShort(double rawNumber);
    /// The coarser format that takes over beyond single precision: "1.5 K", "2 M", "1 Ba".
    static std::string ShortVeryBigNumber(double rawNumber);

    /// With exactly this many decimals, and no suffix: "999.50".
    static std::string FormatFixed(double rawNumber, int decimals);
    /// Replaces the decimal separator, which is that of the device's locale until then.
    static void SetDecimalSeparator(std::string separator);
    /// Takes the device's separator again, as a new program does.
    static void ForgetDecimalSeparator();

    /// Puts the arguments in place of "{0}", "{1}" and so on, and leaves any other braces alone. A text without "{0}"
    /// is not filled at all.
    static std::string Fill(std::string_view text, std::initializer_list<std::string_view> arguments);

    /// A term's translation, filled in.
    static std::string GetSafeTermTranslation(std::string_view term, std::string_view first);
    static std::string GetSafeTermTranslation(std::string_view term, std::string_view first, std::string_view second);

    /// Every word with a capital first letter and the rest in lower case.
    static std::string FirstUpper(std::string_view text);
};

}  // namespace ferrowind
