#pragma once

#include <map>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/save/IDataContainer.h"
#include "core/save/SaveDatabase.h"

namespace ferrowind {

/// The changes that wait to be written, as statements, with only the latest change of each record: a save or a
/// delete of a record makes every earlier change of that record moot, so that however long the save cannot be
/// written, no more wait than there are records. A delete of a range of records keeps its place among the rest, since
/// what it deletes depends on what was written before it; it judges each record by itself, so a later change of a
/// record still makes the earlier ones moot. The game itself makes no such delete. A replacement of the whole game
/// makes everything before it moot.
class PendingChanges {
public:
    using Command = SaveDatabase::Command;

    void Save(SavedRecord record);
    void Delete(const SavedRecord& record);
    void DeleteAll(const SavedRecord& bound, bool greater, std::span<const IDataContainer::Condition> conditions);
    /// Empties every table, then saves `data`, in place of everything before.
    void Replace(const SaveData& data);

    /// Adds the changes made after these, which take the place of earlier ones of the same records.
    void Append(PendingChanges later);

    /// The statements that leave the tables as these changes would, in an order that keeps each change on its side
    /// of every range delete. They stay valid until these change.
    std::vector<const Command*> InOrder() const;

    /// Forgets these statements of `InOrder`, which are themselves at fault, so that they are not tried again.
    void Drop(std::span<const Command* const> faulty);

    /// A record's latest change counts once, as does each statement that may touch several records.
    std::size_t size() const { return _latest.size() + _barriers.size(); }
    bool empty() const { return size() == 0; }

private:
    using Key = std::pair<RecordType, std::string>;

    /// A record's latest change, and how many statements that must run before it were queued before it.
    struct Latest {
        std::size_t after = 0;
        Command command;
    };

    void Supersede(Key key, Command command);
    void Barrier(Command command);

    std::map<Key, Latest> _latest;
    /// The statements that may touch any number of records, in the order queued.
    std::vector<Command> _barriers;
    /// Whether a replacement of the whole game came first, so that nothing queued before these matters.
    bool _replaces = false;
};

}  // namespace ferrowind
