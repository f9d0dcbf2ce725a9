#include "core/save/SqliteDataContainer.h"

#include <algorithm>
#include <condition_variable>
#include <utility>

#include "engine/base/Log.h"

namespace ferrowind {
namespace {

/// Composed once for each type, since the main thread needs one for every change.
const std::string& SaveStatement(RecordType type) {
    static const auto statements = [] {
        std::map<RecordType, std::string> all;
        for (const RecordType each : GetDatabaseTypes()) {
            all[each] = fmt::format(
                "INSERT OR REPLACE INTO '{}' {};", EnumName(each),
                IsHashed(each) ? "(PrefName, Value, Hash) VALUES(?, ?, ?)" : "(PrefName, Value) VALUES(?, ?)");
        }
        return all;
    }();
    return statements.at(type);
}

SaveDatabase::Command SaveCommand(SavedRecord record) {
    SaveDatabase::Command command{SaveStatement(record.Type)};
    command.Params.reserve(3);
    command.Params.emplace_back(std::move(record.PrefName));
    command.Params.push_back(std::move(record.Value));
    if (IsHashed(record.Type)) command.Params.emplace_back(GetHash());
    return command;
}

}  // namespace

SqliteDataContainer::SqliteDataContainer(const std::filesystem::path& file, std::chrono::milliseconds interval)
    : _file(std::filesystem::absolute(file)), _folderLock(_file.parent_path()), SqlManager(file) {
    _loaded = SqlManager.ReadAll();
    SqlManager.PrepareForWriting();
    _thread = std::jthread([this, interval](std::stop_token stop) { RunWriter(std::move(stop), interval); });
}

SqliteDataContainer::~SqliteDataContainer() {
    if (const auto loss = Close()) Log::Error("{}", *loss);
}

SaveData SqliteDataContainer::GetData() {
    return std::exchange(_loaded, {});
}

void SqliteDataContainer::Save(SavedRecord dataObject) {
    Enqueue(SaveCommand(std::move(dataObject)));
}

void SqliteDataContainer::Delete(const SavedRecord& dataObject) {
    Enqueue({fmt::format("DELETE FROM '{}' WHERE PrefName=?;", EnumName(dataObject.Type)), {dataObject.PrefName}});
}

void SqliteDataContainer::DeleteAll(const SavedRecord& dataObject, bool greater,
                                    std::span<const Condition> additionalParams) {
    Command command{fmt::format("DELETE FROM '{}' WHERE PrefName{}?", EnumName(dataObject.Type), greater ? '>' : '<'),
                    {dataObject.PrefName}};
    for (const auto& [column, value] : additionalParams) {
        command.Sql += fmt::format(" AND {}=?", column);
        command.Params.push_back(value);
    }
    command.Sql += ';';
    Enqueue(std::move(command));
}

void SqliteDataContainer::Replace(const SaveData& data) {
    std::deque<Command> commands;
    for (const RecordType type : GetDatabaseTypes()) {
        commands.push_back({fmt::format("DELETE FROM '{}';", EnumName(type))});
    }
    for (const SavedRecord& record : data) commands.push_back(SaveCommand(record));

    const std::scoped_lock lock(_queueLock);
    _commandsQueue.swap(commands);
}

void SqliteDataContainer::OnPause() {
    RunPass();
}

void SqliteDataContainer::OnDestroy() {
    if (const auto loss = Close()) throw std::runtime_error(*loss);
}

void SqliteDataContainer::AddIntColumnIfNeed(RecordType type, const std::string& column) {
    const std::scoped_lock lock(_executionLock);
    SqlManager.AddColumnIfNeed(type, column, "INTEGER", "0");
}

void SqliteDataContainer::AddStringColumnIfNeed(RecordType type, const std::string& column) {
    const std::scoped_lock lock(_executionLock);
    SqlManager.AddColumnIfNeed(type, column, "TEXT", "''");
}

void SqliteDataContainer::Enqueue(Command command) {
    const std::scoped_lock lock(_queueLock);
    _commandsQueue.push_back(std::move(command));
}

std::deque<SaveDatabase::Command> SqliteDataContainer::TakeQueue() {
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
    const bool alreadyFailing = !_failure.empty();
    WritePending();
    if (!alreadyFailing && !_failure.empty()) {
        Log::Error("Cannot write the saved game {}, and will keep trying: {}", _file.string(), _failure);
    }
}

void SqliteDataContainer::WritePending() {
    std::ranges::move(TakeQueue(), std::back_inserter(_uncommitted));
    if (_uncommitted.empty()) return;
    try {
        SqlManager.Commit(_uncommitted);
        _uncommitted.clear();
        _failure.clear();
    } catch (const std::exception& error) {
        _failure = error.what();
    }
}

std::optional<std::string> SqliteDataContainer::Close() {
    _thread.request_stop();
    if (_thread.joinable()) _thread.join();
    const std::scoped_lock lock(_executionLock);
    WritePending();
    if (_uncommitted.empty()) return std::nullopt;
    return fmt::format("Cannot write the saved game {}: {}. The last {} changes to it are lost.", _file.string(),
                       _failure, std::exchange(_uncommitted, {}).size());
}

}  // namespace ferrowind
