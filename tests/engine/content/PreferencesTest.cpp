#include "engine/content/Preferences.h"

#include <gmock/gmock.h>
#include <pthread.h>

#include <cstdint>

#include "engine/base/Files.h"
#include "support/RefusedCalls.h"

namespace ferrowind {
namespace {

/// While it lives, no thread can start: each would ask for more stack than the address space holds, so that the
/// system refuses it as it refuses a thread past its limits.
class NoNewThreads {
public:
    NoNewThreads() {
        pthread_getattr_default_np(&_before);
        pthread_attr_t huge;
        pthread_attr_init(&huge);
        pthread_attr_setstacksize(&huge, SIZE_MAX / 4);
        pthread_setattr_default_np(&huge);
        pthread_attr_destroy(&huge);
    }
    ~NoNewThreads() {
        pthread_setattr_default_np(&_before);
        pthread_attr_destroy(&_before);
    }
    NoNewThreads(const NoNewThreads&) = delete;
    NoNewThreads& operator=(const NoNewThreads&) = delete;

private:
    pthread_attr_t _before{};
};

/// The writes run on a thread of their own, one at a time: a save asked for while one runs follows it, so that the
/// last settings reach the disk however fast they come.
TEST(PreferencesTest, SavesAskedForWhileAWriteRunsEndWithTheLastSettingsOnTheDisk) {
    const TemporaryFolder folder;
    const auto file = folder.Path() / "preferences.json";
    Preferences::Open(file);
    for (int count = 1; count <= 200; ++count) {
        Preferences::SetInt("count", count);
        Preferences::Save();
    }
    Preferences::AwaitSaved();
    EXPECT_THAT(ReadFile(file).value_or(""), testing::HasSubstr("\"count\": 200"));
    EXPECT_EQ(Preferences::Close(), std::nullopt);
}

/// A system that cannot start a thread for a write has it done at the next frame's end instead, and the quit still
/// writes the last settings: nothing is lost, and the game goes on.
TEST(PreferencesTest, WithoutAThreadForItAWriteIsDoneBetweenFrames) {
    const TemporaryFolder folder;
    const auto file = folder.Path() / "preferences.json";
    Preferences::Open(file);
    const NoNewThreads none;
    Preferences::SetInt("count", 1);
    Preferences::Save();
    Preferences::SaveWhenDue();
    EXPECT_THAT(ReadFile(file).value_or(""), testing::HasSubstr("\"count\": 1"));
    Preferences::SetInt("count", 2);
    EXPECT_EQ(Preferences::Close(), std::nullopt);
    EXPECT_THAT(ReadFile(file).value_or(""), testing::HasSubstr("\"count\": 2"));
}

/// Where no rename can be told not to replace (a kernel without the call, a sandbox that hides or forbids it, a file
/// system without the flag), a bad file is still set aside under a name that nothing holds, and what was set aside
/// before is not written over: here the kernel itself refuses the calls, to a child process.
TEST(PreferencesTest, BadPreferencesAreSetAsideWhereNoRenameCanRefuseToReplace) {
    struct Case {
        const char* name;
        std::vector<RefusedCall> refused;
    };
    const Case kCases[] = {
        // Some C libraries answer this one with EINVAL in the kernel's place.
        {"a kernel without renameat2", {{SYS_renameat2, ENOSYS}}},
        {"a sandbox that forbids renameat2", {{SYS_renameat2, EPERM}}},
        {"a file system without the flag", {{SYS_renameat2, EINVAL}}},
        {"no renameat2 and no hard links", {{SYS_renameat2, ENOSYS}, {SYS_linkat, EPERM}}},
    };
    for (const auto& [name, refused] : kCases) {
        SCOPED_TRACE(name);
        const TemporaryFolder folder;
        const auto file = folder.Path() / "preferences.json";
        const auto earlier = std::filesystem::path(file) += ".unreadable";
        const auto aside = std::filesystem::path(file) += ".unreadable-2";
        const auto log = (folder.Path() / "log").string();
        ASSERT_TRUE(ReplaceFile(file, "[1]"));
        ASSERT_TRUE(ReplaceFile(earlier, "set aside before"));
        const RefusedRun run = RunWithout(refused, log, [&] {
            Preferences::Open(file);
            Preferences::SetInt("count", 1);
            return Preferences::Close() ? 1 : 0;
        });
        if (run.unrefused) GTEST_SKIP() << "The kernel cannot be made to refuse a call here: " << *run.unrefused;
        EXPECT_EQ(run.status, 0);
        EXPECT_THAT(ReadFile(log).value_or(""), testing::HasSubstr("They are kept as " + aside.string() + ","));
        EXPECT_EQ(ReadFile(aside), "[1]");
        EXPECT_EQ(ReadFile(earlier), "set aside before");
        EXPECT_THAT(ReadFile(file).value_or(""), testing::HasSubstr("\"count\": 1"));
    }
}

}  // namespace
}  // namespace ferrowind
