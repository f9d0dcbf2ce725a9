/*
 * Puts a script's starting values into the save and the preferences, and later looks up and
 * compares what the running game holds. GivenValues keeps both stores open for as long as it
 * lives, and Set picks one by the kind of value. FindSaved searches the stores in a fixed order,
 * and Satisfies judges what it found against the text in the script. Both directions read whole
 * numbers through ParseLong, so `now-30` means the same kind of moment when written and when
 * compared.
 */
#include "SavedValues.h"

#include <fmt/core.h>

#include <compare>
#include <limits>
#include <stdexcept>

#include "Script.h"
#include "core/Context.h"
#include "core/save/TycoonDataHelper.h"
#include "engine/base/Log.h"
#include "engine/content/Preferences.h"

namespace ferrowind {
namespace {

/// A whole number, or a moment in ticks: `now`, `now-SECONDS` or `now+SECONDS`.
std::optional<std::int64_t> ParseLong(std::string_view text) {
    constexpr std::string_view kNow = "now";
    if (!text.starts_with(kNow)) return ParseNumber<std::int64_t>(text);
    text.remove_prefix(kNow.size());
    // The plus is cut off, while a minus stays as the sign of the number: `now-30` adds -30 *
    // kTicksPerSecond to the present, and a bare `now` adds 0.
    const auto seconds = text.empty() ? 0 : ParseNumber<std::int64_t>(text.substr(text.starts_with('+') ? 1 : 0));
    if (!seconds) return std::nullopt;
    return SaturatingAdd(Clock::UtcNow(), SaturatingMultiply(*seconds, kTicksPerSecond));
}

template <class Number>
Number Required(const std::optional<Number>& number, std::string_view text) {
    if (!number) throw std::runtime_error(fmt::format("{} is not a number of the right kind", text));
    return *number;
}

template <class Record>
std::optional<SavedValue> FindRecord(const std::string& key) {
    // Without a DataHelper the key counts as never set.
    const Record* record = Context::DataHelper ? Context::DataHelper->Get<Record>(key) : nullptr;
    return record ? std::optional<SavedValue>(record->Value) : std::nullopt;
}

std::optional<SavedValue> FindPreference(const std::string& key) {
    if (!Preferences::HasKey(key)) return std::nullopt;
    // NaN is the fallback for a key that exists but gives no number, and it sends such a key on to
    // be read as text.
    const float real = Preferences::GetFloat(key, std::numeric_limits<float>::quiet_NaN());
    if (std::isnan(real)) return Preferences::GetString(key);
    if (const int whole = Preferences::GetInt(key); static_cast<float>(whole) == real) return whole;
    // By way of its shortest spelling, so that 0.3f equals a script's 0.3.
    return ParseNumber<double>(fmt::format("{}", real));
}

std::partial_ordering Compare(const SavedValue& value, const std::string& wanted) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text <=> Unquoted(wanted);
    const auto* whole = std::get_if<std::int64_t>(&value);
    // Two whole numbers are compared as integers, because a double cannot tell 9007199254740993
    // from 9007199254740992. A stored 2 against a wanted 2.5 fails to parse as whole and is
    // compared as doubles below.
    if (const auto wantedWhole = ParseLong(wanted); whole && wantedWhole) return *whole <=> *wantedWhole;
    const double real = whole ? static_cast<double>(*whole) : std::get<double>(value);
    return real <=> Required(ParseNumber<double>(wanted), wanted);
}

}  // namespace

GivenValues::GivenValues(const std::filesystem::path& dataFolder) : _save(OpenSave(dataFolder)) {
    Preferences::Open(dataFolder / "preferences.json");
}

GivenValues::~GivenValues() {
    // An exception leaving a destructor would end the process, so a failure to close is logged
    // instead.
    if (const auto loss = Preferences::Close()) Log::Error("{}", *loss);
}

void GivenValues::Set(std::string_view kind, const std::string& key, const std::string& value) {
    if (kind == "long") return _save.SetLong(key, Required(ParseLong(value), value));
    if (kind == "double") return _save.SetDouble(key, Required(ParseNumber<double>(value), value));
    if (kind == "string") return _save.SetString(key, Unquoted(value));
    if (kind == "pref") return SetPreference(key, value);
    throw std::runtime_error(fmt::format("{} is not long, double, string or pref", kind));
}

void GivenValues::SetPreference(const std::string& key, const std::string& value) {
    // A whole number such as 7 goes into the save as well as the preferences, so there is no
    // return here. 2.5 is not whole and reaches the float below, and what is no number at all is
    // kept as text.
    if (const auto whole = ParseLong(value)) _save.SetPrefLong(key, *whole);
    if (const auto whole = ParseNumber<int>(value)) return Preferences::SetInt(key, *whole);
    if (const auto real = ParseNumber<float>(value)) return Preferences::SetFloat(key, *real);
    Preferences::SetString(key, Unquoted(value));
}

std::optional<SavedValue> FindSaved(const std::string& key) {
    // The first table that has the key wins, so the order matters when a key stands in more than
    // one.
    for (const auto find : {FindRecord<HashedLong>, FindRecord<HashedDouble>, FindRecord<HashedString>, FindPreference,
                            FindRecord<PrefLong>}) {
        if (auto value = find(key)) return value;
    }
    return std::nullopt;
}

bool Satisfies(const std::optional<SavedValue>& value, std::string_view comparison, const std::string& wanted) {
    if (wanted == "unset" && comparison == "=") return !value;
    // This comes before the comparison, so even `!= 5` fails for a key that was never set.
    if (!value) return false;
    const std::partial_ordering order = Compare(*value, wanted);
    if (comparison == "=" || comparison == "==") return std::is_eq(order);
    if (comparison == "!=") return std::is_neq(order);
    if (comparison == "<") return std::is_lt(order);
    if (comparison == "<=") return std::is_lteq(order);
    if (comparison == ">") return std::is_gt(order);
    if (comparison == ">=") return std::is_gteq(order);
    throw std::runtime_error(fmt::format("{} is not a comparison", comparison));
}

std::string Spelled(const std::optional<SavedValue>& value) {
    return value ? std::visit([](const auto& held) { return fmt::format("{}", held); }, *value) : "unset";
}

}  // namespace ferrowind
