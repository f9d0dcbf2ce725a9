#include "core/save/SaveFileWatch.h"

#include <fmt/format.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <utility>

namespace ferrowind {
namespace {

/// How long after a file's last change its times may still read alike after another. FAT's clock ticks every 2 s,
/// exFAT's every 10 ms or 2 s, and the kernel stamps files from a clock that lags the wall clock by up to a tick of
/// its own.
constexpr std::int64_t kStampSettlesNanoseconds = 2'050'000'000;

constexpr char kWrittenOver[] = "another program wrote over it while the game ran, and it is left as it is";

std::filesystem::path Beside(const std::filesystem::path& file, const char* suffix) {
    return std::filesystem::path(file) += suffix;
}

std::int64_t NowNanoseconds() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace

SaveFileWatch::SaveFileWatch(std::filesystem::path file, std::filesystem::path real,
                             std::shared_ptr<SaveFileGuard> guard)
    : _file(std::move(file)), _real(std::move(real)), _guard(std::move(guard)), _opened(StampOf(_real)) {
    std::error_code unresolved;
    _throughLink = _real != std::filesystem::weakly_canonical(_file.parent_path(), unresolved) / _file.filename();
}

void SaveFileWatch::Record() {
    _log = StampOf(Beside(_real, "-wal"));
    _logIndex = StampOf(Beside(_real, "-shm"));
}

std::optional<std::string> SaveFileWatch::Change() {
    if (_guard && _guard->Refused()) return kWrittenOver;
    if (auto moved = Identity(_file)) return moved;
    if (_real != _file) {
        if (auto moved = Identity(_real)) return moved;
    }
    const std::int64_t readAt = NowNanoseconds();
    const auto now = StampOf(_real);
    if (!now || !_opened || !_guard) return std::nullopt;
    if (_read && Untouched(*now, *_read) && Settled(*now)) return std::nullopt;
    if (!_guard->Check()) return kWrittenOver;
    _read = now;
    _readAtNanoseconds = readAt;
    return std::nullopt;
}

std::optional<std::string> SaveFileWatch::Identity(const std::filesystem::path& file) const {
    const auto now = StampOf(file);
    const int error = errno;
    if (!now && (error == ENOENT || error == ENOTDIR)) return "it was deleted while the game ran";
    if (!now || !_opened) return std::nullopt;
    if (!SameFile(*now, *_opened)) return "another file was put in its place while the game ran, and is left as it is";
    return std::nullopt;
}

bool SaveFileWatch::Settled(const Stamp& now) const {
    return _readAtNanoseconds >= now.modifiedNanoseconds + kStampSettlesNanoseconds &&
           _readAtNanoseconds >= now.changedNanoseconds + kStampSettlesNanoseconds;
}

void SaveFileWatch::RemoveLog() const {
    // A log that another program wrote may have come with the file put there, and belongs to it. The index holds
    // nothing that cannot be made again from the log.
    const std::filesystem::path log = Beside(_real, "-wal");
    const auto logNow = StampOf(log);
    if (logNow && _log && SameFile(*logNow, *_log) && Untouched(*logNow, *_log)) unlink(log.c_str());
    const std::filesystem::path index = Beside(_real, "-shm");
    const auto indexNow = StampOf(index);
    if (indexNow && _logIndex && SameFile(*indexNow, *_logIndex)) unlink(index.c_str());
}

std::string SaveFileWatch::Name() const {
    if (!_throughLink) return _file.string();
    return fmt::format("{} (a link to {})", _file.string(), _real.string());
}

bool SaveFileWatch::SameFile(const Stamp& now, const Stamp& recorded) {
    return now.device == recorded.device && now.inode == recorded.inode;
}

bool SaveFileWatch::Untouched(const Stamp& now, const Stamp& recorded) {
    return now.size == recorded.size && now.modifiedNanoseconds == recorded.modifiedNanoseconds &&
           now.changedNanoseconds == recorded.changedNanoseconds;
}

}  // namespace ferrowind
