#include "engine/base/Files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <span>
#include <stdexcept>
#include <system_error>

namespace ferrowind {
namespace {

namespace fs = std::filesystem;

class Descriptor {
public:
    explicit Descriptor(int descriptor) : _descriptor(descriptor) {}
    ~Descriptor() {
        if (_descriptor >= 0) close(_descriptor);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int Get() const { return _descriptor; }

private:
    int _descriptor;
};

[[noreturn]] void FailWithErrno(const char* what) {
    throw std::system_error(errno, std::generic_category(), what);
}

const char* KindOf(mode_t mode) {
    if (S_ISFIFO(mode)) return "a named pipe";
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a regular file";
}

std::size_t ReadSome(int descriptor, char* into, std::size_t size) {
    for (;;) {
        const auto count = read(descriptor, into, size);
        if (count >= 0) return static_cast<std::size_t>(count);
        if (errno != EINTR) FailWithErrno("it cannot be read");
    }
}

bool WriteAll(int descriptor, std::string_view bytes) {
    errno = 0;
    while (!bytes.empty()) {
        const auto count = write(descriptor, bytes.data(), bytes.size());
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(count));
    }
    return true;
}

/// The draft is made anew, so that whatever stood in its place (a named pipe that would hold the write until something
/// read it, a link that would lead it elsewhere) is not written through. Says why it failed, if it did.
std::error_code WriteDraft(const fs::path& draft, std::string_view bytes) {
    std::error_code ignored;
    fs::remove(draft, ignored);
    const Descriptor file(open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (file.Get() < 0) return {errno, std::generic_category()};
    if (WriteAll(file.Get(), bytes) && fsync(file.Get()) == 0) return {};
    // A write that the disk ends short without a reason of its own has found it full.
    return {errno != 0 ? errno : ENOSPC, std::generic_category()};
}

/// What a rename asked not to replace answers where it cannot be asked so, rather than refusing the rename itself: a
/// kernel without the call or a sandbox that hides it (ENOSYS, which some C libraries turn into EINVAL), a file system
/// without the flag (EINVAL), a file system without renames or a sandbox that forbids the call (EPERM). A rename that
/// is truly refused is refused again by the ways tried next, with its own reason.
constexpr int kNoRenameWithoutReplacing[] = {ENOSYS, EINVAL, EPERM};

/// What a hard link answers where there is none to be had: a file system without them, a folder (EPERM), a sandbox that
/// hides the call (ENOSYS), a file that has as many names as it may (EMLINK).
constexpr int kNoHardLink[] = {EPERM, ENOSYS, EMLINK};

bool IsOneOf(std::span<const int> errors, int error) {
    return std::ranges::find(errors, error) != errors.end();
}

/// A link, unlike a rename, is only ever made where nothing stands, so the move cannot replace. Nothing when no hard
/// link can be made here.
std::optional<std::error_code> MoveByHardLink(const fs::path& from, const fs::path& to) {
    if (linkat(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), 0) != 0) {
        if (IsOneOf(kNoHardLink, errno)) return std::nullopt;
        return std::error_code(errno, std::generic_category());
    }
    if (unlink(from.c_str()) == 0) return std::error_code();
    // The new name is the file's own second name, so taking it away again loses nothing.
    const std::error_code error(errno, std::generic_category());
    unlink(to.c_str());
    return error;
}

/// The last resort: what stands at `to` is looked for first, so that only something put there in between is replaced.
std::error_code MoveIfNothingStands(const fs::path& from, const fs::path& to) {
    std::error_code error;
    if (fs::symlink_status(to, error).type() != fs::file_type::not_found) {
        return error ? error : std::make_error_code(std::errc::file_exists);
    }
    fs::rename(from, to, error);
    return error;
}

}  // namespace

std::optional<std::string> ReadFile(const fs::path& path) {
    try {
        return ReadRegularFile(path, std::numeric_limits<std::size_t>::max());
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<std::string> ReadRegularFile(const fs::path& path, std::size_t maxBytes) {
    // Opening a named pipe for reading would otherwise wait, deaf to signals, for something to write to it.
    const Descriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.Get() < 0) {
        if (errno == ENOENT) return std::nullopt;
        FailWithErrno("it cannot be opened");
    }
    struct stat status {};
    if (fstat(file.Get(), &status) != 0) FailWithErrno("it cannot be examined");
    if (!S_ISREG(status.st_mode)) throw std::runtime_error(fmt::format("it is {}", KindOf(status.st_mode)));
    const auto tooLarge = [&] { return std::runtime_error(fmt::format("it is larger than {} bytes", maxBytes)); };
    if (static_cast<std::uintmax_t>(status.st_size) > maxBytes) throw tooLarge();

    std::string bytes(static_cast<std::size_t>(status.st_size), '\0');
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        const std::size_t count = ReadSome(file.Get(), bytes.data() + filled, bytes.size() - filled);
        if (count == 0) break;
        filled += count;
    }
    bytes.resize(filled);
    // A file that grows as it is read is read to its end, as long as it keeps to the limit.
    char more[4096];
    while (const std::size_t count = ReadSome(file.Get(), more, sizeof more)) {
        if (bytes.size() + count > maxBytes) throw tooLarge();
        bytes.append(more, count);
    }
    return bytes;
}

std::optional<std::string> OtherThanRegularFile(const fs::path& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0 || S_ISREG(status.st_mode)) return std::nullopt;
    return KindOf(status.st_mode);
}

bool ReplaceFile(const fs::path& path, std::string_view bytes, std::error_code* reason) {
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    const fs::path draft = DraftOf(path);
    error = WriteDraft(draft, bytes);
    if (!error) fs::rename(draft, path, error);
    if (!error) return true;
    // What was written of the draft would keep room from the save on a disk that is full.
    std::error_code ignored;
    fs::remove(draft, ignored);
    if (reason) *reason = error;
    return false;
}

fs::path DraftOf(const fs::path& path) {
    return fs::path(path) += ".new";
}

std::error_code RenameWithoutReplacing(const fs::path& from, const fs::path& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return {};
    const int refusal = errno;
    if (!IsOneOf(kNoRenameWithoutReplacing, refusal)) return {refusal, std::generic_category()};
    if (const auto linked = MoveByHardLink(from, to)) return *linked;
    return MoveIfNothingStands(from, to);
}

TemporaryFolder::TemporaryFolder() {
    std::string name = fs::temp_directory_path() / "ferrowind-XXXXXX";
    if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), name);
    _path = name;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(_path, ignored);
}

}  // namespace ferrowind
