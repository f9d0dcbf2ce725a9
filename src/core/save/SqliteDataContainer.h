#pragma once

#include <chrono>
#include <mutex>
#include <optional>
#include <thread>

#include "core/save/FolderLock.h"
#include "core/save/IDataContainer.h"
#include "core/save/PendingChanges.h"
#include "core/save/SaveDatabase.h"
#include "core/save/SaveFileWatch.h"

namespace ferrowind {

/// Queues the latest change of each record as an SQL statement, for a writer thread that commits the queue in passes.
/// A pass is one transaction, so a killed game leaves whole passes; one that cannot be committed is kept and tried
/// again, with the changes made since in place of its own changes of the same records. Once the file at the path is
/// found not to be the one that it opened and wrote last, nothing more is written, and the file that is there is left
/// as it is.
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
    /// For a holder of `_executionLock`. Whether the file is still the game's to write. The first time that it is not,
    /// this takes the log away from it and says why; from then on every change is dropped.
    bool KeepsTheFile();
    void AddColumnIfNeed(RecordType type, const std::string& column, std::string_view columnType,
                         std::string_view defaultValue);
    /// For a holder of `_executionLock`. Keeps what it cannot write, and why, for the next try.
    void WritePending();
    /// Ends the writer and writes what is left. Says what was lost, if anything; it is not reported again.
    std::optional<std::string> Close();

    std::filesystem::path _file;
    FolderLock _folderLock;
    SaveData _loaded;

    /// Guards the members below it, up to `_queueLock`. Taken before `_queueLock` wherever both are held.
    std::mutex _executionLock;
    SaveDatabase SqlManager;
    /// What the last pass could not write, less what was itself at fault.
    PendingChanges _uncommitted;
    /// Why `_uncommitted` could not be written; empty while writing works.
    std::string _failure;
    SaveFileWatch _fileWatch;
    /// Why the file is not the game's to write any more; empty while it is.
    std::string _fileLost;
    /// What the end of the game is to say of the file lost, until it has.
    std::optional<std::string> _fileLossToSay;

    std::mutex _queueLock;
    PendingChanges _commandsQueue;

    std::jthread _thread;
};

}  // namespace ferrowind
