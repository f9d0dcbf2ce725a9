#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "core/save/FileStamp.h"
#include "core/save/SaveFileGuard.h"

namespace ferrowind {

/// Tells whether the file at the save's path is still the one that the game opened, as the game's own writing left it.
/// A player who brings back a backup, or a program that keeps folders alike, may put another file there, write over it
/// or delete it while the game runs. Any further write would then go into a file that is no longer there, or spoil the
/// one that is; so would the game's log beside it, which the next start would fold into whatever file it finds.
///
/// The file's times tell only that something may have changed: they are coarse, and others may set them. Where they
/// differ from those last seen, or are too young to tell, the watch reads the file, and it is the game's while every
/// page is: a neighbour that folds the game's log into it, a `touch` or a backup tool that puts times back change
/// nothing that the game wrote.
class SaveFileWatch {
public:
    /// Takes note of the file that has just been opened at the path, which may be a link: `real` is the file that
    /// the database opened, beside which it keeps its log.
    SaveFileWatch(std::filesystem::path file, std::filesystem::path real, std::shared_ptr<SaveFileGuard> guard);

    /// Takes note of the log and its index as the game's own writing has just left them.
    void Record();

    /// Why the file at the path is not the one that was opened, as the game left it, for a message: nothing while it
    /// is. Where the path cannot be looked at, for some reason other than that nothing is there, it counts as
    /// unchanged.
    std::optional<std::string> Change();

    /// Takes the log and its index away from beside the file, where they are still the ones that were recorded and
    /// the log is as it was recorded.
    void RemoveLog() const;

    /// The path, and the file that it links to where it is a link, for a message.
    std::string Name() const;

private:
    using Stamp = FileStamp;

    static bool SameFile(const Stamp& now, const Stamp& recorded);
    /// Of the same file: whether nothing has been written to it since.
    static bool Untouched(const Stamp& now, const Stamp& recorded);
    /// Why the file at the path is not the one opened, if it is not.
    std::optional<std::string> Identity(const std::filesystem::path& file) const;
    /// Whether a write after the last reading would have changed the stamp.
    bool Settled(const Stamp& now) const;

    std::filesystem::path _file;
    std::filesystem::path _real;
    /// Whether the path is a link to `_real`, which is then another name in another folder, perhaps.
    bool _throughLink = false;
    std::shared_ptr<SaveFileGuard> _guard;
    std::optional<Stamp> _opened;
    /// The stamp of the file when its content was last found to be the game's, and when that reading began.
    std::optional<Stamp> _read;
    std::int64_t _readAtNanoseconds = 0;
    std::optional<Stamp> _log;
    std::optional<Stamp> _logIndex;
};

}  // namespace ferrowind
