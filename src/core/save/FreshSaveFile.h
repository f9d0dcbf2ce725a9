#pragma once

#include <sys/types.h>

#include <filesystem>

namespace ferrowind {

/// A new, empty file beside the save, for the game to keep itself in once the save's own file is not the game's any
/// more: `save-2.db`, then `save-3.db` and on. A name counts as taken when anything stands there or where SQLite keeps
/// a database's companions (its journal, its log and the log's index), so that nothing is ever replaced, and the file
/// is made only where nothing stood a moment before.
class FreshSaveFile {
public:
    /// Far more names than a game could lose files in a run; past them the game says that every one is taken.
    static constexpr int kMostNames = 1000;

    /// Throws, naming the file and why, when no such file can be made.
    explicit FreshSaveFile(const std::filesystem::path& save);

    const std::filesystem::path& Path() const { return _path; }

    /// Takes the file away again, should it still be the one made here.
    void Withdraw() const;

private:
    std::filesystem::path _path;
    dev_t _device = 0;
    ino_t _inode = 0;
};

}  // namespace ferrowind
