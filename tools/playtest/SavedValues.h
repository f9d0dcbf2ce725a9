#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "core/save/DataHelper.h"

namespace ferrowind {

/// Writes a script's `given` values into a data folder. It must be gone before the game starts.
class GivenValues {
public:
    explicit GivenValues(const std::filesystem::path& dataFolder);
    ~GivenValues();

    /// Throws for an unknown kind, or a value that is not of the kind.
    void Set(std::string_view kind, const std::string& key, const std::string& value);

private:
    void SetPreference(const std::string& key, const std::string& value);

    DataHelper _save;
};

/// What the running game holds under a key, in any table of the save or else in the preferences.
std::optional<SavedValue> FindSaved(const std::string& key);

/// A key that was never set satisfies only `= unset`, so that a misspelt one cannot pass for a 0.
/// Throws for an unknown comparison.
bool Satisfies(const std::optional<SavedValue>& value, std::string_view comparison, const std::string& wanted);

std::string Spelled(const std::optional<SavedValue>& value);

}  // namespace ferrowind
