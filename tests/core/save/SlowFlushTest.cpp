// Every flush of a file to the disk in this program takes as long as a test asks, as on a memory stick or an SD card,
// and so may every write of a save file, as on a folder shared over a network: the program's own definitions of the
// calls stand in for the system library's, for SQLite too.

#include <gmock/gmock.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string_view>
#include <thread>

#include "core/save/SqliteDataContainer.h"
#include "engine/base/Files.h"
#include "support/ExpectedErrors.h"
#include "support/SaveFiles.h"

namespace {

std::atomic<int> gFlushMilliseconds{0};
std::atomic<int> gFlushesBegun{0};
std::atomic<int> gFlushesUnderWay{0};

int SlowFlush(int file, long call) {
    ++gFlushesBegun;
    ++gFlushesUnderWay;
    std::this_thread::sleep_for(std::chrono::milliseconds(gFlushMilliseconds.load()));
    const auto result = static_cast<int>(syscall(call, file));
    --gFlushesUnderWay;
    return result;
}

std::atomic<int> gSaveWriteMilliseconds{0};
std::atomic<int> gSaveWritesDone{0};

bool IsSaveFile(int file) {
    char path[4096];
    const ssize_t length = readlink(("/proc/self/fd/" + std::to_string(file)).c_str(), path, sizeof path);
    return length > 0 && std::string_view(path, static_cast<std::size_t>(length)).ends_with("/save.db");
}

/// The write is done, and only its return is slow, so that whatever comes between two writes has time to happen.
ssize_t SlowSaveWrite(int file, const void* data, size_t size, off_t offset) {
    const auto result = static_cast<ssize_t>(syscall(SYS_pwrite64, file, data, size, offset));
    if (gSaveWriteMilliseconds > 0 && IsSaveFile(file)) {
        ++gSaveWritesDone;
        std::this_thread::sleep_for(std::chrono::milliseconds(gSaveWriteMilliseconds.load()));
    }
    return result;
}

}  // namespace

extern "C" ssize_t pwrite(int file, const void* data, size_t size, off_t offset) {
    return SlowSaveWrite(file, data, size, offset);
}

extern "C" ssize_t pwrite64(int file, const void* data, size_t size, off_t offset) {
    return SlowSaveWrite(file, data, size, offset);
}

extern "C" int fsync(int file) {
    return SlowFlush(file, SYS_fsync);
}

extern "C" int fdatasync(int file) {
    return SlowFlush(file, SYS_fdatasync);
}

namespace ferrowind {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::UnorderedElementsAreArray;
namespace fs = std::filesystem;

/// Slows every flush while it exists.
class SlowFlushes {
public:
    explicit SlowFlushes(std::chrono::milliseconds each) { gFlushMilliseconds = static_cast<int>(each.count()); }
    ~SlowFlushes() { gFlushMilliseconds = 0; }
    SlowFlushes(const SlowFlushes&) = delete;
    SlowFlushes& operator=(const SlowFlushes&) = delete;
};

/// A commit that begins the log anew flushes its head, and a fold of the log flushes the log before it writes the file
/// and the file after. A backup copied over the save during any of these flushes, in a pass or in the quit, whose last
/// fold follows its commit, is left as it was put and seen before the game goes on or leaves, and the game as played
/// is kept whole beside it.
TEST(SlowFlushTest, ACopyOverTheSaveWhileAFoldFlushesIsSeenAndLeftAsPut) {
    if (!Installed("cp")) GTEST_SKIP() << "Skipped: no cp here";
    for (const bool atTheQuit : {false, true}) {
        for (const int flush : {1, 2, 3}) {
            SCOPED_TRACE(fmt::format("copied during flush {} of {}", flush, atTheQuit ? "the quit" : "a pass"));
            const TemporaryFolder folder;
            const fs::path file = folder.Path() / "save.db";
            const fs::path fresh = folder.Path() / "save-2.db";
            const fs::path backup = Backup(folder.Path() / "backup");
            const ExpectedErrors errors;
            testing::internal::CaptureStderr();
            std::optional<std::string> put;
            // A pass of enough pages that the log is due to be folded once it is written; at the quit, one change,
            // which only the quit's last fold takes into the file.
            SaveData played = atTheQuit ? Generation(1) : Generation(2, 2000);
            played.front() = Long("KEY_0", 3);
            {
                SqliteDataContainer container(file, 1h);
                container.Replace(Generation(1));
                container.OnPause();
                if (atTheQuit) {
                    container.Save(Long("KEY_0", 3));
                } else {
                    container.Replace(Generation(2, 2000));
                }
                std::string loss = "none";
                {
                    const SlowFlushes slow(300ms);
                    const int before = gFlushesBegun;
                    std::jthread writer([&] {
                        if (atTheQuit) {
                            loss = LossAtQuit(container);
                        } else {
                            container.OnPause();
                        }
                    });
                    const auto giveUp = std::chrono::steady_clock::now() + 20s;
                    while ((gFlushesBegun < before + flush || gFlushesUnderWay == 0) &&
                           std::chrono::steady_clock::now() < giveUp) {
                        std::this_thread::sleep_for(1ms);
                    }
                    ASSERT_GE(gFlushesBegun, before + flush) << "the fold made fewer flushes";
                    ASSERT_TRUE(Shell(fmt::format("cp {} {}", Quoted(backup), Quoted(file))));
                    put = ReadFile(file);
                }
                if (!atTheQuit) {
                    container.Save(Long("KEY_0", 3));
                    container.OnPause();
                    loss = LossAtQuit(container);
                }
                EXPECT_EQ(loss, "");
                EXPECT_TRUE(fs::exists(fresh)) << "the quit left before the game as played was kept";
            }
            EXPECT_THAT(errors.messages, testing::IsEmpty());
            EXPECT_THAT(testing::internal::GetCapturedStderr(),
                        HasSubstr(fmt::format("The saved game {} is not the game's any more: another program wrote "
                                              "over it while the game ran, and it is left as it is. The game as "
                                              "played is kept in {} instead",
                                              file.string(), fresh.string())));
            EXPECT_EQ(ReadFile(file), put);
            EXPECT_FALSE(fs::exists(file.string() + "-wal"));
            EXPECT_THAT(SqliteDataContainer(file).GetData(), UnorderedElementsAreArray(Generation(777)));
            EXPECT_THAT(SqliteDataContainer(fresh).GetData(), UnorderedElementsAreArray(played));
        }
    }
}

/// A fold writes the file a page at a time. A backup copied over the save between two of those writes is seen before
/// the next, however like the game's its pages are, and left as it was put.
TEST(SlowFlushTest, ACopyOverTheSaveBetweenTwoWritesOfAFoldIsLeftAsPut) {
    if (!Installed("cp")) GTEST_SKIP() << "Skipped: no cp here";
    const TemporaryFolder folder;
    const fs::path file = folder.Path() / "save.db";
    const fs::path fresh = folder.Path() / "save-2.db";
    const ExpectedErrors errors;
    testing::internal::CaptureStderr();
    std::optional<std::string> put;
    SaveData played = Generation(1, 2000);
    {
        SqliteDataContainer container(file, 1h);
        container.Replace(Generation(1, 2000));
        container.OnPause();
        // A backup of this very game, with one record changed, as a player keeps one: most of its pages are the
        // game's.
        const fs::path backup = folder.Path() / "backup.db";
        ASSERT_TRUE(Shell(fmt::format("cp {} {}", Quoted(file), Quoted(backup))));
        SQLite::Database(backup.string(), SQLite::OPEN_READWRITE)
            .exec("PRAGMA journal_mode = DELETE; UPDATE HashedLong SET Value = 777 WHERE PrefName = 'KEY_1';");
        // Changes on several pages, too few to be folded before the quit folds them into the file.
        for (int i = 0; i < 2000; i += 300) {
            container.Save(Long(fmt::format("KEY_{}", i), 2));
            played[static_cast<std::size_t>(i)] = Long(fmt::format("KEY_{}", i), 2);
        }
        container.OnPause();
        std::string loss = "none";
        {
            const struct Slow {
                Slow() { gSaveWriteMilliseconds = 300; }
                ~Slow() { gSaveWriteMilliseconds = 0; }
            } slow;
            const int before = gSaveWritesDone;
            std::jthread quit([&] { loss = LossAtQuit(container); });
            const auto giveUp = std::chrono::steady_clock::now() + 20s;
            while (gSaveWritesDone == before && std::chrono::steady_clock::now() < giveUp) {
                std::this_thread::sleep_for(1ms);
            }
            ASSERT_GT(gSaveWritesDone, before) << "the quit wrote nothing into the file";
            ASSERT_TRUE(Shell(fmt::format("cp {} {}", Quoted(backup), Quoted(file))));
            put = ReadFile(file);
        }
        EXPECT_EQ(loss, "");
    }
    EXPECT_TRUE(ReadFile(file) == put) << "the game wrote into the backup";
    EXPECT_THAT(errors.messages, testing::IsEmpty());
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                HasSubstr(fmt::format("The saved game {} is not the game's any more: another program wrote over it",
                                      file.string())));
    EXPECT_THAT(SqliteDataContainer(fresh).GetData(), UnorderedElementsAreArray(played));
}

}  // namespace
}  // namespace ferrowind
