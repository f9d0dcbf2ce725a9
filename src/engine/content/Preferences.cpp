#include "engine/content/Preferences.h"

#include <fmt/core.h>

#include <chrono>
#include <future>
#include <nlohmann/json.hpp>

#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/Numbers.h"
#include "engine/base/Time.h"

namespace ferrowind::Preferences {
namespace {

using nlohmann::json;

/// Why a write failed, as a sentence's end; nothing when it did not.
using Failure = std::optional<std::string>;

struct Write {
    json values;
    std::future<Failure> failure;
};

std::filesystem::path path;
json values = json::object();
/// What the file holds, as far as the game knows: what was read from it, or what was last written.
json kept = json::object();
/// What the game read each setting as while it had none, which is what a file without the setting gives the next
/// start; null where two reads gave different values.
json readWhenMissing = json::object();
/// Since when `values` hold changes that no write has taken; nothing while they hold none.
std::optional<double> changedSince;
/// `Save` asked for the changes while a write ran.
bool saveAsked = false;
std::optional<Write> running;
/// Why the last write failed. It is told once, however many writes fail after it.
Failure lastFailure;

/// Far more than the few dozen settings of a device take.
constexpr std::size_t kMaxFileBytes = 1 << 20;
/// A bad file set aside at every start would take a fresh name each time; past this many the next one is written over.
constexpr int kMostSetAsideCopies = 1000;

const json& Get(std::string_view key) {
    static const json kMissing;
    const auto found = values.find(key);
    return found == values.end() ? kMissing : *found;
}

void NoteReadWhenMissing(std::string_view key, const json& fallback) {
    if (values.contains(key)) return;
    const auto [noted, isNew] = readWhenMissing.emplace(key, fallback);
    if (!isNew && *noted != fallback) *noted = nullptr;
}

void MarkChanged() {
    if (!changedSince) changedSince = Time::UnscaledNow();
}

void Set(std::string_view key, json value) {
    if (Get(key) == value) return;
    values[std::string(key)] = std::move(value);
    MarkChanged();
}

/// On a thread of its own, as a rule.
Failure WriteFile(const std::filesystem::path& file, const std::string& bytes) {
    std::error_code reason;
    if (ReplaceFile(file, bytes, &reason)) return std::nullopt;
    const auto draft = DraftOf(file);
    if (const auto kind = OtherThanRegularFile(draft)) {
        return fmt::format("{} stands at {}, where the new file is written first", *kind, draft.string());
    }
    return reason.message();
}

/// When the system cannot start a thread now, the write waits to be run where its outcome is taken in: at the next
/// frame's end, or at once when that waits.
void BeginWrite() {
    const std::string bytes = values.dump(2, ' ', false, json::error_handler_t::replace);
    constexpr auto kPolicy = std::launch::async | std::launch::deferred;
    // Not moved: the thread that is refused would take the bytes with it, and leave the deferred write none.
    running.emplace(Write{values, std::async(kPolicy, WriteFile, path, bytes)});
    changedSince.reset();
    saveAsked = false;
}

/// Takes in how the write that ran went, once it has ended (or runs it here, when it had no thread), or at once when
/// waiting for it. A failed write's changes wait for the next write, as new ones do. True when it failed where the
/// write before it had not.
bool TakeOutcome(bool waiting) {
    using namespace std::chrono_literals;
    if (!running || (!waiting && running->failure.wait_for(0s) == std::future_status::timeout)) return false;
    Failure failure = running->failure.get();
    json written = std::move(running->values);
    running.reset();
    if (!failure) {
        kept = std::move(written);
        lastFailure.reset();
        return false;
    }
    MarkChanged();
    return !std::exchange(lastFailure, std::move(failure));
}

/// For what play goes on with: the quit says what it could not write by itself.
void TakeOutcomeAndTell(bool waiting) {
    if (TakeOutcome(waiting)) {
        Log::Error("The preferences cannot be written to {}, and will be tried again: {}", path.string(), *lastFailure);
    }
}

/// Whether the next start reads the setting as the game holds it. Null stands for a setting that the file or the game
/// lacks: where one lacks it, the other's value must be what the game read while it had none.
bool ReadsAsHeld(const std::string& key, const json* inFile, const json* held) {
    if (inFile && held) return *inFile == *held;
    const auto noted = readWhenMissing.find(key);
    return noted != readWhenMissing.end() && !noted->is_null() && *noted == *(inFile ? inFile : held);
}

/// The settings that the next start reads otherwise than the game holds them.
std::size_t CountUnkept() {
    std::size_t count = 0;
    for (const auto& [key, value] : values.items()) {
        const auto found = kept.find(key);
        count += !ReadsAsHeld(key, found == kept.end() ? nullptr : &*found, &value);
    }
    for (const auto& [key, value] : kept.items()) count += !values.contains(key) && !ReadsAsHeld(key, &value, nullptr);
    return count;
}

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
    if (error == std::errc::file_exists) {
        return Log::Warning(
            "The preferences cannot be read from {}: {}. They are not set aside, since every name from {} to {} is "
            "taken: the defaults are used, and take their place in the file",
            path.string(), reason, SetAsideName(1).string(), aside.string());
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

json Read() {
    try {
        const auto text = ReadRegularFile(path, kMaxFileBytes);
        if (!text) return json::object();
        json read = ParseShallowJson(*text);
        if (!read.is_object()) throw std::runtime_error("it is not a JSON object");
        LeaveOutNested(read);
        return read;
    } catch (const std::exception& error) {
        SetAside(error.what());
        return json::object();
    }
}

}  // namespace

bool HasKey(std::string_view key) {
    return values.contains(key);
}

int GetInt(std::string_view key, int fallback) {
    NoteReadWhenMissing(key, fallback);
    const json& value = Get(key);
    return value.is_number() ? Saturate<int>(value.get<double>()) : fallback;
}

float GetFloat(std::string_view key, float fallback) {
    NoteReadWhenMissing(key, fallback);
    const json& value = Get(key);
    const bool fits = value.is_number() && std::abs(value.get<double>()) <= std::numeric_limits<float>::max();
    return fits ? value.get<float>() : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
    NoteReadWhenMissing(key, fallback);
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
    if (values.erase(key) > 0) MarkChanged();
}

void DeleteAll() {
    if (values.empty()) return;
    values.clear();
    MarkChanged();
}

void Save() {
    TakeOutcomeAndTell(false);
    if (!changedSince) return;
    if (running) {
        saveAsked = true;
    } else {
        BeginWrite();
    }
}

void AwaitSaved() {
    TakeOutcomeAndTell(true);
    if (!saveAsked) return;
    BeginWrite();
    TakeOutcomeAndTell(true);
}

void Open(const std::filesystem::path& file) {
    TakeOutcomeAndTell(true);
    path = file;
    changedSince.reset();
    saveAsked = false;
    lastFailure.reset();
    values = Read();
    kept = values;
    readWhenMissing = json::object();
}

void SaveWhenDue() {
    TakeOutcomeAndTell(false);
    if (running || !changedSince) return;
    if (saveAsked || Time::UnscaledNow() - *changedSince >= kGatherSeconds) BeginWrite();
}

void Flush() {
    TakeOutcomeAndTell(true);
    if (!changedSince) return;
    BeginWrite();
    TakeOutcomeAndTell(true);
}

std::optional<std::string> Close() {
    TakeOutcome(true);
    if (changedSince) {
        BeginWrite();
        TakeOutcome(true);
    }
    const std::size_t unkept = CountUnkept();
    if (!lastFailure || unkept == 0) return std::nullopt;
    return fmt::format("Cannot write the preferences {}: {}. The changes to {} of the settings are lost.",
                       path.string(), *lastFailure, unkept);
}

}  // namespace ferrowind::Preferences
