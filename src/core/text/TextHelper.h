#pragma once

#include <filesystem>
#include <optional>
#include <span>

#include "engine/base/Strings.h"

namespace ferrowind {

/// A table of texts read from files in the properties format, one folder a locale.
/// The game's own texts go through `Localization`.
class TextHelper {
public:
    static constexpr char Folder[] = "Languages/";

    /// `resources` holds `Folder`.
    explicit TextHelper(std::filesystem::path resources) : _resources(std::move(resources)) {}

    /// Reads every file of the locale, unless it is the one loaded last. When that throws, nothing has changed.
    void SetLocale(const std::string& localeKey);

    /// The key itself when there is no such text.
    std::string GetText(std::string_view key) const;
    std::vector<std::string> GetText(std::span<const std::string> keys) const;

private:
    std::filesystem::path _resources;
    StringMap<std::string> _textTable;
    std::optional<std::string> _currentLocaleKey;
};

}  // namespace ferrowind
