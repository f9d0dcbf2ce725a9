#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace ferrowind {

/// Tells whether the file at the save's path is still the one that the game opened, as the game's own writing left it.
/// A player who brings back a backup, or a program that keeps folders alike, may put another file there, write over it
/// or delete it while the game runs. Any further write would then go into a file that is no longer there, or spoil the
/// one that is; so would the game's log beside it, which the next start would fold into whatever file it finds.
class SaveFileWatch {
public:
    /// Takes note of the file that has just been opened at the path.
    explicit SaveFileWatch(std::filesystem::path file);

    /// Takes note of the file, its log and the log's index as the game's own writing has just left them: the log
    /// takes each change, and the file changes whenever the log is folded into it. Another file found at the path
    /// is not taken note of, so that `Change` still tells of it.
    void Record();

    /// Why the file at the path is not the one that was opened and last recorded, for a message: nothing while it is.
    /// Where the path cannot be looked at, for some reason other than that nothing is there, it counts as unchanged.
    std::optional<std::string> Change() const;

    /// Takes the log and its index away from beside the file, where they are still the ones that were recorded and
    /// the log is as it was recorded.
    void RemoveLog() const;

private:
    struct Stamp {
        std::uint64_t device = 0;
        std::uint64_t inode = 0;
        std::int64_t size = 0;
        std::int64_t modifiedNanoseconds = 0;
    };

    static std::optional<Stamp> StampOf(const std::filesystem::path& file);
    static bool SameFile(const Stamp& now, const Stamp& recorded);
    /// Of the same file: whether nothing has been written to it since.
    static bool Untouched(const Stamp& now, const Stamp& recorded);

    std::filesystem::path _file;
    std::optional<Stamp> _written;
    std::optional<Stamp> _log;
    std::optional<Stamp> _logIndex;
};

}  // namespace ferrowind
