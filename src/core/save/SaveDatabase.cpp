#include "core/save/SaveDatabase.h"

#include <SQLiteCpp/Backup.h>
#include <SQLiteCpp/Transaction.h>
#include <fmt/format.h>
#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <stdexcept>
#include <system_error>

#include "engine/base/Files.h"
#include "engine/base/Log.h"

namespace ferrowind {
namespace {

constexpr int kBusyTimeoutMilliseconds = 2000;

/// How many pages the log may gather before they are folded into the file: 64 KiB, about a late game's whole save.
/// Such a game changes some 5 pages a second, so this folds every few seconds, while the log's default of 1,000 pages
/// (4 MB) would fill a disk that had room for the save and a few hundred kilobytes more.
constexpr int kLogPagesBeforeFolding = 16;
/// What the log is cut back to once folded, should one large pass (a cloud copy loaded) have made it longer.
constexpr int kLogBytesKept = 64 * 1024;

const char* ValueColumnType(RecordType type) {
    switch (type) {
        case RecordType::HashedString: return "TEXT";
        case RecordType::HashedDouble: return "REAL";
        default: return "INTEGER";
    }
}

/// How many of a file's other tables a refusal names.
constexpr std::size_t kSchemaNamesShown = 3;

/// "its table A is missing", or "its tables A, B are missing".
std::string ItsTables(const std::vector<std::string>& names, std::string_view singular, std::string_view plural) {
    return fmt::format("its table{} {} {}", names.size() > 1 ? "s" : "", fmt::join(names, ", "),
                       names.size() > 1 ? plural : singular);
}

/// A null reads as the type's default. That is also what becomes of a NaN, which SQLite stores as null.
SavedValue ReadValue(RecordType type, const std::string& name, const SQLite::Column& value) {
    if (type == RecordType::HashedString) return value.getString();
    if (value.isInteger() || value.isNull() || (value.isFloat() && type == RecordType::HashedDouble)) {
        return type == RecordType::HashedDouble ? SavedValue(value.getDouble()) : SavedValue(value.getInt64());
    }
    throw std::runtime_error(fmt::format("the value of \"{}\" is not a {}", name, EnumName(type)));
}

/// SQLite opens these beside the file, and a named pipe among them would hold the game for ever, deaf to signals.
/// Where the path is a link, they are beside the file that it links to.
std::string OnlyRegularFiles(const std::filesystem::path& file) {
    std::error_code unresolved;
    const std::filesystem::path real = std::filesystem::weakly_canonical(file, unresolved);
    for (const std::filesystem::path& base : {file, unresolved ? file : real}) {
        for (const char* suffix : {"", "-journal", "-wal", "-shm"}) {
            const std::string companion = base.string() + suffix;
            if (const auto kind = OtherThanRegularFile(companion))
                throw std::runtime_error(fmt::format("{} is {}", companion, *kind));
        }
    }
    SaveFileGuard::Register();
    return file.string();
}

/// Whether the statement would fail again however healthy the storage.
bool IsStatementFault(const SQLite::Exception& error) {
    switch (error.getErrorCode()) {
        case SQLITE_ERROR:
        case SQLITE_CONSTRAINT:
        case SQLITE_MISMATCH:
        case SQLITE_RANGE:
        case SQLITE_TOOBIG: return true;
        default: return false;
    }
}

/// Whether the storage would not let a file grow. A full disk has a code of its own, while a quota or a limit on the
/// size of a file fails the write as an I/O error; so may a failing disk, which folding the log cannot make worse.
bool IsOutOfRoom(const SQLite::Exception& error) {
    return error.getErrorCode() == SQLITE_FULL || error.getExtendedErrorCode() == SQLITE_IOERR_WRITE;
}

/// What went wrong, in the system's words too where the database says only "disk I/O error". The call of the system
/// that failed leaves its reason behind it.
std::string Reason(const SQLite::Exception& error, int systemError) {
    if (error.getErrorCode() != SQLITE_IOERR || systemError == 0) return error.what();
    return fmt::format("{} ({})", error.what(), std::generic_category().message(systemError));
}

}  // namespace

SaveDatabase::SaveDatabase(const std::filesystem::path& file)
    : _database(OnlyRegularFiles(file), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, kBusyTimeoutMilliseconds,
                SaveFileGuard::kVfsName),
      _guard(SaveFileGuard::Of(_database.getHandle())) {
    // Closing would otherwise fold a left-over log into a file that turns out to be damaged. Where there is nothing to
    // fold, closing takes away the empty log and its index that reading made, and leaves the folder as it was.
    std::error_code noLog;
    SetCheckpointOnClose(std::filesystem::file_size(file.string() + "-wal", noLog) == 0 || noLog);
    if (sqlite3_db_readonly(_database.getHandle(), "main")) throw std::runtime_error("it is read-only");
}

SaveData SaveDatabase::ReadAll() {
    std::string check;
    try {
        check = _database.execAndGet("PRAGMA integrity_check(1);").getString();
    } catch (const SQLite::Exception& error) {
        // The first reading also makes the log's index, which a full disk has no room for.
        throw std::runtime_error(Reason(error, errno));
    }
    if (check != "ok") throw std::runtime_error("it is damaged");
    if (!HoldsAGame()) return {};
    SaveData data;
    for (const RecordType type : GetDatabaseTypes()) ReadTable(type, data);
    return data;
}

bool SaveDatabase::HoldsAGame() {
    std::vector<std::string> missing;
    for (const RecordType type : GetDatabaseTypes()) {
        if (!_database.tableExists(EnumName(type))) missing.push_back(EnumName(type));
    }
    if (missing.size() == GetDatabaseTypes().size()) {
        const std::string others = SchemaSummary();
        if (others.empty()) return false;
        throw std::runtime_error(fmt::format("it holds none of the game's tables, but {}", others));
    }
    if (!missing.empty()) throw std::runtime_error(ItsTables(missing, "is missing", "are missing"));

    std::vector<std::string> keyless;
    for (const RecordType type : GetDatabaseTypes()) {
        if (!IsKeyedByName(type)) keyless.push_back(EnumName(type));
    }
    if (!keyless.empty())
        throw std::runtime_error(ItsTables(keyless, "has no key on PrefName", "have no key on PrefName"));
    return true;
}

std::string SaveDatabase::SchemaSummary() {
    SQLite::Statement query(_database, "SELECT name FROM sqlite_master ORDER BY rowid LIMIT ?;");
    query.bind(1, static_cast<int>(kSchemaNamesShown + 1));
    std::vector<std::string> names;
    while (query.executeStep()) names.push_back(query.getColumn(0).getString());
    if (names.size() <= kSchemaNamesShown) return fmt::format("{}", fmt::join(names, ", "));
    names.pop_back();
    return fmt::format("{} and more", fmt::join(names, ", "));
}

bool SaveDatabase::IsKeyedByName(RecordType type) {
    SQLite::Statement key(_database,
                          "SELECT count(*) = 1 AND coalesce(max(name = 'PrefName' COLLATE NOCASE), 0) "
                          "FROM pragma_table_info(?) WHERE pk > 0;");
    key.bind(1, EnumName(type));
    return key.executeStep() && key.getColumn(0).getInt() == 1;
}

void SaveDatabase::ReadTable(RecordType type, SaveData& data) {
    // Naming the unused hash column proves that the table will take our writes.
    SQLite::Statement query(
        _database, fmt::format("SELECT PrefName, Value{} FROM '{}';", IsHashed(type) ? ", Hash" : "", EnumName(type)));
    while (query.executeStep()) {
        const std::string name = query.getColumn(0).getString();
        data.push_back({type, name, ReadValue(type, name, query.getColumn(1))});
    }
}

void SaveDatabase::PrepareForWriting() {
    _guard->Arm();
    _database.exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;");
    _database.exec(fmt::format("PRAGMA journal_size_limit = {};", kLogBytesKept));
    // In place of the folding after a transaction, which would write the file in the middle of a pass.
    sqlite3_wal_hook(_database.getHandle(), NoteLogLength, this);
    SetCheckpointOnClose(true);

    SQLite::Transaction transaction(_database);
    for (const RecordType type : GetDatabaseTypes()) {
        _database.exec(fmt::format("CREATE TABLE IF NOT EXISTS '{}' (PrefName TEXT NOT NULL PRIMARY KEY, Value {}{});",
                                   EnumName(type), ValueColumnType(type), IsHashed(type) ? ", Hash TEXT" : ""));
    }
    transaction.commit();
}

void SaveDatabase::Commit(std::span<const Command* const> commands, std::vector<const Command*>& faulty) {
    for (bool folded = false;; folded = true) {
        try {
            return CommitOnce(commands, faulty);
        } catch (const SQLite::Exception& error) {
            const int systemError = errno;
            if (folded || !IsOutOfRoom(error) || !MakeRoom()) throw std::runtime_error(Reason(error, systemError));
        }
    }
}

bool SaveDatabase::MakeRoom() {
    return sqlite3_wal_checkpoint_v2(_database.getHandle(), "main", SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr) ==
           SQLITE_OK;
}

bool SaveDatabase::FoldLog() {
    int logPages = 0;
    int folded = 0;
    // Passive, as the folding after a transaction was: it waits for no reader, and what a reader holds back is folded
    // by a later call.
    const int result =
        sqlite3_wal_checkpoint_v2(_database.getHandle(), "main", SQLITE_CHECKPOINT_PASSIVE, &logPages, &folded);
    if (result == SQLITE_OK && folded == logPages) _logPages = 0;
    return result == SQLITE_OK && folded == logPages;
}

bool SaveDatabase::LogIsLong() const {
    return _logPages >= kLogPagesBeforeFolding;
}

int SaveDatabase::NoteLogLength(void* self, sqlite3*, const char*, int pages) {
    static_cast<SaveDatabase*>(self)->_logPages = pages;
    return SQLITE_OK;
}

std::filesystem::path SaveDatabase::RealFile() const {
    return sqlite3_db_filename(_database.getHandle(), "main");
}

void SaveDatabase::CommitOnce(std::span<const Command* const> commands, std::vector<const Command*>& faulty) {
    SQLite::Transaction transaction(_database, SQLite::TransactionBehavior::IMMEDIATE);
    for (const Command* command : commands) {
        if (std::ranges::find(faulty, command) != faulty.end()) continue;
        try {
            Run(*command);
        } catch (const SQLite::Exception& error) {
            if (!IsStatementFault(error)) throw;
            Log::Error("Dropped a change to the save: {} in {}", error.what(), command->Sql);
            faulty.push_back(command);
            const bool rolledBack = sqlite3_get_autocommit(_database.getHandle());
            if (rolledBack) throw;
        }
    }
    transaction.commit();
}

void SaveDatabase::Run(const Command& command) {
    Run(_database, _prepared, command);
}

void SaveDatabase::Run(SQLite::Database& database, std::map<std::string, SQLite::Statement>& prepared,
                       const Command& command) {
    SQLite::Statement& statement = prepared.try_emplace(command.Sql, database, command.Sql).first->second;
    statement.tryReset();
    int index = 0;
    for (const SavedValue& param : command.Params) {
        std::visit([&](const auto& value) { statement.bind(++index, value); }, param);
    }
    statement.exec();
}

void SaveDatabase::AddColumnIfNeed(RecordType type, const std::string& column, std::string_view columnType,
                                   std::string_view defaultValue) {
    AddColumnIfNeed(_database, type, column, columnType, defaultValue);
}

void SaveDatabase::AddColumnIfNeed(SQLite::Database& database, RecordType type, const std::string& column,
                                   std::string_view columnType, std::string_view defaultValue) {
    SQLite::Statement columns(database, fmt::format("PRAGMA table_info({})", EnumName(type)));
    while (columns.executeStep()) {
        if (columns.getColumn("name").getString() == column) return;
    }
    database.exec(fmt::format("ALTER  TABLE {} ADD COLUMN \"{}\" {} DEFAULT {}", EnumName(type), column, columnType,
                              defaultValue));
}

void SaveDatabase::SetCheckpointOnClose(bool enabled) {
    sqlite3_db_config(_database.getHandle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, enabled ? 0 : 1, nullptr);
}

void SaveDatabase::CopyInto(SQLite::Database& copy) {
    SQLite::Backup(copy, _database).executeStep();
}

}  // namespace ferrowind
