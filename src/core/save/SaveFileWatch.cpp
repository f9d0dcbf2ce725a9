#include "core/save/SaveFileWatch.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace ferrowind {
namespace {

std::filesystem::path Beside(const std::filesystem::path& file, const char* suffix) {
    return std::filesystem::path(file) += suffix;
}

}  // namespace

SaveFileWatch::SaveFileWatch(std::filesystem::path file) : _file(std::move(file)), _written(StampOf(_file)) {}

void SaveFileWatch::Record() {
    // The game never puts another file at the path: one there now came while it wrote.
    const auto now = StampOf(_file);
    if (now && (!_written || SameFile(*now, *_written))) _written = now;
    _log = StampOf(Beside(_file, "-wal"));
    _logIndex = StampOf(Beside(_file, "-shm"));
}

std::optional<std::string> SaveFileWatch::Change() const {
    const auto now = StampOf(_file);
    const int error = errno;
    if (!now && (error == ENOENT || error == ENOTDIR)) return "it was deleted while the game ran";
    if (!now || !_written) return std::nullopt;
    if (!SameFile(*now, *_written)) return "another file was put in its place while the game ran, and is left as it is";
    if (!Untouched(*now, *_written)) return "another program wrote over it while the game ran, and it is left as it is";
    return std::nullopt;
}

void SaveFileWatch::RemoveLog() const {
    // A log that another program wrote may have come with the file put there, and belongs to it. The index holds
    // nothing that cannot be made again from the log.
    const std::filesystem::path log = Beside(_file, "-wal");
    const auto logNow = StampOf(log);
    if (logNow && _log && SameFile(*logNow, *_log) && Untouched(*logNow, *_log)) unlink(log.c_str());
    const std::filesystem::path index = Beside(_file, "-shm");
    const auto indexNow = StampOf(index);
    if (indexNow && _logIndex && SameFile(*indexNow, *_logIndex)) unlink(index.c_str());
}

std::optional<SaveFileWatch::Stamp> SaveFileWatch::StampOf(const std::filesystem::path& file) {
    struct stat status {};
    if (stat(file.c_str(), &status) != 0) return std::nullopt;
    return Stamp{status.st_dev, status.st_ino, status.st_size,
                 status.st_mtim.tv_sec * 1'000'000'000LL + status.st_mtim.tv_nsec};
}

bool SaveFileWatch::SameFile(const Stamp& now, const Stamp& recorded) {
    return now.device == recorded.device && now.inode == recorded.inode;
}

bool SaveFileWatch::Untouched(const Stamp& now, const Stamp& recorded) {
    return now.size == recorded.size && now.modifiedNanoseconds == recorded.modifiedNanoseconds;
}

}  // namespace ferrowind
