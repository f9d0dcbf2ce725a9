/*
 * Keeps each key's value in a file of its own, while new values wait in memory until a
 * synchronisation writes them. GetString reads only the files, so a value just set shows up there
 * only after Synchronize.
 */
#include "engine/services/CloudStorage.h"

#include <utility>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/scene/Application.h"

namespace ferrowind {
namespace {

std::filesystem::path FileOf(const std::string& key) {
    return Application::DataFolder() / "cloud" / key;
}

}  // namespace

std::string FolderCloudStorage::GetString(const std::string& key) const {
    try {
        // No result and a thrown error both become an empty string, but only the error is logged
        // here.
        return ReadRegularFile(FileOf(key), kMaxValueBytes).value_or("");
    } catch (const std::exception& error) {
        Log::Warning("Cannot read {}: {}", Where(key), error.what());
        return "";
    }
}

std::string FolderCloudStorage::Where(const std::string& key) const {
    return FileOf(key).string();
}

void FolderCloudStorage::SetString(const std::string& key, std::string value) {
    // A second value for the same key replaces the first, so only the last one is written.
    _pending[key] = std::move(value);
}

void FolderCloudStorage::Synchronize(std::function<void(bool success)> answer) {
    answer(WritePending());
}

bool FolderCloudStorage::WritePending() {
    for (const auto& [key, value] : std::exchange(_pending, {})) {
        std::error_code reason;
        if (ReplaceFile(FileOf(key), value, &reason)) continue;
        Log::Warning("Cannot write {}: {}", FileOf(key).string(), reason.message());
        return false;
    }
    return true;
}

}  // namespace ferrowind
