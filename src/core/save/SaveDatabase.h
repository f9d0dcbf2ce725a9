#pragma once

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <filesystem>
#include <map>
#include <memory>
#include <span>
#include <vector>

#include "core/save/Records.h"
#include "core/save/SaveFileGuard.h"

namespace ferrowind {

/// The one connection to the save file. For one thread at a time.
class SaveDatabase {
public:
    /// A statement, and the values for its placeholders.
    struct Command {
        std::string Sql;
        std::vector<SavedValue> Params;
    };

    /// Opens or creates the file. An existing one is not changed before `PrepareForWriting`.
    explicit SaveDatabase(const std::filesystem::path& file);

    /// Throws when the file is damaged, lacks some of the tables, has one that is not keyed by the record's name, or
    /// holds a value that is not of its table's type. Only a file with no tables at all is a game not yet begun: one
    /// that holds others and none of the game's is another program's.
    SaveData ReadAll();

    /// Takes the file as read for the game's own, turns the write-ahead log on, and creates the missing tables. From
    /// then on only `FoldLog` folds the log into the file, so that a pass never writes the file itself.
    void PrepareForWriting();

    /// Runs the commands as one transaction. One that is itself at fault is logged, left out, and added to `faulty`,
    /// also when the pass then fails; one already in `faulty` is skipped. When the storage is at fault (a full disk, a
    /// lock) this throws, and nothing has been written. A disk with no room for the log (full, or over a quota) is
    /// first made room on by folding the log into the file and cutting it to nothing, and the commands are tried once
    /// more.
    void Commit(std::span<const Command* const> commands, std::vector<const Command*>& faulty);

    void AddColumnIfNeed(RecordType type, const std::string& column, std::string_view columnType,
                         std::string_view defaultValue);

    /// Whether closing folds the log into the file, and then takes the log away.
    void SetCheckpointOnClose(bool enabled);

    /// Whether the log has grown long enough to be folded into the file.
    bool LogIsLong() const;
    /// Folds what it can of the log into the file, waiting for nobody. Whether the log is now folded whole.
    bool FoldLog();

    /// The file that the database opened, which is another where the path is a link.
    std::filesystem::path RealFile() const;
    /// What stands in front of every write of the file.
    const std::shared_ptr<SaveFileGuard>& Guard() const { return _guard; }

    /// Puts everything that the file holds, its log included, in place of what `copy` holds.
    void CopyInto(SQLite::Database& copy);

    /// What a pass does with one command, and `AddColumnIfNeed` with a table, for any connection that holds the
    /// save's tables. `prepared` keeps what `database` has prepared, by the statements' text.
    static void Run(SQLite::Database& database, std::map<std::string, SQLite::Statement>& prepared,
                    const Command& command);
    static void AddColumnIfNeed(SQLite::Database& database, RecordType type, const std::string& column,
                                std::string_view columnType, std::string_view defaultValue);

private:
    /// Whether the file holds a game's tables; false when it holds none at all. Throws for any other file.
    bool HoldsAGame();
    /// The names of the first few things that the file holds, and "and more" after them when there are more. Empty
    /// for a file that holds nothing.
    std::string SchemaSummary();
    /// Without that key, where a save replaces a record it would add a row beside it.
    bool IsKeyedByName(RecordType type);
    void ReadTable(RecordType type, SaveData& data);
    void CommitOnce(std::span<const Command* const> commands, std::vector<const Command*>& faulty);
    /// Whether the log is now folded into the file and cut to nothing.
    bool MakeRoom();
    void Run(const Command& command);
    static int NoteLogLength(void* self, sqlite3* database, const char* name, int pages);

    SQLite::Database _database;
    std::shared_ptr<SaveFileGuard> _guard;
    /// How many pages the log held after the last transaction.
    int _logPages = 0;
    std::map<std::string, SQLite::Statement> _prepared;
};

}  // namespace ferrowind
