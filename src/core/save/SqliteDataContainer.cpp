#include "core/save/SqliteDataContainer.h"

#include <condition_variable>
#include <utility>

#include "engine/base/Log.h"

namespace ferrowind {

SqliteDataContainer::SqliteDataContainer(const std::filesystem::path& file, std::chrono::milliseconds interval)
    : _file(std::filesystem::absolute(file)),
      _folderLock(_file.parent_path()),
      SqlManager(file),
      _fileWatch(_file, SqlManager.RealFile(), SqlManager.Guard()) {
    _loaded = SqlManager.ReadAll();
    SqlManager.PrepareForWriting();
    _fileWatch.Record();
    _thread = std::jthread([this, interval](std::stop_token stop) { RunWriter(std::move(stop), interval); });
}

SqliteDataContainer::~SqliteDataContainer() {
    if (const auto loss = Close()) Log::Error("{}", *loss);
}

SaveData SqliteDataContainer::GetData() {
    return std::exchange(_loaded, {});
}

void SqliteDataContainer::Save(SavedRecord dataObject) {
    const std::scoped_lock lock(_queueLock);
    _commandsQueue.Save(std::move(dataObject));
}

void SqliteDataContainer::Delete(const SavedRecord& dataObject) {
    const std::scoped_lock lock(_queueLock);
    _commandsQueue.Delete(dataObject);
}

void SqliteDataContainer::DeleteAll(const SavedRecord& dataObject, bool greater,
                                    std::span<const Condition> additionalParams) {
    const std::scoped_lock lock(_queueLock);
    _commandsQueue.DeleteAll(dataObject, greater, additionalParams);
}

void SqliteDataContainer::Replace(const SaveData& data) {
    PendingChanges replacement;
    replacement.Replace(data);

    const std::scoped_lock lock(_queueLock);
    std::swap(_commandsQueue, replacement);
}

void SqliteDataContainer::OnPause() {
    RunPass();
}

void SqliteDataContainer::OnDestroy() {
    if (const auto loss = Close()) throw std::runtime_error(*loss);
}

void SqliteDataContainer::AddIntColumnIfNeed(RecordType type, const std::string& column) {
    AddColumnIfNeed(type, column, "INTEGER", "0");
}

void SqliteDataContainer::AddStringColumnIfNeed(RecordType type, const std::string& column) {
    AddColumnIfNeed(type, column, "TEXT", "''");
}

void SqliteDataContainer::AddColumnIfNeed(RecordType type, const std::string& column, std::string_view columnType,
                                          std::string_view defaultValue) {
    const std::scoped_lock lock(_executionLock);
    if (!KeepsTheFile())
        throw std::runtime_error(fmt::format("Cannot change the saved game {}: {}.", _fileWatch.Name(), _fileLost));
    SqlManager.AddColumnIfNeed(type, column, columnType, defaultValue);
    _fileWatch.Record();
}

PendingChanges SqliteDataContainer::TakeQueue() {
    const std::scoped_lock lock(_queueLock);
    return std::exchange(_commandsQueue, {});
}

void SqliteDataContainer::RunWriter(std::stop_token stop, std::chrono::milliseconds interval) {
    std::mutex sleepLock;
    std::unique_lock sleeping(sleepLock);
    std::condition_variable_any alarm;
    while (!alarm.wait_for(sleeping, stop, interval, [&] { return stop.stop_requested(); })) RunPass();
}

void SqliteDataContainer::RunPass() {
    const std::scoped_lock lock(_executionLock);
    if (!KeepsTheFile()) return;
    const bool alreadyFailing = !_failure.empty();
    WritePending();
    if (!alreadyFailing && !_failure.empty()) {
        Log::Error("Cannot write the saved game {}, and will keep trying: {}", _file.string(), _failure);
    }
}

void SqliteDataContainer::WritePending() {
    _uncommitted.Append(TakeQueue());
    if (_uncommitted.empty()) return;
    std::vector<const SaveDatabase::Command*> faulty;
    try {
        SqlManager.Commit(_uncommitted.InOrder(), faulty);
        _uncommitted = {};
        _failure.clear();
    } catch (const std::exception& error) {
        _uncommitted.Drop(faulty);
        _failure = error.what();
    }
    _fileWatch.Record();
    // Only here is the log folded into the file, and only once the file is found to be the game's still.
    if (_failure.empty() && SqlManager.LogIsLong() && KeepsTheFile()) {
        SqlManager.FoldLog();
        _fileWatch.Record();
    }
}

bool SqliteDataContainer::KeepsTheFile() {
    if (_fileLost.empty()) {
        const auto change = _fileWatch.Change();
        if (!change) return true;
        _fileLost = *change;
        // Folding the log into the file, as closing would, or leaving the log beside it would spoil it.
        SqlManager.SetCheckpointOnClose(false);
        _fileWatch.RemoveLog();
        Log::Error("Cannot write the saved game {} any more: {}. What is played from now on is not kept.",
                   _fileWatch.Name(), _fileLost);
        _fileLossToSay = fmt::format("Cannot write the saved game {}: {}. What was played since is not kept.",
                                     _fileWatch.Name(), _fileLost);
    }
    TakeQueue();
    _uncommitted = {};
    return false;
}

std::optional<std::string> SqliteDataContainer::Close() {
    _thread.request_stop();
    if (_thread.joinable()) _thread.join();
    const std::scoped_lock lock(_executionLock);
    if (!KeepsTheFile()) return std::exchange(_fileLossToSay, std::nullopt);
    WritePending();
    if (_uncommitted.empty()) {
        // Closing folds the log into the file: this does so after one more look, and closing then finds it folded.
        if (KeepsTheFile()) {
            SqlManager.FoldLog();
            _fileWatch.Record();
        }
        if (!KeepsTheFile()) return std::exchange(_fileLossToSay, std::nullopt);
        return std::nullopt;
    }
    return fmt::format("Cannot write the saved game {}: {}. The last {} changes to it are lost.", _file.string(),
                       _failure, std::exchange(_uncommitted, {}).size());
}

}  // namespace ferrowind
