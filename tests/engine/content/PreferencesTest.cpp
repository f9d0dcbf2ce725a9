#include "engine/content/Preferences.h"

#include <gmock/gmock.h>

#include "engine/base/Files.h"

namespace ferrowind {
namespace {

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

}  // namespace
}  // namespace ferrowind
