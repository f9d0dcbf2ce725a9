#include "core/save/SaveFileGuard.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>

namespace ferrowind {
namespace {

/// The log's layout: a header, then frames of a header and a page each. Numbers are big-endian.
constexpr std::int64_t kLogHeaderBytes = 32;
constexpr std::int64_t kFrameHeaderBytes = 24;
constexpr std::size_t kLogPageSizeAt = 8;
constexpr std::size_t kLogSaltAt = 16;
constexpr std::size_t kFrameSaltAt = 8;
constexpr std::size_t kSaltBytes = 8;
constexpr std::size_t kCommitSizeAt = 4;
/// The database's own header gives its page size at this offset, with 1 for the largest.
constexpr std::int64_t kPageSizeAt = 16;
constexpr std::size_t kDatabaseHeaderBytes = 100;
constexpr std::size_t kLargestPage = 65536;
/// The largest save that each write of a fold looks at whole: a fold of it then reads at most a few hundred
/// megabytes in all, on the writer thread.
constexpr std::size_t kLargestLookedAtEachWrite = 1024 * 1024;
/// How many pages a check reads at a time.
constexpr std::size_t kPagesPerRead = 64;

std::uint32_t BigEndian(std::string_view bytes, std::size_t at, std::size_t width = 4) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < width; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

std::uint64_t HashOf(std::string_view page) {
    return std::hash<std::string_view>{}(page);
}

/// Which of a database's files an open file is.
enum class Role { Main, Log, Other };

/// What the layer puts in place of the file system's own file: the methods first, as the database expects, and the
/// file system's file in storage of its own right after it.
struct GuardedFile {
    sqlite3_file base;
    sqlite3_file* real;
    Role role;
    std::shared_ptr<SaveFileGuard> guard;
};

constexpr std::size_t kRealFileAt =
    (sizeof(GuardedFile) + alignof(std::max_align_t) - 1) / alignof(std::max_align_t) * alignof(std::max_align_t);

GuardedFile& Guarded(sqlite3_file* file) {
    return *reinterpret_cast<GuardedFile*>(file);
}

sqlite3_file* Real(sqlite3_file* file) {
    return Guarded(file).real;
}

/// The guards of the main files that are open, by the name that the database gave them: the database names its log
/// after the same string, which finds the guard again.
struct OpenGuards {
    std::mutex lock;
    std::map<const char*, std::weak_ptr<SaveFileGuard>> byName;
};

OpenGuards& Guards() {
    static OpenGuards guards;
    return guards;
}

sqlite3_vfs* Below(sqlite3_vfs* vfs) {
    return static_cast<sqlite3_vfs*>(vfs->pAppData);
}

/// The database is written in C, and nothing may be thrown through it: what fails in the guard fails as the file
/// system would, with `error`.
template <class Call>
int Failing(int error, Call call) noexcept {
    try {
        return call();
    } catch (...) {
        return error;
    }
}

int Close(sqlite3_file* file) {
    GuardedFile& guarded = Guarded(file);
    Failing(SQLITE_OK, [&] {
        if (guarded.guard && guarded.role == Role::Main) guarded.guard->Attach(nullptr);
        if (guarded.guard && guarded.role == Role::Log) guarded.guard->AttachLog(nullptr);
        return SQLITE_OK;
    });
    const int result = guarded.real->pMethods ? guarded.real->pMethods->xClose(guarded.real) : SQLITE_OK;
    std::destroy_at(&guarded);
    return result;
}

int Read(sqlite3_file* file, void* data, int size, sqlite3_int64 offset) {
    return Real(file)->pMethods->xRead(Real(file), data, size, offset);
}

int Write(sqlite3_file* file, const void* data, int size, sqlite3_int64 offset) {
    return Failing(SQLITE_IOERR_WRITE, [&] {
        GuardedFile& guarded = Guarded(file);
        if (guarded.role == Role::Main && guarded.guard) {
            if (!guarded.guard->MayWrite(size, offset)) return SQLITE_IOERR_WRITE;
        }
        const int result = guarded.real->pMethods->xWrite(guarded.real, data, size, offset);
        if (result != SQLITE_OK || !guarded.guard) return result;
        if (guarded.role == Role::Main) guarded.guard->AfterWrite(data, size, offset);
        if (guarded.role == Role::Log) guarded.guard->AfterLogWrite(data, size, offset);
        return result;
    });
}

int Truncate(sqlite3_file* file, sqlite3_int64 size) {
    return Failing(SQLITE_IOERR_TRUNCATE, [&] {
        GuardedFile& guarded = Guarded(file);
        if (guarded.role == Role::Main && guarded.guard) {
            if (!guarded.guard->MayTruncate(size)) return SQLITE_IOERR_TRUNCATE;
        }
        return guarded.real->pMethods->xTruncate(guarded.real, size);
    });
}

int Sync(sqlite3_file* file, int flags) {
    return Failing(SQLITE_IOERR_FSYNC, [&] {
        GuardedFile& guarded = Guarded(file);
        if (guarded.role == Role::Main && guarded.guard) guarded.guard->EndRun();
        return guarded.real->pMethods->xSync(guarded.real, flags);
    });
}

int FileSize(sqlite3_file* file, sqlite3_int64* size) {
    return Real(file)->pMethods->xFileSize(Real(file), size);
}

int Lock(sqlite3_file* file, int level) {
    return Real(file)->pMethods->xLock(Real(file), level);
}

int Unlock(sqlite3_file* file, int level) {
    return Real(file)->pMethods->xUnlock(Real(file), level);
}

int CheckReservedLock(sqlite3_file* file, int* reserved) {
    return Real(file)->pMethods->xCheckReservedLock(Real(file), reserved);
}

int FileControl(sqlite3_file* file, int operation, void* argument) {
    return Failing(SQLITE_IOERR, [&] {
        GuardedFile& guarded = Guarded(file);
        const bool foldBeginsOrEnds = operation == SQLITE_FCNTL_CKPT_START || operation == SQLITE_FCNTL_CKPT_DONE;
        if (guarded.role == Role::Main && guarded.guard && foldBeginsOrEnds) guarded.guard->EndRun();
        return guarded.real->pMethods->xFileControl(guarded.real, operation, argument);
    });
}

int SectorSize(sqlite3_file* file) {
    return Real(file)->pMethods->xSectorSize(Real(file));
}

int DeviceCharacteristics(sqlite3_file* file) {
    return Real(file)->pMethods->xDeviceCharacteristics(Real(file));
}

int ShmMap(sqlite3_file* file, int region, int size, int extend, void volatile** memory) {
    return Real(file)->pMethods->xShmMap(Real(file), region, size, extend, memory);
}

int ShmLock(sqlite3_file* file, int offset, int count, int flags) {
    return Real(file)->pMethods->xShmLock(Real(file), offset, count, flags);
}

void ShmBarrier(sqlite3_file* file) {
    Real(file)->pMethods->xShmBarrier(Real(file));
}

int ShmUnmap(sqlite3_file* file, int deleteFlag) {
    return Real(file)->pMethods->xShmUnmap(Real(file), deleteFlag);
}

/// Mapping the file into memory would let the database read past the layer, which is harmless, but it never writes
/// that way; the game leaves mapping off in any case.
int Fetch(sqlite3_file* file, sqlite3_int64 offset, int size, void** memory) {
    return Real(file)->pMethods->xFetch(Real(file), offset, size, memory);
}

int Unfetch(sqlite3_file* file, sqlite3_int64 offset, void* memory) {
    return Real(file)->pMethods->xUnfetch(Real(file), offset, memory);
}

constexpr sqlite3_io_methods kGuardedMethods = {
    3,
    Close,
    Read,
    Write,
    Truncate,
    Sync,
    FileSize,
    Lock,
    Unlock,
    CheckReservedLock,
    FileControl,
    SectorSize,
    DeviceCharacteristics,
    ShmMap,
    ShmLock,
    ShmBarrier,
    ShmUnmap,
    Fetch,
    Unfetch,
};

Role RoleOf(int flags) {
    if (flags & SQLITE_OPEN_MAIN_DB) return Role::Main;
    if (flags & SQLITE_OPEN_WAL) return Role::Log;
    return Role::Other;
}

std::shared_ptr<SaveFileGuard> GuardFor(Role role, const char* name, sqlite3_file* real) {
    if (name == nullptr || role == Role::Other) return nullptr;
    OpenGuards& guards = Guards();
    const std::scoped_lock lock(guards.lock);
    if (role == Role::Main) {
        auto guard = std::make_shared<SaveFileGuard>(name);
        guard->Attach(real);
        guards.byName[name] = guard;
        return guard;
    }
    const auto found = guards.byName.find(sqlite3_filename_database(name));
    if (found == guards.byName.end()) return nullptr;
    auto guard = found->second.lock();
    if (guard) guard->AttachLog(real);
    return guard;
}

void Forget(const char* name) {
    OpenGuards& guards = Guards();
    const std::scoped_lock lock(guards.lock);
    std::erase_if(guards.byName, [&](const auto& entry) { return entry.first == name || entry.second.expired(); });
}

int Open(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    GuardedFile& guarded = *std::construct_at(reinterpret_cast<GuardedFile*>(file));
    guarded.real = reinterpret_cast<sqlite3_file*>(reinterpret_cast<char*>(file) + kRealFileAt);
    guarded.real->pMethods = nullptr;
    guarded.role = RoleOf(flags);
    const int result = Below(vfs)->xOpen(Below(vfs), name, guarded.real, flags, outFlags);
    if (result != SQLITE_OK) {
        // The database calls no method of a file that failed to open, not even its close.
        if (guarded.real->pMethods) guarded.real->pMethods->xClose(guarded.real);
        std::destroy_at(&guarded);
        file->pMethods = nullptr;
        return result;
    }
    guarded.base.pMethods = &kGuardedMethods;
    return Failing(SQLITE_CANTOPEN, [&] {
        if (guarded.role == Role::Main && name) Forget(name);
        guarded.guard = GuardFor(guarded.role, name, guarded.real);
        return SQLITE_OK;
    });
}

int Delete(sqlite3_vfs* vfs, const char* name, int syncDirectory) {
    return Below(vfs)->xDelete(Below(vfs), name, syncDirectory);
}

int Access(sqlite3_vfs* vfs, const char* name, int flags, int* result) {
    return Below(vfs)->xAccess(Below(vfs), name, flags, result);
}

int FullPathname(sqlite3_vfs* vfs, const char* name, int size, char* out) {
    return Below(vfs)->xFullPathname(Below(vfs), name, size, out);
}

void* DlOpen(sqlite3_vfs* vfs, const char* name) {
    return Below(vfs)->xDlOpen(Below(vfs), name);
}

void DlError(sqlite3_vfs* vfs, int size, char* out) {
    Below(vfs)->xDlError(Below(vfs), size, out);
}

void (*DlSym(sqlite3_vfs* vfs, void* library, const char* symbol))(void) {
    return Below(vfs)->xDlSym(Below(vfs), library, symbol);
}

void DlClose(sqlite3_vfs* vfs, void* library) {
    Below(vfs)->xDlClose(Below(vfs), library);
}

int Randomness(sqlite3_vfs* vfs, int size, char* out) {
    return Below(vfs)->xRandomness(Below(vfs), size, out);
}

int Sleep(sqlite3_vfs* vfs, int microseconds) {
    return Below(vfs)->xSleep(Below(vfs), microseconds);
}

int CurrentTime(sqlite3_vfs* vfs, double* now) {
    return Below(vfs)->xCurrentTime(Below(vfs), now);
}

int GetLastError(sqlite3_vfs* vfs, int size, char* out) {
    return Below(vfs)->xGetLastError(Below(vfs), size, out);
}

int CurrentTimeInt64(sqlite3_vfs* vfs, sqlite3_int64* now) {
    return Below(vfs)->xCurrentTimeInt64(Below(vfs), now);
}

sqlite3_vfs MakeVfs() {
    sqlite3_vfs* below = sqlite3_vfs_find(nullptr);
    return sqlite3_vfs{2,
                       static_cast<int>(kRealFileAt) + below->szOsFile,
                       below->mxPathname,
                       nullptr,
                       SaveFileGuard::kVfsName,
                       below,
                       Open,
                       Delete,
                       Access,
                       FullPathname,
                       DlOpen,
                       DlError,
                       DlSym,
                       DlClose,
                       Randomness,
                       Sleep,
                       CurrentTime,
                       GetLastError,
                       CurrentTimeInt64,
                       nullptr,
                       nullptr,
                       nullptr};
}

}  // namespace

void SaveFileGuard::Register() {
    static sqlite3_vfs vfs = MakeVfs();
    static const int registered = sqlite3_vfs_register(&vfs, 0);
    (void)registered;
}

std::shared_ptr<SaveFileGuard> SaveFileGuard::Of(sqlite3* database) {
    sqlite3_file* file = nullptr;
    if (sqlite3_file_control(database, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || file == nullptr)
        return nullptr;
    if (file->pMethods != &kGuardedMethods) return nullptr;
    return Guarded(file).guard;
}

void SaveFileGuard::Attach(sqlite3_file* file) {
    const std::scoped_lock lock(_lock);
    _file = file;
}

void SaveFileGuard::AttachLog(sqlite3_file* log) {
    const std::scoped_lock lock(_lock);
    _log = log;
}

void SaveFileGuard::Arm() {
    const std::scoped_lock lock(_lock);
    LearnFile();
    LearnLog();
    _armed = true;
}

bool SaveFileGuard::Check() {
    const std::scoped_lock lock(_lock);
    if (!_armed || _refused) return !_refused;
    if (!CheckLocked()) return false;
    // Folds by another program leave pages of the log in the file; they are what the file holds now.
    LearnFile();
    return true;
}

bool SaveFileGuard::Refused() const {
    const std::scoped_lock lock(_lock);
    return _refused;
}

bool SaveFileGuard::MayWrite(int size, std::int64_t offset) {
    const std::scoped_lock lock(_lock);
    if (!_armed) return true;
    // Each write looks at the whole file first: a copy landing between two writes may hold the game's pages wherever
    // it does not differ, so the page that a write replaces being alike is no sign that the rest is. Only in a save
    // too large for that, where a fold would read the file once for each of its pages, does a later write of a run,
    // with the file's stamp as the previous write left it, compare its own pages alone.
    const bool large = _own.size() * _pageSize > kLargestLookedAtEachWrite;
    const bool untouched = large && _inRun && _afterOwnWrite && StampOf(_path) == _afterOwnWrite;
    if (!_refused) _refused = untouched ? !PagesAreOwn(size, offset) : !CheckLocked();
    _inRun = true;
    return !_refused;
}

void SaveFileGuard::EndRun() {
    const std::scoped_lock lock(_lock);
    _inRun = false;
}

bool SaveFileGuard::PagesAreOwn(int size, std::int64_t offset) const {
    if (_pageSize == 0) return true;
    const auto first = static_cast<std::size_t>(offset) / _pageSize;
    const auto end = (static_cast<std::size_t>(offset) + static_cast<std::size_t>(size) + _pageSize - 1) / _pageSize;
    for (std::size_t index = first; index < end; ++index) {
        const auto page = ReadMain(static_cast<std::int64_t>(index * _pageSize), _pageSize);
        // A page past the end of the file is one that the write adds.
        if (!page || page->empty()) continue;
        if (page->size() != _pageSize || !IsOwn(index, HashOf(*page))) return false;
    }
    return true;
}

void SaveFileGuard::AfterWrite(const void* data, int size, std::int64_t offset) {
    const std::scoped_lock lock(_lock);
    if (!_armed) return;
    if (_pageSize == 0) _pageSize = static_cast<std::size_t>(size);
    const auto first = static_cast<std::size_t>(offset) / _pageSize;
    const auto end = (static_cast<std::size_t>(offset) + static_cast<std::size_t>(size) + _pageSize - 1) / _pageSize;
    if (_own.size() < end) _own.resize(end);
    const std::string_view written(static_cast<const char*>(data), static_cast<std::size_t>(size));
    for (std::size_t index = first; index < end; ++index) {
        const auto pageAt = static_cast<std::int64_t>(index * _pageSize);
        const bool whole = pageAt >= offset && pageAt + static_cast<std::int64_t>(_pageSize) <= offset + size;
        _own[index] = whole ? HashOf(written.substr(static_cast<std::size_t>(pageAt - offset), _pageSize))
                            : HashOf(ReadMain(pageAt, _pageSize).value_or(""));
    }
    _afterOwnWrite = StampOf(_path);
}

bool SaveFileGuard::MayTruncate(std::int64_t size) {
    const std::scoped_lock lock(_lock);
    if (!_armed) return true;
    // A fold cuts the file after its last write without a flush between: a copy put there meanwhile would be cut or
    // padded with zeros.
    if (!_refused) _refused = !CheckLocked();
    _inRun = false;
    if (!_refused && _pageSize != 0) _own.resize(static_cast<std::size_t>(size) / _pageSize);
    return !_refused;
}

void SaveFileGuard::AfterLogWrite(const void* data, int size, std::int64_t offset) {
    const std::scoped_lock lock(_lock);
    if (!_armed) return;
    const std::string_view written(static_cast<const char*>(data), static_cast<std::size_t>(size));
    if (offset == 0 && size >= kLogHeaderBytes) {
        BeginLog();
        if (_pageSize == 0) _pageSize = BigEndian(written, kLogPageSizeAt);
        return;
    }
    if (_pageSize == 0 || offset < kLogHeaderBytes) return;
    // The bytes of the frame at `at`, from what was written where that covers them, else from the log.
    const auto bytesAt = [&](std::int64_t at, std::size_t count) {
        if (at >= offset && at + static_cast<std::int64_t>(count) <= offset + size)
            return std::string(written.substr(static_cast<std::size_t>(at - offset), count));
        return ReadLog(at, count);
    };
    const std::int64_t frameBytes = FrameBytes();
    const auto first = static_cast<std::size_t>((offset - kLogHeaderBytes) / frameBytes);
    const auto last = static_cast<std::size_t>((offset + size - 1 - kLogHeaderBytes) / frameBytes);
    for (std::size_t index = first; index <= last; ++index) {
        const std::int64_t frameAt = kLogHeaderBytes + static_cast<std::int64_t>(index) * frameBytes;
        const std::int64_t dataAt = frameAt + kFrameHeaderBytes;
        const std::string header = bytesAt(frameAt, kFrameHeaderBytes);
        const bool touchesData = offset + size > dataAt;
        const std::string data = touchesData ? bytesAt(dataAt, _pageSize) : std::string();
        NoteFrame(index, header, touchesData ? &data : nullptr);
    }
}

bool SaveFileGuard::CheckLocked() {
    if (_file == nullptr) return true;
    sqlite3_int64 size = 0;
    if (_file->pMethods->xFileSize(_file, &size) != SQLITE_OK) return true;
    if (_pageSize == 0) return size == 0;
    if (static_cast<std::size_t>(size) % _pageSize != 0) return false;
    const auto pages = static_cast<std::size_t>(size) / _pageSize;
    if (!SizeIsOwn(pages)) return false;
    for (std::size_t first = 0; first < pages; first += kPagesPerRead) {
        const std::size_t count = std::min(kPagesPerRead, pages - first);
        const auto bytes = ReadMain(static_cast<std::int64_t>(first * _pageSize), count * _pageSize);
        if (!bytes) return true;
        if (bytes->size() != count * _pageSize) return false;
        for (std::size_t i = 0; i < count; ++i) {
            if (!IsOwn(first + i, HashOf(std::string_view(*bytes).substr(i * _pageSize, _pageSize)))) return false;
        }
    }
    return true;
}

bool SaveFileGuard::IsOwn(std::size_t index, PageHash hash) const {
    if (index < _own.size() && _own[index] == hash) return true;
    const auto logged = _logged.find(static_cast<std::uint32_t>(index + 1));
    return logged != _logged.end() && logged->second.contains(hash);
}

bool SaveFileGuard::SizeIsOwn(std::size_t pages) const {
    return pages == _own.size() || _loggedSizes.contains(static_cast<std::uint32_t>(pages));
}

void SaveFileGuard::LearnFile() {
    _own.clear();
    _inRun = false;
    if (_file == nullptr) return;
    sqlite3_int64 size = 0;
    if (_file->pMethods->xFileSize(_file, &size) != SQLITE_OK) return;
    if (_pageSize == 0 && static_cast<std::size_t>(size) >= kDatabaseHeaderBytes) {
        const auto header = ReadMain(kPageSizeAt, 2);
        const std::uint32_t declared = header && header->size() == 2 ? BigEndian(*header, 0, 2) : 0;
        _pageSize = declared == 1 ? kLargestPage : declared;
    }
    if (_pageSize == 0) return;
    const auto bytes = ReadMain(0, static_cast<std::size_t>(size));
    if (!bytes) return;
    for (std::size_t at = 0; at < bytes->size(); at += _pageSize) {
        _own.push_back(HashOf(std::string_view(*bytes).substr(at, _pageSize)));
    }
}

void SaveFileGuard::LearnLog() {
    _frames.clear();
    _logged.clear();
    _loggedSizes.clear();
    if (_log == nullptr) return;
    const std::string header = ReadLog(0, kLogHeaderBytes);
    if (header.size() < kLogHeaderBytes) return;
    if (_pageSize == 0) _pageSize = BigEndian(header, kLogPageSizeAt);
    if (_pageSize == 0 || BigEndian(header, kLogPageSizeAt) != _pageSize) return;
    const std::string_view salt = std::string_view(header).substr(kLogSaltAt, kSaltBytes);
    for (std::size_t index = 0;; ++index) {
        const std::int64_t frameAt = kLogHeaderBytes + static_cast<std::int64_t>(index) * FrameBytes();
        const std::string frameHeader = ReadLog(frameAt, kFrameHeaderBytes);
        const std::string data = ReadLog(frameAt + kFrameHeaderBytes, _pageSize);
        if (frameHeader.size() < kFrameHeaderBytes || data.size() < _pageSize) return;
        if (std::string_view(frameHeader).substr(kFrameSaltAt, kSaltBytes) != salt) return;
        NoteFrame(index, frameHeader, &data);
    }
}

void SaveFileGuard::NoteFrame(std::size_t index, const std::string& header, const std::string* data) {
    if (_frames.size() <= index) _frames.resize(index + 1);
    Frame& frame = _frames[index];
    if (header.size() == kFrameHeaderBytes) {
        frame.page = BigEndian(header, 0);
        frame.commitSize = BigEndian(header, kCommitSizeAt);
        if (frame.commitSize != 0) _loggedSizes.insert(frame.commitSize);
    }
    if (data == nullptr || data->size() != _pageSize) return;
    if (frame.page != 0) _logged[frame.page].insert(HashOf(*data));
}

void SaveFileGuard::BeginLog() {
    // Whoever folded it, the file now holds the latest version of each page that the log held, which the versions
    // known so far let the check accept.
    if (!_refused) {
        _refused = !CheckLocked();
        if (!_refused) LearnFile();
    }
    _frames.clear();
    _logged.clear();
    _loggedSizes.clear();
}

std::optional<std::string> SaveFileGuard::ReadMain(std::int64_t offset, std::size_t size) const {
    std::string bytes(size, '\0');
    if (size == 0) return bytes;
    const int result = _file->pMethods->xRead(_file, bytes.data(), static_cast<int>(size), offset);
    if (result == SQLITE_OK) return bytes;
    if (result != SQLITE_IOERR_SHORT_READ) return std::nullopt;
    // A short read fills the rest with zeros; what the file holds ends where the zeros begin, at a page at the most.
    sqlite3_int64 fileSize = 0;
    _file->pMethods->xFileSize(_file, &fileSize);
    bytes.resize(static_cast<std::size_t>(std::max<std::int64_t>(0, std::min<std::int64_t>(fileSize - offset, size))));
    return bytes;
}

std::string SaveFileGuard::ReadLog(std::int64_t offset, std::size_t size) const {
    std::string bytes(size, '\0');
    if (_log == nullptr) return {};
    const int result = _log->pMethods->xRead(_log, bytes.data(), static_cast<int>(size), offset);
    return result == SQLITE_OK ? bytes : std::string();
}

std::int64_t SaveFileGuard::FrameBytes() const {
    return kFrameHeaderBytes + static_cast<std::int64_t>(_pageSize);
}

}  // namespace ferrowind
