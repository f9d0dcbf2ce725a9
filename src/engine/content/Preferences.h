#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// Settings of this device, kept as one flat JSON object in a file that is replaced whole. A key that is missing, or
/// holds another kind of value, reads as the fallback.
///
/// Changes are gathered and written `kGatherSeconds` after the first of them, and at once when asked, at a pause and at
/// the quit. The disk's work runs on a thread of its own, one write at a time, so that no frame waits for the disk;
/// only when the system can start no thread does a write run between two frames.
namespace ferrowind::Preferences {

/// A drag of a slider takes a second or two, so that one drag makes one write or two; and a crash loses no more than
/// the changes of the last three seconds, which the player makes again at once.
inline constexpr double kGatherSeconds = 3;

bool HasKey(std::string_view key);
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

void DeleteKey(std::string_view key);
void DeleteAll();

/// Begins writing what has changed, now or as soon as the write that runs has ended, without waiting for the disk.
void Save();

/// Waits until the write that runs, and the one that `Save` asked for meanwhile, have ended. The game itself never
/// waits but through `Flush` and `Close`; this is for a test or a tool that reads the file while the game runs.
void AwaitSaved();

/// For the engine. A file that cannot be understood, or is no regular file of a sane size, is set aside under a name
/// that nothing holds yet, and the defaults are used. A setting that holds an array or an object is left out.
void Open(const std::filesystem::path& file);

/// For the engine, at a frame's end: takes in how the last write went, and begins the next once its changes have
/// waited long enough.
void SaveWhenDue();

/// Writes what has changed, and waits for it.
void Flush();

/// The same at the quit. When the next start would read some settings otherwise than the game holds them, a sentence
/// that names the file, the reason and how many settings are lost. Where the file lacks a setting, the next start reads
/// what a getter gave while the game had none.
[[nodiscard]] std::optional<std::string> Close();

}  // namespace ferrowind::Preferences
