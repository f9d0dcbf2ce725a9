#pragma once

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "core/save/SqliteDataContainer.h"

namespace ferrowind {

inline SavedRecord Long(std::string name, std::int64_t value = 0) {
    return {RecordType::HashedLong, std::move(name), value};
}

/// Records that all hold the same number, so that a mixture of two generations shows.
inline SaveData Generation(std::int64_t number, int size = 200) {
    SaveData data;
    for (int i = 0; i < size; ++i) data.push_back(Long(fmt::format("KEY_{}", i), number));
    return data;
}

/// What the quit says was lost; empty when nothing was.
inline std::string LossAtQuit(IDataContainer& container) {
    try {
        container.OnDestroy();
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return {};
}

/// Another game's save, alone in a folder as a backup is kept: each record holds 777, and there is no log beside it.
inline std::filesystem::path Backup(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / "backup.db";
    SqliteDataContainer(file).Replace(Generation(777));
    SQLite::Database(file.string(), SQLite::OPEN_READWRITE).exec("PRAGMA journal_mode = DELETE;");
    return file;
}

/// Runs a command in the shell, as a player or a script would, and returns what it printed; nothing where it failed.
inline std::optional<std::string> Shell(const std::string& command) {
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return std::nullopt;
    std::string output;
    char buffer[4096];
    while (const std::size_t read = fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, read);
    if (pclose(pipe) != 0) return std::nullopt;
    return output;
}

inline bool Installed(const char* program) {
    return Shell(fmt::format("command -v {} >/dev/null", program)).has_value();
}

inline std::string Quoted(const std::filesystem::path& file) {
    return fmt::format("'{}'", file.string());
}

}  // namespace ferrowind
