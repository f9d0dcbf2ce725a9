#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// Settings of this device, kept as one flat JSON object and written at the end of any frame that changed them.
/// A key that is missing, or holds another kind of value, reads as the fallback.
namespace ferrowind::Preferences {

bool HasKey(std::string_view key);
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

void DeleteKey(std::string_view key);
void DeleteAll();

/// Writes the file now if anything has changed.
void Save();

/// For the engine. A file that cannot be understood, or is no regular file of a sane size, is set aside under a name
/// that nothing holds yet, and the defaults are used. A setting that holds an array or an object is left out.
void Open(const std::filesystem::path& file);

}  // namespace ferrowind::Preferences
