#include "core/save/PendingChanges.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

namespace ferrowind {
namespace {

/// The statements that change one record of a type.
struct RecordStatements {
    std::string save;
    std::string remove;
};

/// Composed once for each type, since the main thread needs one for every change.
const std::map<RecordType, RecordStatements>& Statements() {
    static const auto statements = [] {
        std::map<RecordType, RecordStatements> all;
        for (const RecordType type : GetDatabaseTypes()) {
            all[type] = {
                fmt::format(
                    "INSERT OR REPLACE INTO '{}' {};", EnumName(type),
                    IsHashed(type) ? "(PrefName, Value, Hash) VALUES(?, ?, ?)" : "(PrefName, Value) VALUES(?, ?)"),
                fmt::format("DELETE FROM '{}' WHERE PrefName=?;", EnumName(type)),
            };
        }
        return all;
    }();
    return statements;
}

/// The type of the one record that the statement saves or deletes; none for a statement that may touch several.
std::optional<RecordType> ChangedType(const std::string& sql) {
    for (const auto& [type, statements] : Statements()) {
        if (sql == statements.save || sql == statements.remove) return type;
    }
    return std::nullopt;
}

SaveDatabase::Command SaveCommand(SavedRecord record) {
    SaveDatabase::Command command{Statements().at(record.Type).save};
    command.Params.reserve(3);
    command.Params.emplace_back(std::move(record.PrefName));
    command.Params.push_back(std::move(record.Value));
    if (IsHashed(record.Type)) command.Params.emplace_back(GetHash());
    return command;
}

}  // namespace

PendingChanges::PendingChanges(std::vector<Command> commands) {
    for (Command& command : commands) Add(std::move(command));
}

void PendingChanges::Save(SavedRecord record) {
    Key key{record.Type, record.PrefName};
    Supersede(std::move(key), SaveCommand(std::move(record)));
}

void PendingChanges::Delete(const SavedRecord& record) {
    Supersede({record.Type, record.PrefName}, {Statements().at(record.Type).remove, {record.PrefName}});
}

void PendingChanges::DeleteAll(const SavedRecord& bound, bool greater,
                               std::span<const IDataContainer::Condition> conditions) {
    Command command{fmt::format("DELETE FROM '{}' WHERE PrefName{}?", EnumName(bound.Type), greater ? '>' : '<'),
                    {bound.PrefName}};
    for (const auto& [column, value] : conditions) {
        command.Sql += fmt::format(" AND {}=?", column);
        command.Params.push_back(value);
    }
    command.Sql += ';';
    Barrier(std::move(command));
}

void PendingChanges::Replace(const SaveData& data) {
    *this = {};
    _replaces = true;
    for (const RecordType type : GetDatabaseTypes()) Barrier({fmt::format("DELETE FROM '{}';", EnumName(type))});
    for (const SavedRecord& record : data) Save(record);
}

void PendingChanges::Append(PendingChanges later) {
    if (later._replaces || empty()) {
        *this = std::move(later);
        return;
    }
    const std::size_t earlierBarriers = _barriers.size();
    for (auto& [key, change] : later._latest) {
        change.after += earlierBarriers;
        _latest.insert_or_assign(key, std::move(change));
    }
    std::ranges::move(later._barriers, std::back_inserter(_barriers));
}

std::vector<PendingChanges::Command> PendingChanges::InOrder() && {
    // The changes between two range deletes touch one record each, and so may run in any order.
    std::vector<std::vector<Command>> between(_barriers.size() + 1);
    for (auto& [key, change] : _latest) between[change.after].push_back(std::move(change.command));
    std::vector<Command> commands;
    commands.reserve(size());
    for (std::size_t index = 0; index < between.size(); ++index) {
        std::ranges::move(between[index], std::back_inserter(commands));
        if (index < _barriers.size()) commands.push_back(std::move(_barriers[index]));
    }
    *this = {};
    return commands;
}

void PendingChanges::Add(Command command) {
    const auto type = ChangedType(command.Sql);
    if (!type) return Barrier(std::move(command));
    Key key{*type, std::get<std::string>(command.Params.front())};
    Supersede(std::move(key), std::move(command));
}

void PendingChanges::Supersede(Key key, Command command) {
    _latest.insert_or_assign(std::move(key), Latest{_barriers.size(), std::move(command)});
}

void PendingChanges::Barrier(Command command) {
    _barriers.push_back(std::move(command));
}

}  // namespace ferrowind
