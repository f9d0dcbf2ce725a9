/*
 * Turns saves and deletes into SQL statements and holds them until a pass writes them. Changes of
 * one record sit in a map, where a newer one overwrites the older; statements that may touch many
 * records sit in a list, in order. Each map entry carries the number of list statements that
 * precede it, and from that number alone the running order is rebuilt. Joining two batches or
 * dropping statements shifts the list, so both renumber the entries.
 */
#include "core/save/PendingChanges.h"

#include <fmt/format.h>

#include <algorithm>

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

// The parameters must follow the order of the placeholders in the insert: name, value, then the
// hash for hashed types.
SaveDatabase::Command SaveCommand(SavedRecord record) {
    SaveDatabase::Command command{Statements().at(record.Type).save};
    command.Params.reserve(3);
    command.Params.emplace_back(std::move(record.PrefName));
    command.Params.push_back(std::move(record.Value));
    if (IsHashed(record.Type)) command.Params.emplace_back(GetHash());
    return command;
}

}  // namespace

void PendingChanges::Save(SavedRecord record) {
    // The key copies the name before the record is moved from.
    Key key{record.Type, record.PrefName};
    Supersede(std::move(key), SaveCommand(std::move(record)));
}

void PendingChanges::Delete(const SavedRecord& record) {
    Supersede({record.Type, record.PrefName}, {Statements().at(record.Type).remove, {record.PrefName}});
}

// Values are bound, but column names go into the text as they stand. With `greater` and one
// condition on `Value`, the statement for `PrefLong` ends in `WHERE PrefName>? AND Value=?;`.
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
    // Queued as barriers, so that the saves below count all of these deletes before them and run
    // after them.
    for (const RecordType type : GetDatabaseTypes()) Barrier({fmt::format("DELETE FROM '{}';", EnumName(type))});
    for (const SavedRecord& record : data) Save(record);
}

void PendingChanges::Append(PendingChanges later) {
    if (later._replaces || empty()) {
        *this = std::move(later);
        return;
    }
    // Taken before the later barriers are moved in. With 2 barriers here, a later change that
    // stood after 1 of its own now stands after 3.
    const std::size_t earlierBarriers = _barriers.size();
    for (auto& [key, change] : later._latest) {
        change.after += earlierBarriers;
        _latest.insert_or_assign(key, std::move(change));
    }
    std::ranges::move(later._barriers, std::back_inserter(_barriers));
}

std::vector<const PendingChanges::Command*> PendingChanges::InOrder() const {
    // The changes between two range deletes touch one record each, and so may run in any order.
    std::vector<std::vector<const Command*>> between(_barriers.size() + 1);
    // Slot 0 runs before the first barrier and the last slot after the final one, hence one slot
    // more than there are barriers.
    for (const auto& [key, change] : _latest) between[change.after].push_back(&change.command);
    std::vector<const Command*> commands;
    commands.reserve(size());
    for (std::size_t index = 0; index < between.size(); ++index) {
        std::ranges::copy(between[index], std::back_inserter(commands));
        if (index < _barriers.size()) commands.push_back(&_barriers[index]);
    }
    return commands;
}

// Statements are matched by address, not by text, so the pointers must come from this object's
// `InOrder` with no change made since.
void PendingChanges::Drop(std::span<const Command* const> faulty) {
    const auto isFaulty = [&](const Command& command) { return std::ranges::find(faulty, &command) != faulty.end(); };
    // A change keeps its place after the range deletes that stay before it. The range deletes are judged before any
    // change is erased, while every pointer in `faulty` still points at something.
    std::vector<std::size_t> keptBefore(_barriers.size() + 1);
    std::vector<Command> kept;
    for (std::size_t index = 0; index < _barriers.size(); ++index) {
        const bool keeps = !isFaulty(_barriers[index]);
        // If the second of three barriers is faulty, this holds 0, 1, 1, 2, and a change that
        // stood after 2 barriers then stands after 1.
        keptBefore[index + 1] = keptBefore[index] + (keeps ? 1 : 0);
        if (keeps) kept.push_back(std::move(_barriers[index]));
    }
    std::erase_if(_latest, [&](const auto& entry) { return isFaulty(entry.second.command); });
    for (auto& [key, change] : _latest) change.after = keptBefore[change.after];
    _barriers = std::move(kept);
}

void PendingChanges::Supersede(Key key, Command command) {
    // The new change takes the present barrier count, so it moves behind every range delete queued
    // so far, even if the one it replaces stood before them.
    _latest.insert_or_assign(std::move(key), Latest{_barriers.size(), std::move(command)});
}

void PendingChanges::Barrier(Command command) {
    _barriers.push_back(std::move(command));
}

}  // namespace ferrowind
