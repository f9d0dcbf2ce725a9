#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/save/FileStamp.h"

namespace ferrowind {

/// Knows the save file's content as the game's own writing left it, and stands below the database in front of every
/// write of that file, so that none goes into a file that another program wrote over. It keeps a hash of each page as
/// the game last left it in the file, and of each version of a page that the game wrote into its log since the log
/// was last folded whole into the file: any program that folds the log copies exactly those. A file that holds
/// anything else, or another number of pages than the game or its log would leave, is not the game's.
///
/// A database opened through `kVfsName` has a guard of its own, which learns the file once `Arm` is called. Before
/// that, writes pass unchecked, as when an interrupted transaction is undone at the first reading.
class SaveFileGuard {
public:
    /// The name to open a database through; it is registered, not as the default, by the first call of `Of` or
    /// `Register`.
    static constexpr char kVfsName[] = "ferrowind-guard";
    static void Register();

    /// For the main file that the database opened at `path`.
    explicit SaveFileGuard(std::string path) : _path(std::move(path)) {}

    /// The guard of the database's main file; none where it was not opened through `kVfsName`.
    static std::shared_ptr<SaveFileGuard> Of(sqlite3* database);

    /// Takes the file and its log, as they are now, for the game's own, and from now on checks every write of the file.
    void Arm();

    /// Reads the whole file and tells whether it is as the game left it or as a fold of the game's log would leave it.
    /// Where it is, that content is the game's from now on; where it is not, every later write of the file is refused.
    bool Check();

    /// Whether a write of the file was refused, or `Check` found it was not the game's.
    bool Refused() const;

    // The hooks of the file system layer, for the file and its log. They hold the lock themselves.
    /// Whether the file may be written now, as what it holds is the game's (the whole of it, but in a very large save
    /// the pages written alone, where the previous write of the run left it as it is); once it may not, it never may.
    bool MayWrite(int size, std::int64_t offset);
    void AfterWrite(const void* data, int size, std::int64_t offset);
    bool MayTruncate(std::int64_t size);
    void AfterLogWrite(const void* data, int size, std::int64_t offset);
    void Attach(sqlite3_file* file);
    void AttachLog(sqlite3_file* log);
    /// A flush, or the beginning or end of a fold, ends a run of writes.
    void EndRun();

private:
    using PageHash = std::uint64_t;
    struct Frame {
        std::uint32_t page = 0;
        /// The database's size in pages after the transaction that this frame ends; 0 where it ends none.
        std::uint32_t commitSize = 0;
    };

    /// Whether the pages that a write covers are the game's, as the file holds them now.
    bool PagesAreOwn(int size, std::int64_t offset) const;
    bool CheckLocked();
    bool IsOwn(std::size_t index, PageHash hash) const;
    bool SizeIsOwn(std::size_t pages) const;
    void LearnFile();
    void LearnLog();
    void NoteFrame(std::size_t index, const std::string& header, const std::string* data);
    /// The log has been folded whole, and begins anew.
    void BeginLog();
    /// Nothing where the file cannot be read; fewer bytes where it ends sooner.
    std::optional<std::string> ReadMain(std::int64_t offset, std::size_t size) const;
    std::string ReadLog(std::int64_t offset, std::size_t size) const;
    std::int64_t FrameBytes() const;

    mutable std::mutex _lock;
    sqlite3_file* _file = nullptr;
    sqlite3_file* _log = nullptr;
    bool _armed = false;
    bool _refused = false;
    /// Whether a write came since the last flush, truncation, beginning or end of a fold, or learning of the file.
    bool _inRun = false;
    /// Where the database opened the file.
    std::string _path;
    /// The file's stamp as the game's last write left it.
    std::optional<FileStamp> _afterOwnWrite;
    std::size_t _pageSize = 0;
    /// The file's pages, in order, as the game last knew them.
    std::vector<PageHash> _own;
    /// The log's frames, in order, since it last began.
    std::vector<Frame> _frames;
    /// Every version of each page, by its number, that went into the log since it last began.
    std::map<std::uint32_t, std::set<PageHash>> _logged;
    /// Every size in pages that a transaction in the log gave the database.
    std::set<std::uint32_t> _loggedSizes;
};

}  // namespace ferrowind
