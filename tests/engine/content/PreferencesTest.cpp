#include "engine/content/Preferences.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <pthread.h>

#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <random>

#include "engine/base/Files.h"
#include "support/ExpectedErrors.h"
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

/// Random changes and deletions, written at random while a folder where the new file is written first comes and goes,
/// and a quit that cannot write: its count is the number of settings that the file, read back, lacks or holds otherwise
/// than the game, each once, and it says nothing when there are none.
TEST(PreferencesTest, TheQuitCountsEachSettingThatTheFileLacksOnce) {
    static constexpr const char* kKeys[] = {"a", "b", "c"};
    static constexpr int kRuns = 100;
    static constexpr int kSteps = 12;
    for (int run = 0; run < kRuns; ++run) {
        SCOPED_TRACE(fmt::format("run {}", run));
        std::mt19937 chance(run);
        const auto key = [&] { return kKeys[chance() % std::size(kKeys)]; };
        const TemporaryFolder folder;
        const auto file = folder.Path() / "preferences.json";
        const auto inTheWay = DraftOf(file) / "notes";
        const ExpectedErrors errors;
        nlohmann::json before = nlohmann::json::object();
        for (const char* name : kKeys) {
            if (chance() % 2 == 0) before[name] = chance() % 3;
        }
        ASSERT_TRUE(ReplaceFile(file, before.dump()));
        Preferences::Open(file);
        for (int step = 0; step < kSteps; ++step) {
            switch (chance() % 6) {
                case 0:
                case 1: Preferences::SetInt(key(), static_cast<int>(chance() % 3)); break;
                case 2: Preferences::DeleteKey(key()); break;
                case 3: Preferences::Flush(); break;
                case 4: Preferences::Save(); break;
                default:
                    // A write that runs has its own file at that name.
                    Preferences::AwaitSaved();
                    if (std::filesystem::exists(inTheWay)) {
                        std::filesystem::remove_all(DraftOf(file));
                    } else {
                        ASSERT_TRUE(ReplaceFile(inTheWay, "mine"));
                    }
            }
        }
        Preferences::AwaitSaved();
        if (!std::filesystem::exists(inTheWay)) ASSERT_TRUE(ReplaceFile(inTheWay, "mine"));
        nlohmann::json held = nlohmann::json::object();
        for (const char* name : kKeys) {
            if (Preferences::HasKey(name)) held[name] = Preferences::GetInt(name);
        }
        const auto said = Preferences::Close();
        const auto written = nlohmann::json::parse(ReadFile(file).value_or("{}"));
        int differ = 0;
        for (const char* name : kKeys) differ += held.value(name, -1) != written.value(name, -1);
        if (differ == 0) {
            EXPECT_EQ(said, std::nullopt);
        } else {
            EXPECT_THAT(said.value_or(""), testing::HasSubstr(fmt::format("The changes to {} of the", differ)));
        }
    }
}

/// A setting is lost when the next start reads it otherwise than the game holds it; where the file lacks it, the next
/// start reads what the game read while it had none. So the game's own mark of a run, which it reads, sets and puts
/// back, is lost only once the file has taken the mark, and one setting of the player's counts once beside it.
TEST(PreferencesTest, TheQuitCountsOnlyTheSettingsThatTheNextStartReadsOtherwise) {
    struct Case {
        const char* name;
        const char* before;
        std::function<void()> play;
        int lost;
    };
    const auto markTheRun = [] {
        if (Preferences::GetInt("mark") != 0) ADD_FAILURE() << "the file held the mark";
        Preferences::SetInt("mark", 1);
    };
    const auto blockWrites = [](const std::filesystem::path& file) {
        if (!ReplaceFile(DraftOf(file) / "notes", "mine")) ADD_FAILURE() << "nothing in the way";
    };
    std::filesystem::path file;
    const Case kCases[] = {
        {"a mark that never reached the file", "{}",
         [&] {
             markTheRun();
             blockWrites(file);
             Preferences::Flush();
         },
         0},
        {"that mark and a setting of the player's", "{}",
         [&] {
             markTheRun();
             blockWrites(file);
             Preferences::Flush();
             Preferences::SetFloat("volume", Preferences::GetFloat("volume", 1) / 2);
         },
         1},
        {"a mark that reached the file", "{}",
         [&] {
             markTheRun();
             Preferences::Flush();
             blockWrites(file);
         },
         1},
        {"a setting taken away whose absence reads as the file's value", R"({"volume": 1})",
         [&] {
             blockWrites(file);
             Preferences::DeleteKey("volume");
             if (Preferences::GetFloat("volume", 1) != 1) ADD_FAILURE() << "the volume read otherwise";
         },
         0},
        {"a setting read otherwise in two places", "{}",
         [&] {
             blockWrites(file);
             Preferences::GetInt("shown", 0);
             Preferences::GetInt("shown", 1);
             Preferences::SetInt("shown", 0);
         },
         1},
    };
    for (const auto& [name, before, play, lost] : kCases) {
        SCOPED_TRACE(name);
        const TemporaryFolder folder;
        file = folder.Path() / "preferences.json";
        const ExpectedErrors errors;
        ASSERT_TRUE(ReplaceFile(file, before));
        Preferences::Open(file);
        play();
        if (Preferences::HasKey("mark")) Preferences::SetInt("mark", 0);
        const auto said = Preferences::Close();
        if (lost == 0) {
            EXPECT_EQ(said, std::nullopt);
        } else {
            EXPECT_THAT(said.value_or(""), testing::HasSubstr(fmt::format("The changes to {} of the settings", lost)));
        }
    }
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
