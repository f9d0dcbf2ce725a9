// Every flush of a file to the disk in this program takes as long as a test asks, as on a memory stick or an SD card:
// the program's own definitions of the two calls stand in for the system library's, for SQLite too.

#include <gmock/gmock.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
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

}  // namespace

extern "C" int fsync(int file) {
    return SlowFlush(file, SYS_fsync);
}

extern "C" int fdatasync(int file) {
    return SlowFlush(file, SYS_fdatasync);
}

namespace ferrowind {
namespace {

using namespace std::chrono_literals;
using testing::AllOf;
using testing::ElementsAre;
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

/// A pass that must fold the log flushes the log before it writes the file, and the file after; a backup copied over
/// the save during either flush is left as it was put, and seen.
TEST(SlowFlushTest, ACopyOverTheSaveWhileAPassFlushesIsSeenAndLeftAsPut) {
    if (!Installed("cp")) GTEST_SKIP() << "Skipped: no cp here";
    for (const int flush : {1, 2}) {
        SCOPED_TRACE(fmt::format("copied during flush {}", flush));
        const TemporaryFolder folder;
        const fs::path file = folder.Path() / "save.db";
        const fs::path backup = Backup(folder.Path() / "backup");
        const ExpectedErrors errors;
        testing::internal::CaptureStderr();
        std::optional<std::string> put;
        {
            SqliteDataContainer container(file, 1h);
            container.Replace(Generation(1));
            container.OnPause();
            // Enough pages that the log is due to be folded once the pass is written.
            container.Replace(Generation(2, 2000));
            {
                const SlowFlushes slow(300ms);
                const int before = gFlushesBegun;
                std::jthread pass([&] { container.OnPause(); });
                const auto giveUp = std::chrono::steady_clock::now() + 20s;
                while ((gFlushesBegun < before + flush || gFlushesUnderWay == 0) &&
                       std::chrono::steady_clock::now() < giveUp) {
                    std::this_thread::sleep_for(1ms);
                }
                ASSERT_GE(gFlushesBegun, before + flush) << "the pass made fewer flushes";
                ASSERT_TRUE(Shell(fmt::format("cp {} {}", Quoted(backup), Quoted(file))));
                put = ReadFile(file);
            }
            container.Save(Long("KEY_0", 3));
            container.OnPause();
            EXPECT_EQ(LossAtQuit(container), "");
        }
        EXPECT_THAT(errors.messages, testing::IsEmpty());
        const fs::path fresh = folder.Path() / "save-2.db";
        EXPECT_THAT(testing::internal::GetCapturedStderr(),
                    HasSubstr(fmt::format("The saved game {} is not the game's any more: another program wrote over "
                                          "it while the game ran, and it is left as it is. The game as played is kept "
                                          "in {} instead",
                                          file.string(), fresh.string())));
        EXPECT_EQ(ReadFile(file), put);
        EXPECT_FALSE(fs::exists(file.string() + "-wal"));
        EXPECT_THAT(SqliteDataContainer(file).GetData(), UnorderedElementsAreArray(Generation(777)));
        SaveData played = Generation(2, 2000);
        played.front() = Long("KEY_0", 3);
        EXPECT_THAT(SqliteDataContainer(fresh).GetData(), UnorderedElementsAreArray(played));
    }
}

}  // namespace
}  // namespace ferrowind
