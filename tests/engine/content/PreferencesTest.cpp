#include "engine/content/Preferences.h"

#include <gmock/gmock.h>
#include <pthread.h>

#include <cstdint>

#include "engine/base/Files.h"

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

}  // namespace
}  // namespace ferrowind
