#pragma once

#include <filesystem>

namespace ferrowind {

/// Keeps other copies of the game out of a folder. The system drops the lock when the process ends, however it ends.
class FolderLock {
public:
    /// Makes the folder if it is missing. Throws when it cannot be opened or is locked already.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int _descriptor;
};

}  // namespace ferrowind
