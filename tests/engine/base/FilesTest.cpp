#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/base/Files.h"
#include "support/FileSizeLimit.h"

namespace ferrowind {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class FilesTest : public testing::Test {
protected:
    std::filesystem::path In(const char* name) const { return _folder.Path() / name; }

    TemporaryFolder _folder;
};

TEST_F(FilesTest, AGuardedReadTakesARegularFileUpToItsLimit) {
    ASSERT_TRUE(ReplaceFile(In("four"), "four"));
    ASSERT_TRUE(ReplaceFile(In("empty"), ""));
    EXPECT_EQ(ReadRegularFile(In("four"), 4), "four");
    EXPECT_EQ(ReadRegularFile(In("empty"), 0), "");
    EXPECT_EQ(ReadRegularFile(In("missing"), 4), std::nullopt);
    EXPECT_THAT([&] { ReadRegularFile(In("four"), 3); }, ThrowsMessage<std::runtime_error>(HasSubstr("larger than 3")));
}

/// Whatever stands in a file's place, the read answers at once: a named pipe with nobody writing would otherwise
/// hold it for ever, and a device may never end.
TEST_F(FilesTest, AGuardedReadRefusesWhatIsNoRegularFileWithoutWaiting) {
    ASSERT_EQ(mkfifo(In("pipe").c_str(), 0600), 0);
    std::filesystem::create_directory(In("folder"));
    std::filesystem::create_symlink("/dev/zero", In("zeros"));
    const std::pair<std::filesystem::path, const char*> kCases[] = {
        {In("pipe"), "it is a named pipe"},
        {In("folder"), "it is a folder"},
        {In("zeros"), "it is a device"},
    };
    for (const auto& [path, reason] : kCases) {
        EXPECT_THAT([&] { ReadRegularFile(path, 1 << 20); }, ThrowsMessage<std::runtime_error>(HasSubstr(reason)));
        EXPECT_EQ(ReadFile(path), std::nullopt);
    }
}

/// The draft that a replacement writes first is its own, so nothing that stands in the draft's place is written
/// through: a named pipe would hold the game until something read it, and a link would lead the bytes elsewhere.
TEST_F(FilesTest, AReplacementWritesNothingThroughWhatStandsInItsDraftsPlace) {
    ASSERT_TRUE(ReplaceFile(In("elsewhere"), "kept"));
    std::filesystem::create_symlink(In("elsewhere"), In("linked.new"));
    ASSERT_EQ(mkfifo(In("piped.new").c_str(), 0600), 0);
    // With a reader on the pipe, a write through it ends rather than waits, and the test fails instead of hanging.
    const int reader = open(In("piped.new").c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    for (const char* name : {"linked", "piped"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(ReplaceFile(In(name), "new"));
        EXPECT_EQ(ReadFile(In(name)), "new");
    }
    EXPECT_EQ(ReadFile(In("elsewhere")), "kept");
    close(reader);
}

/// A disk with no room (here a limit on the size of a file, which fails the write as a full disk does) leaves the file
/// as it was, says why, and takes the part of the draft that was written away again, so that the failure itself takes
/// none of the room that the save needs.
TEST_F(FilesTest, AReplacementThatFindsNoRoomKeepsTheFileAndLeavesNoDraft) {
    ASSERT_TRUE(ReplaceFile(In("kept"), "old"));
    std::error_code reason;
    const bool written = [&] {
        const FileSizeLimit small(4);
        return ReplaceFile(In("kept"), "longer than four bytes", &reason);
    }();
    EXPECT_FALSE(written);
    EXPECT_EQ(reason, std::errc::file_too_large);
    EXPECT_EQ(ReadFile(In("kept")), "old");
    EXPECT_FALSE(std::filesystem::exists(In("kept.new")));
}

}  // namespace
}  // namespace ferrowind
