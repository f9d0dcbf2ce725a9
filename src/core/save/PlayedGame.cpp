/*
 * Mirrors the save in an in-memory database, copied from the file once and then changed by the
 * same commands, so that a whole new file can be written without reading the old one.
 */
#include "core/save/PlayedGame.h"

#include <SQLiteCpp/Transaction.h>
#include <sqlite3.h>

namespace ferrowind {

PlayedGame::PlayedGame(SaveDatabase& file) : _database(":memory:", SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE) {
    file.CopyInto(_database);
}

void PlayedGame::Apply(std::span<const SaveDatabase::Command* const> commands) {
    // Rolls back on leaving the scope if the commit is not reached.
    SQLite::Transaction transaction(_database);
    for (const SaveDatabase::Command* command : commands) {
        try {
            SaveDatabase::Run(_database, _prepared, *command);
        } catch (const SQLite::Exception&) {
            // In memory only the statement itself can be at fault, unless it has undone the whole transaction.
            if (sqlite3_get_autocommit(_database.getHandle())) throw;
        }
    }
    transaction.commit();
}

void PlayedGame::AddColumnIfNeed(RecordType type, const std::string& column, std::string_view columnType,
                                 std::string_view defaultValue) {
    SaveDatabase::AddColumnIfNeed(_database, type, column, columnType, defaultValue);
}

void PlayedGame::WriteInto(const std::filesystem::path& emptyFile) {
    // SQLite refuses `VACUUM` inside an open transaction, and the bound path needs no quoting.
    SQLite::Statement vacuum(_database, "VACUUM INTO ?;");
    vacuum.bind(1, emptyFile.string());
    vacuum.exec();
}

}  // namespace ferrowind
