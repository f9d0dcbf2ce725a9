#include "engine/content/Preferences.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/Numbers.h"

namespace ferrowind::Preferences {
namespace {

using nlohmann::json;

std::filesystem::path path;
json values = json::object();
bool changed = false;
/// The last write failed, and that was told.
bool failing = false;

const json& Get(std::string_view key) {
    static const json kMissing;
    const auto found = values.find(key);
    return found == values.end() ? kMissing : *found;
}

void Set(std::string_view key, json value) {
    if (Get(key) == value) return;
    values[std::string(key)] = std::move(value);
    changed = true;
}

/// Far more than the few dozen settings of a device take.
constexpr std::size_t kMaxFileBytes = 1 << 20;
/// A bad file set aside at every start would take a fresh name each time; past this many the next one stays.
constexpr int kMostSetAsideCopies = 1000;

/// The name of the `copy`th bad file beside the preferences: `preferences.json.unreadable`, then
/// `preferences.json.unreadable-2` and on.
std::filesystem::path SetAsideName(int copy) {
    auto name = std::filesystem::path(path) += ".unreadable";
    return copy == 1 ? name : name += fmt::format("-{}", copy);
}

/// Under a name that nothing holds, so that a copy set aside before is never replaced.
void SetAside(const char* reason) {
    std::filesystem::path aside;
    std::error_code error;
    for (int copy = 1; copy <= kMostSetAsideCopies; ++copy) {
        aside = SetAsideName(copy);
        error = RenameWithoutReplacing(path, aside);
        if (error != std::errc::file_exists) break;
    }
    if (!error) {
        return Log::Warning(
            "The preferences cannot be read from {}: {}. They are kept as {}, and the defaults are used", path.string(),
            reason, aside.string());
    }
    Log::Warning(
        "The preferences cannot be read from {}: {}. Nor can they be set aside as {}: {}. The defaults are used",
        path.string(), reason, aside.string(), error.message());
}

/// Every setting is a number or a text, so an array or an object is nothing that the game wrote.
void LeaveOutNested(json& read) {
    for (auto member = read.begin(); member != read.end();) {
        if (!member->is_structured()) {
            ++member;
            continue;
        }
        Log::Warning("The preference {} in {} holds an array or an object, as no setting does, and is left out",
                     member.key(), path.string());
        member = read.erase(member);
    }
}

}  // namespace

bool HasKey(std::string_view key) {
    return values.contains(key);
}

int GetInt(std::string_view key, int fallback) {
    const json& value = Get(key);
    return value.is_number() ? Saturate<int>(value.get<double>()) : fallback;
}

float GetFloat(std::string_view key, float fallback) {
    const json& value = Get(key);
    const bool fits = value.is_number() && std::abs(value.get<double>()) <= std::numeric_limits<float>::max();
    return fits ? value.get<float>() : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
    const json& value = Get(key);
    return value.is_string() ? value.get<std::string>() : std::string(fallback);
}

void SetInt(std::string_view key, int value) {
    Set(key, value);
}

void SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void SetString(std::string_view key, std::string_view value) {
    Set(key, value);
}

void DeleteKey(std::string_view key) {
    changed |= values.erase(key) > 0;
}

void DeleteAll() {
    changed |= !values.empty();
    values.clear();
}

void Save() {
    if (!std::exchange(changed, false)) return;
    std::error_code reason;
    const bool written = ReplaceFile(path, values.dump(2, ' ', false, json::error_handler_t::replace), &reason);
    // They are still the ones in memory, and every later write tries them all again, but a failure is told once.
    changed = !written;
    if (!written && !std::exchange(failing, true)) {
        Log::Error("The preferences cannot be written to {}, and will be tried again: {}", path.string(),
                   reason.message());
    }
    if (written) failing = false;
}

void Open(const std::filesystem::path& file) {
    path = file;
    values = json::object();
    changed = false;
    failing = false;
    try {
        const auto text = ReadRegularFile(path, kMaxFileBytes);
        if (!text) return;
        json read = ParseShallowJson(*text);
        if (!read.is_object()) throw std::runtime_error("it is not a JSON object");
        LeaveOutNested(read);
        values = std::move(read);
    } catch (const std::exception& error) {
        SetAside(error.what());
    }
}

}  // namespace ferrowind::Preferences
