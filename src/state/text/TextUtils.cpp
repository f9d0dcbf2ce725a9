/*
 * Turns numbers into player-facing text and fills and capitalizes phrases. Numbers pass through
 * Presentable, are scaled to a suffix where one applies, and end in FixedText, which takes rounded
 * digits from RoundedDigits and inserts the decimal separator. That separator is shared by the
 * whole program, read from the device at first use and replaceable afterwards. FormatShort hands
 * over to ShortVeryBigNumber where single precision ends.
 */
#include "state/text/TextUtils.h"

#include <fmt/format.h>
#include <langinfo.h>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <span>

#include "engine/base/Numbers.h"
#include "engine/base/Strings.h"
#include "engine/content/Localization.h"
#include "state/text/LetterCase.h"

namespace ferrowind {
namespace {

/// From a thousand, by thousands. Single precision ends at "U".
constexpr std::string_view NUMBER_LETTERS[] = {"K", "M", "B",   "T",   "q",   "Q",  "s",   "S",  "O",  "N",  "d",
                                               "U", "D", "Tre", "Qua", "Qui", "SE", "SEP", "OC", "NV", "VIG"};

/// The suffixes of the big format, by the digits of its index; a zero digit has no letter.
constexpr std::string_view latin[] = {"", "M", "B", "T", "q", "Q", "s", "S", "O", "N"};
constexpr std::string_view ones[] = {"", "A", "B", "C", "D", "E", "F", "G", "H", "I"};
constexpr std::string_view tens[] = {"", "a", "b", "c", "d", "e", "f", "g", "h", "i"};

/// The first number that single precision rounds to infinity.
constexpr double kBeyondSinglePrecision = 3.4028235677973366e38;
constexpr int kSignificantDigits = 15;

struct Decimals {
    int least;
    int most;
};

constexpr Decimals kWhole{0, 0};
constexpr Decimals kUpToOne{0, 1};
constexpr Decimals kUpToTwo{0, 2};
constexpr Decimals kOneOrTwo{1, 2};

std::string DeviceDecimalSeparator() {
    // A separate locale object leaves the program's global locale alone.
    const locale_t locale = newlocale(LC_NUMERIC_MASK, "", locale_t{});
    if (!locale) return ".";
    // Copied into a string before freelocale, which may invalidate the text that the pointer
    // refers to.
    std::string separator = nl_langinfo_l(RADIXCHAR, locale);
    freelocale(locale);
    return separator;
}

std::string& DecimalSeparator() {
    static std::string separator = DeviceDecimalSeparator();
    return separator;
}

/// Infinity becomes the largest number, and NaN and -0 become 0.
double Presentable(double number) {
    constexpr double kLargest = std::numeric_limits<double>::max();
    return std::isnan(number) || number == 0 ? 0 : std::clamp(number, -kLargest, kLargest);
}

/// The digits of a magnitude in units of its last decimal. It is rounded twice, to fifteen digits and then half away
/// from zero, so 1.005 goes up although the nearest double lies just below it.
std::string RoundedDigits(double magnitude, int decimals) {
    const std::string scientific = fmt::format("{:.{}e}", magnitude, kSignificantDigits - 1);
    const std::size_t mark = scientific.find('e');
    const std::string digits = scientific.front() + scientific.substr(2, mark - 2);
    // How many of the fifteen digits lie before the cut. For 1.005 with two decimals it is 0 + 1 +
    // 2 = 3: "100" is kept, the next digit is 5, and the result is "101".
    const int kept = std::stoi(scientific.substr(mark + 1)) + 1 + decimals;
    // The number is below a tenth of the last decimal, as 0.0005 is with two decimals. At exactly
    // 0 the code goes on, because the first digit may still round up: 0.006 becomes "1", a
    // hundredth.
    if (kept < 0) return "0";
    if (kept >= kSignificantDigits) return digits + std::string(kept - kSignificantDigits, '0');
    const std::int64_t truncated = ParseNumber<std::int64_t>(digits.substr(0, kept)).value_or(0);
    // Adding to an integer lets the carry run through: 9.999 with two decimals goes from 999 to
    // 1000, which is 10.00.
    return std::to_string(truncated + (digits[kept] >= '5' ? 1 : 0));
}

std::string FixedText(double number, Decimals decimals) {
    const std::string digits =
        fmt::format("{:0>{}}", RoundedDigits(std::abs(number), decimals.most), decimals.most + 1);
    // A number that rounds to zero loses its sign, so -0.001 with two decimals gives "0" and not
    // "-0". The padding above ensures a digit before the separator: "5" becomes "005", then
    // "0.05".
    const bool isNegative = number < 0 && digits.find_first_not_of('0') != digits.npos;
    const std::string whole = (isNegative ? "-" : "") + digits.substr(0, digits.size() - decimals.most);
    std::string fraction = digits.substr(digits.size() - decimals.most);
    while (std::ssize(fraction) > decimals.least && fraction.back() == '0') fraction.pop_back();
    return fraction.empty() ? whole : whole + DecimalSeparator() + fraction;
}

/// How many groups of three digits the suffix stands for. The logarithm is single precision, so a suffix begins a
/// little below its power of a thousand.
int ThousandsGroups(double number) {
    const double narrowed = static_cast<float>(number);
    // In double precision log(1000) / log(10) falls just short of 3. Narrowing the quotient to
    // float brings it to 3, so 1000 gets one group and not zero, which would index before the
    // first letter.
    return Saturate<int>(static_cast<float>(std::log(narrowed) / std::log(10.0))) / 3;
}

std::string BigSuffix(int index) {
    if (index < std::ssize(latin)) return std::string(latin[index]);
    // The units digit gives the capital and the tens digit the small letter: 12 is "Ba", and 10 is
    // just "a".
    return fmt::format("{}{}", ones[index % 10], tens[index / 10 % 10]);
}

/// One pass, so that braces in an argument stay as they are.
std::string FillPlaceholders(std::string_view text, std::span<const std::string_view> arguments) {
    constexpr std::size_t kPlaceholderSize = 3;
    std::string filled;
    while (!text.empty()) {
        const bool isPlaceholder = text.size() >= kPlaceholderSize && text[0] == '{' && text[2] == '}';
        // One digit only, so "{0}" to "{9}" can be filled. With no matching argument just the
        // brace is copied, and the rest follows as ordinary text.
        const auto index = isPlaceholder ? ParseNumber<std::size_t>(text.substr(1, 1)) : std::nullopt;
        const bool isSupplied = index && *index < arguments.size();
        filled += isSupplied ? arguments[*index] : text.substr(0, 1);
        text.remove_prefix(isSupplied ? kPlaceholderSize : 1);
    }
    return filled;
}

}  // namespace

ScientificNotation ScientificNotation::FromDouble(double rawNumber) {
    // Needs a number of at least 1, since the exponent is unsigned. For 3.5e38 it gives 38 and a
    // significand of about 3.5.
    const auto exponent = static_cast<std::uint16_t>(Saturate<int>(std::log10(rawNumber)));
    return {exponent, std::pow(0.1, exponent) * rawNumber};
}

std::string TextUtils::FormatShort(double rawNumber) {
    const double number = Presentable(rawNumber);
    // Negative numbers of any size end here as well, without a suffix: -5000 stays "-5000".
    if (number < 1000) return FixedText(number, kUpToTwo);
    // Has to come before ThousandsGroups, where the narrowing to float would give infinity.
    if (number >= kBeyondSinglePrecision) return ShortVeryBigNumber(number);
    const int groups = ThousandsGroups(number);
    const double scaled = number / std::pow(10.0, 3 * groups);
    // 1234 gives "1.23K", 2000 gives "2.0K" and 12345 gives "12.3K".
    return FixedText(scaled, number < 10'000 ? kOneOrTwo : kUpToOne).append(NUMBER_LETTERS[groups - 1]);
}

std::string TextUtils::ShortVeryBigNumber(double rawNumber) {
    const double number = Presentable(rawNumber);
    if (number < 1000) return FixedText(number, kWhole);
    if (number < 1'000'000) return FixedText(number / 1000, number < 100'000 ? kUpToOne : kWhole) + " K";
    const auto [exponent, significand] = ScientificNotation::FromDouble(number);
    // The remainder of the exponent moves one to three digits before the suffix: 3.5e38 has
    // remainder 2, hence 350, and index 38 / 3 - 1 = 11, hence "350 Aa".
    return FixedText(std::pow(10.0, exponent % 3) * significand, kWhole) + " " + BigSuffix(exponent / 3 - 1);
}

std::string TextUtils::FormatFixed(double rawNumber, int decimals) {
    // Equal limits keep the trailing zeros that the other formats trim.
    return FixedText(Presentable(rawNumber), {decimals, decimals});
}

void TextUtils::SetDecimalSeparator(std::string separator) {
    DecimalSeparator() = std::move(separator);
}

void TextUtils::ForgetDecimalSeparator() {
    DecimalSeparator() = DeviceDecimalSeparator();
}

std::string TextUtils::GetSafeTermTranslation(std::string_view term, std::string_view first) {
    return Fill(Localization::Translate(term), {first});
}

std::string TextUtils::GetSafeTermTranslation(std::string_view term, std::string_view first, std::string_view second) {
    return Fill(Localization::Translate(term), {first, second});
}

std::string TextUtils::Fill(std::string_view text, std::initializer_list<std::string_view> arguments) {
    return text.find("{0}") == text.npos ? std::string(text) : FillPlaceholders(text, arguments);
}

std::string TextUtils::FirstUpper(std::string_view text) {
    std::string result;
    while (!text.empty()) {
        const std::string_view character = FirstCharacter(text);
        // Only a space starts a new word: "iRON ORE" becomes "Iron Ore", but "well-known" becomes
        // "Well-known".
        result += result.empty() || result.back() == ' ' ? ToUpper(character) : ToLower(character);
        text.remove_prefix(character.size());
    }
    return result;
}

}  // namespace ferrowind
