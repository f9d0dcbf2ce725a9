#include "core/save/SqliteDataContainer.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <condition_variable>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/save/FreshSaveFile.h"
#include "engine/base/Log.h"

namespace ferrowind {
namespace {

/// What the database takes up, with a file of the save's name, when it opens it: a log that it folds in, or a journal
/// that it plays back.
constexpr const char* kTakenUpBeside[] = {"-wal", "-journal"};

}  // namespace

SqliteDataContainer::SqliteDataContainer(const std::filesystem::path& file, std::chrono::milliseconds interval)
    : _file(std::filesystem::absolute(file)),
      _folderLock(_file.parent_path()),
      _writing(_file),
      SqlManager(std::make_unique<SaveDatabase>(file)),
      _fileWatch(_file, SqlManager->RealFile(), SqlManager->Guard()) {
    _loaded = SqlManager->ReadAll();
    SqlManager->PrepareForWriting();
    _played.emplace(*SqlManager);
    _fileWatch.Record();
    _saveName = _fileWatch.Name();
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
    _played->AddColumnIfNeed(type, column, columnType, defaultValue);
    if (!HasAFileToWrite()) return;
    try {
        SqlManager->AddColumnIfNeed(type, column, columnType, defaultValue);
    } catch (const std::exception&) {
        // A fresh file, written from the game as played, has the column already.
        if (!SqlManager->Guard()->Refused()) throw;
    }
    _fileWatch.Record();
    LoseTheFileIfRefused();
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
    TakeIntoPlayed();
    if (!HasAFileToWrite()) return;
    const bool alreadyFailing = !_failure.empty();
    WritePending();
    if (!alreadyFailing && !_failure.empty()) {
        Log::Error("Cannot write the saved game {}, and will keep trying: {}", _fileWatch.Name(), _failure);
    }
}

void SqliteDataContainer::TakeIntoPlayed() {
    PendingChanges changes = TakeQueue();
    if (changes.empty()) return;
    try {
        _played->Apply(changes.InOrder());
    } catch (const std::exception& error) {
        Log::Error("Cannot keep the last {} changes to the game in memory: {}", changes.size(), error.what());
    }
    _uncommitted.Append(std::move(changes));
}

void SqliteDataContainer::WritePending() {
    if (_uncommitted.empty()) return;
    std::vector<const SaveDatabase::Command*> faulty;
    try {
        SqlManager->Commit(_uncommitted.InOrder(), faulty);
        _uncommitted = {};
        _failure.clear();
    } catch (const std::exception& error) {
        _uncommitted.Drop(faulty);
        _failure = error.what();
    }
    _fileWatch.Record();
    if (LoseTheFileIfRefused()) return;
    // Only here is the log folded into the file, and only once the file is found to be the game's still. A fresh file
    // has it folded after every pass: the player is asked to rename that file alone, which leaves its log behind.
    const bool writesAFreshFile = !_lostName.empty();
    if (_failure.empty() && (SqlManager->LogIsLong() || writesAFreshFile)) FoldLog();
}

void SqliteDataContainer::FoldLog() {
    if (!HasAFileToWrite()) return;
    SqlManager->FoldLog();
    _fileWatch.Record();
    LoseTheFileIfRefused();
}

bool SqliteDataContainer::LoseTheFileIfRefused() {
    if (!SqlManager || !SqlManager->Guard()->Refused()) return false;
    HasAFileToWrite();
    return true;
}

bool SqliteDataContainer::HasAFileToWrite() {
    if (!SqlManager) {
        MoveToAFreshFile();
    } else if (auto change = _fileWatch.Change()) {
        OnFileLost(std::move(*change));
    }
    return SqlManager != nullptr;
}

void SqliteDataContainer::OnFileLost(std::string reason) {
    // Folding the log into the file, as closing would, or leaving the log beside it would spoil it.
    SqlManager->SetCheckpointOnClose(false);
    _fileWatch.RemoveLog();
    // Open, it holds the file's lock, which keeps another program's connection from folding into it, as the last one
    // to close, the log that it may still have open.
    _lostDatabases.push_back(std::move(SqlManager));
    _lostName = _fileWatch.Name();
    _writing.clear();
    _failure.clear();
    _lostReason = std::move(reason);
    MoveToAFreshFile();
}

void SqliteDataContainer::MoveToAFreshFile() {
    try {
        _writing = WriteIntoAFreshFile();
    } catch (const std::exception& error) {
        if (_cannotMove.empty()) {
            Log::Error(
                "The saved game {} is not the game's any more: {}. Nor can the game as played be kept beside it, "
                "and the game keeps trying: {}.",
                _lostName, _lostReason, error.what());
        }
        _cannotMove = error.what();
        return;
    }
    // All that waited is in the fresh file.
    _uncommitted = {};
    _failure.clear();
    _cannotMove.clear();
    _fileWatch = SaveFileWatch(_writing, SqlManager->RealFile(), SqlManager->Guard());
    _fileWatch.Record();
    Log::Warning(
        "The saved game {} is not the game's any more: {}. The game as played is kept in {} instead, and "
        "saved there from now on: {}.",
        _lostName, _lostReason, _writing.string(), HowToPlay());
}

std::string SqliteDataContainer::HowToPlay() const {
    std::vector<std::string> spoilers;
    for (const char* suffix : kTakenUpBeside) {
        const std::filesystem::path beside = _file.string() + suffix;
        std::error_code unseen;
        if (std::filesystem::exists(std::filesystem::symlink_status(beside, unseen))) spoilers.push_back(beside);
    }
    std::string how = fmt::format("rename it to {} to play it", _file.filename().string());
    if (spoilers.empty()) return how;
    return how + fmt::format(", but first move away {}, which {} not the game's and would spoil it",
                             fmt::join(spoilers, " and "), spoilers.size() == 1 ? "is" : "are");
}

std::filesystem::path SqliteDataContainer::WriteIntoAFreshFile() {
    const FreshSaveFile fresh(_file);
    try {
        _played->WriteInto(fresh.Path());
        SqlManager = std::make_unique<SaveDatabase>(fresh.Path());
        SqlManager->PrepareForWriting();
    } catch (const std::exception& error) {
        SqlManager.reset();
        fresh.Withdraw();
        throw std::runtime_error(fmt::format("{} cannot be written: {}", fresh.Path().string(), error.what()));
    }
    return fresh.Path();
}

std::optional<std::string> SqliteDataContainer::Close() {
    _thread.request_stop();
    if (_thread.joinable()) _thread.join();
    const std::scoped_lock lock(_executionLock);
    TakeIntoPlayed();
    if (HasAFileToWrite()) WritePending();
    if (SqlManager && !_uncommitted.empty()) {
        return fmt::format("Cannot write the saved game {}: {}. The last {} changes to it are lost.", _fileWatch.Name(),
                           _failure, std::exchange(_uncommitted, {}).size());
    }
    // Closing folds the log into the file: this does so after one more look, and closing then finds it folded. The
    // look after it, the last before the game leaves, sees a copy put there while the fold wrote.
    FoldLog();
    if (!HasAFileToWrite()) {
        if (std::exchange(_quitSaid, true)) return std::nullopt;
        return fmt::format(
            "The saved game {} is not the game's any more: {}. Nor can the game as played be kept "
            "beside it: {}. The game as played is lost.",
            _lostName, _lostReason, _cannotMove);
    }
    if (!_lostName.empty() && !std::exchange(_quitSaid, true)) {
        Log::Warning("The game as played is kept in {}, not in {}: {}.", _writing.string(), _saveName, HowToPlay());
    }
    return std::nullopt;
}

}  // namespace ferrowind
