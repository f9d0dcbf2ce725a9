#pragma once

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <filesystem>
#include <map>
#include <span>
#include <string>

#include "core/save/SaveDatabase.h"

namespace ferrowind {

/// Every record that the save store has handed over, pending or written, in a database in memory that holds the save's
/// tables and takes the very statements that the file takes: whatever becomes of the file, this can be written out
/// whole as the game was played. For one thread at a time.
class PlayedGame {
public:
    /// Begins as a copy of everything that the file holds, its tables' columns included.
    explicit PlayedGame(SaveDatabase& file);

    /// Runs the commands as one transaction. One that is itself at fault is left out, and said nothing of, since the
    /// pass that writes the same commands into the file says so.
    void Apply(std::span<const SaveDatabase::Command* const> commands);

    void AddColumnIfNeed(RecordType type, const std::string& column, std::string_view columnType,
                         std::string_view defaultValue);

    /// Writes the whole game, in the save's own format, into the file, which must be empty. Throws, saying why, when
    /// it cannot.
    void WriteInto(const std::filesystem::path& emptyFile);

private:
    SQLite::Database _database;
    std::map<std::string, SQLite::Statement> _prepared;
};

}  // namespace ferrowind
