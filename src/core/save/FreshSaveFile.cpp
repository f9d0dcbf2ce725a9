/*
 * Claims an unused numbered name beside the save by creating an empty file there, and remembers
 * that file's device and inode so that a later withdrawal can recognise it.
 */
#include "core/save/FreshSaveFile.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace ferrowind {
namespace {

/// What SQLite may keep beside a database, and the database itself.
constexpr const char* kCompanions[] = {"", "-journal", "-wal", "-shm"};

/// The mode that SQLite gives the files that it makes, less the process's mask.
constexpr mode_t kFileMode = 0644;

std::filesystem::path NameOf(const std::filesystem::path& save, int number) {
    return save.parent_path() / fmt::format("{}-{}{}", save.stem().string(), number, save.extension().string());
}

// Uses `lstat`, so that a link counts as taken even where its target is missing.
bool CompanionsTaken(const std::filesystem::path& file) {
    for (const char* suffix : kCompanions) {
        struct stat status {};
        if (lstat((file.string() + suffix).c_str(), &status) == 0) return true;
    }
    return false;
}

}  // namespace

FreshSaveFile::FreshSaveFile(const std::filesystem::path& save) {
    for (int number = 2; number <= kMostNames; ++number) {
        _path = NameOf(save, number);
        if (CompanionsTaken(_path)) continue;
        // `O_EXCL` makes looking and creating one step: a file that appeared since the check above
        // gives `EEXIST`, and the next number is tried. Any other failure ends the search.
        const int descriptor = open(_path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kFileMode);
        if (descriptor < 0 && errno == EEXIST) continue;
        if (descriptor < 0) {
            throw std::runtime_error(
                fmt::format("{} cannot be made: {}", _path.string(), std::generic_category().message(errno)));
        }
        // Asked of the descriptor, not the path, so that the identity is that of the file just
        // made.
        struct stat status {};
        fstat(descriptor, &status);
        close(descriptor);
        _device = status.st_dev;
        _inode = status.st_ino;
        return;
    }
    throw std::runtime_error(
        fmt::format("every name from {} to {} is taken", NameOf(save, 2).string(), NameOf(save, kMostNames).string()));
}

void FreshSaveFile::Withdraw() const {
    struct stat status {};
    // A different file that now stands under the name has another inode or device, and is left
    // alone.
    if (stat(_path.c_str(), &status) == 0 && status.st_dev == _device && status.st_ino == _inode) {
        unlink(_path.c_str());
    }
}

}  // namespace ferrowind
