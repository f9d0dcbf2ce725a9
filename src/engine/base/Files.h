#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace ferrowind {

/// Nothing when the file is missing or cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// For files that anyone may have put in the data folder: the bytes of the regular file at the path, read without
/// waiting on whatever else the path may name. Nothing when there is no such file. Throws, saying why, when it is
/// another kind of file (a named pipe, a folder, a device), holds more than `maxBytes` or cannot be read.
std::optional<std::string> ReadRegularFile(const std::filesystem::path& path, std::size_t maxBytes);

/// What stands at the path when it is neither missing nor a regular file: "a named pipe", "a folder", "a device" or
/// the like, for a message. Opening such a thing might wait for ever or never end. Nothing otherwise.
std::optional<std::string> OtherThanRegularFile(const std::filesystem::path& path);

/// Whatever happens meanwhile, the file holds either its old bytes or the new ones. Makes missing folders.
/// False when it could not be written, with the system's reason in `reason` when one is given; what was written of
/// the new bytes is then taken away again, so that a full disk gets back the room.
[[nodiscard]] bool ReplaceFile(const std::filesystem::path& path, std::string_view bytes,
                               std::error_code* reason = nullptr);

/// Where `ReplaceFile` writes the new bytes before they take the file's place.
std::filesystem::path DraftOf(const std::filesystem::path& path);

/// Renames the file, unless something already stands at `to`: that is never replaced, and the error is then
/// `std::errc::file_exists`. Where no rename can be asked not to replace (an old kernel, a sandbox, some file systems),
/// the file moves by a hard link, which cannot replace either; only where there are none does a look at `to` come
/// first, so that nothing but what is put there in between could be replaced.
std::error_code RenameWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to);

/// A new, empty folder that goes, with all that is in it, when this object does.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

}  // namespace ferrowind
