#pragma once

#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/save/FolderLock.h"
#include "core/save/IDataContainer.h"
#include "core/save/PendingChanges.h"
#include "core/save/PlayedGame.h"
#include "core/save/SaveDatabase.h"
#include "core/save/SaveFileWatch.h"

namespace ferrowind {

/// Queues the latest change of each record as an SQL statement, for a writer thread that commits the queue in passes.
/// A pass is one transaction, so a killed game leaves whole passes; one that cannot be committed is kept and tried
/// again, with the changes made since in place of its own changes of the same records. Once the file at the path is
/// found not to be the one that it opened and wrote last, nothing more is written to it, the file that is there is
/// left as it is, and the whole game as played goes into a fresh file of its own beside it (`FreshSaveFile`), which
/// is written from then on in the same way.
class SqliteDataContainer final : public IDataContainer {
public:
    static constexpr std::chrono::milliseconds kWriteInterval{1000};

    /// Throws, leaving the file as it is, when it cannot be read or another container has its folder.
    explicit SqliteDataContainer(const std::filesystem::path& file,
                                 std::chrono::milliseconds interval = kWriteInterval);
    ~SqliteDataContainer() override;

    SaveData GetData() override;
    void Save(SavedRecord dataObject) override;
    void Delete(const SavedRecord& dataObject) override;
    void DeleteAll(const SavedRecord& dataObject, bool greater, std::span<const Condition> additionalParams) override;
    void Replace(const SaveData& data) override;
    void OnPause() override;
    void OnDestroy() override;

    /// These act at once, outside the queue, and their errors reach the caller.
    void AddIntColumnIfNeed(RecordType type, const std::string& column);
    void AddStringColumnIfNeed(RecordType type, const std::string& column);

private:
    PendingChanges TakeQueue();
    void RunWriter(std::stop_token stop, std::chrono::milliseconds interval);
    void RunPass();
    /// For a holder of `_executionLock`. Hands the queue to the game as played and to what waits to be written.
    void TakeIntoPlayed();
    /// For a holder of `_executionLock`. Whether there is a file of the game's own to write: the one written so far
    /// while it is still the game's, or else a fresh one, which this tries to make.
    bool HasAFileToWrite();
    /// For a holder of `_executionLock`. The one place where the container learns that the file that it writes is not
    /// the game's any more, and why, whether a look at it found that or the guard refused a write of it: it writes to
    /// it no more, takes its own log away from beside it, and moves to a fresh file. What the file never took is in
    /// the game as played, and so in that.
    void OnFileLost(std::string reason);
    /// For a holder of `_executionLock`. Writes the whole game as played into a fresh file, and writes that from then
    /// on; says what became of it.
    void MoveToAFreshFile();
    /// For a holder of `_executionLock`. The fresh file that now holds the whole game as played, open in `SqlManager`.
    /// Throws, naming the file and why, where none could be made and written; nothing is left of it then.
    std::filesystem::path WriteIntoAFreshFile();
    void AddColumnIfNeed(RecordType type, const std::string& column, std::string_view columnType,
                         std::string_view defaultValue);
    /// For a holder of `_executionLock`. Keeps what it cannot write, and why, for the next try.
    void WritePending();
    /// For a holder of `_executionLock`, with a file to write. Folds its log into it, after a look at it.
    void FoldLog();
    /// How the player plays the fresh file, for a message: by renaming it to the save's name, once nothing stands
    /// beside that name that the database would take up with it.
    std::string HowToPlay() const;
    /// For a holder of `_executionLock`. Where the guard has refused a write of the file, the file is lost, and the
    /// game moves on from it; whether it has.
    bool LoseTheFileIfRefused();
    /// Ends the writer and writes what is left. Says what was lost, if anything; it is not reported again.
    std::optional<std::string> Close();

    /// The save's path, as the player knows it, and as a message names it.
    std::filesystem::path _file;
    std::string _saveName;
    FolderLock _folderLock;
    SaveData _loaded;

    /// Guards the members below it, up to `_queueLock`. Taken before `_queueLock` wherever both are held.
    std::mutex _executionLock;
    /// The file written now: the save's, or a fresh one once that was lost.
    std::filesystem::path _writing;
    /// Open on `_writing`; empty while the game has no file of its own to write.
    std::unique_ptr<SaveDatabase> SqlManager;
    /// The files found not to be the game's any more, open till the end and written no more.
    std::vector<std::unique_ptr<SaveDatabase>> _lostDatabases;
    /// Everything that was handed over, written or not.
    std::optional<PlayedGame> _played;
    /// What the last pass could not write, less what was itself at fault.
    PendingChanges _uncommitted;
    /// Why `_uncommitted` could not be written; empty while writing works.
    std::string _failure;
    SaveFileWatch _fileWatch;
    /// The last file found not to be the game's any more, as a message names it, and why; empty before that.
    std::string _lostName;
    std::string _lostReason;
    /// Why no fresh file could be made for the game as played; empty while one could.
    std::string _cannotMove;
    /// Whether the quit has said where the game as played is, or that it is lost.
    bool _quitSaid = false;

    std::mutex _queueLock;
    PendingChanges _commandsQueue;

    std::jthread _thread;
};

}  // namespace ferrowind
