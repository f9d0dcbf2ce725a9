#include "core/save/SqliteDataContainer.h"

#include <SQLiteCpp/Transaction.h>
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <sstream>
#include <thread>

#include "engine/base/Files.h"
#include "support/ExpectedErrors.h"
#include "support/FileSizeLimit.h"
#include "support/SaveFiles.h"

namespace ferrowind {
namespace {

using namespace std::chrono_literals;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAre;
using testing::UnorderedElementsAreArray;
namespace fs = std::filesystem;

/// An interval that leaves all the writing to flushes.
constexpr auto kNever = 1h;

/// About what a late game keeps: 50 KB in 250 records, each of which holds the number.
SaveData LateGame(std::int64_t number) {
    SaveData data;
    for (int i = 0; i < 250; ++i) {
        data.push_back({RecordType::HashedString, fmt::format("KEY_{:03}", i), fmt::format("{:>200}", number)});
    }
    return data;
}

/// A disk of its own for the folder, of that size, for the object's life. Mounting it takes privileges.
class SmallDisk {
public:
    SmallDisk(const fs::path& folder, const char* size) : _folder(folder) {
        fs::create_directories(folder);
        if (mount("tmpfs", folder.c_str(), "tmpfs", 0, fmt::format("size={}", size).c_str()) != 0) {
            _problem = std::strerror(errno);
        }
    }
    ~SmallDisk() {
        if (_problem.empty()) umount2(_folder.c_str(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    /// Why there is no such disk; empty when there is.
    const std::string& Problem() const { return _problem; }

    /// Takes every byte that is left, for as long as the file is there.
    void Fill() const {
        const int filler = open((_folder / "filler").c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        const std::string block(4096, 'x');
        while (write(filler, block.data(), block.size()) > 0) {
        }
        close(filler);
    }
    void Free() const { fs::remove(_folder / "filler"); }

private:
    fs::path _folder;
    std::string _problem;
};

/// A file system whose times are whole seconds, as on memory sticks and SD cards, and how one is made in an image and
/// mounted on a folder ({0} is the image, {1} the folder). Each takes privileges and a loop device.
struct WholeSecondFileSystem {
    const char* name;
    const char* make;
    const char* mount;
};

constexpr WholeSecondFileSystem kWholeSecondFileSystems[] = {
    // Inodes too small to hold the finer part of the times.
    {"ext4", "mkfs.ext4 -q -F -I 128 {0}", "mount -o loop {0} {1}"},
    {"exFAT", "mkfs.exfat {0}", "mount.exfat-fuse $(losetup -f --show {0}) {1}"},
};

/// Such a file system on the folder, for the object's life.
class WholeSecondDisk {
public:
    WholeSecondDisk(const WholeSecondFileSystem& kind, const fs::path& folder)
        : _folder(folder), _image(fs::path(folder) += ".img") {
        fs::create_directories(folder);
        std::ofstream(_image).close();
        fs::resize_file(_image, kImageBytes);
        if (!Shell(fmt::format(fmt::runtime(kind.make), Quoted(_image), Quoted(folder)) + " >/dev/null 2>&1")) {
            _problem = fmt::format("cannot make an {} file system here", kind.name);
        } else if (!Shell(fmt::format(fmt::runtime(kind.mount), Quoted(_image), Quoted(folder)) + " 2>&1")) {
            _problem = fmt::format("cannot mount an {} image through a loop device here", kind.name);
        } else {
            _mounted = true;
            std::ofstream(folder / "probe") << "probe";
            struct stat status {};
            if (stat((folder / "probe").c_str(), &status) != 0 || status.st_mtim.tv_nsec != 0) {
                _problem = fmt::format("{} here keeps times finer than a second", kind.name);
            }
        }
    }
    ~WholeSecondDisk() {
        if (_mounted) umount2(_folder.c_str(), 0);
        Shell(fmt::format("losetup -j {} -O NAME -n | xargs -r losetup -d", Quoted(_image)));
    }
    WholeSecondDisk(const WholeSecondDisk&) = delete;
    WholeSecondDisk& operator=(const WholeSecondDisk&) = delete;

    /// Why there is no such disk; empty when there is.
    const std::string& Problem() const { return _problem; }

private:
    static constexpr std::uintmax_t kImageBytes = 16 * 1024 * 1024;

    fs::path _folder;
    fs::path _image;
    bool _mounted = false;
    std::string _problem;
};

/// A file's size and times, as `stat` gives them.
std::tuple<std::int64_t, std::int64_t, std::int64_t> SizeAndTimes(const fs::path& file) {
    struct stat status {};
    stat(file.c_str(), &status);
    return {status.st_size, status.st_mtim.tv_sec * 1'000'000'000LL + status.st_mtim.tv_nsec,
            status.st_ctim.tv_sec * 1'000'000'000LL + status.st_ctim.tv_nsec};
}

void WaitForTheNextSecond() {
    const auto now = std::chrono::system_clock::now();
    std::this_thread::sleep_until(std::chrono::ceil<std::chrono::seconds>(now) + 10ms);
}

/// The records in the order of their names, for comparing more of them than a matcher that takes any order can.
SaveData ByName(SaveData data) {
    std::ranges::sort(data, {}, [](const SavedRecord& record) { return std::tie(record.Type, record.PrefName); });
    return data;
}

std::string BytesOf(const fs::path& file) {
    return (std::ostringstream() << std::ifstream(file, std::ios::binary).rdbuf()).str();
}

/// When the file's content or times last changed, in nanoseconds.
std::int64_t ChangedAt(const fs::path& file) {
    struct stat status {};
    stat(file.c_str(), &status);
    return status.st_ctim.tv_sec * 1'000'000'000LL + status.st_ctim.tv_nsec;
}

ino_t Inode(const fs::path& file) {
    struct stat status {};
    return stat(file.c_str(), &status) == 0 ? status.st_ino : 0;
}

/// Makes the backup one that a game left when it was killed: its last change, KEY_0 to 778, is in its log alone.
void KeepALastChangeInTheLog(const fs::path& backup) {
    SQLite::Database database(backup.string(), SQLite::OPEN_READWRITE);
    database.exec("PRAGMA journal_mode = WAL;");
    sqlite3_db_config(database.getHandle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    database.exec("UPDATE HashedLong SET Value = 778 WHERE PrefName = 'KEY_0'");
}

/// What a player who brings back a backup, or a program that keeps folders alike, does to the save while the game
/// runs, and what the game then says of it.
struct Replacement {
    const char* name;
    void (*make)(const fs::path& save, const fs::path& backup);
    const char* said;
    bool bringsItsLog = false;
};

const Replacement kReplacements[] = {
    {"renamed over", [](const fs::path& save, const fs::path& backup) { fs::rename(backup, save); },
     "another file was put in its place"},
    {"copied over",
     [](const fs::path& save, const fs::path& backup) {
         const ino_t before = Inode(save);
         fs::copy_file(backup, save, fs::copy_options::overwrite_existing);
         ASSERT_EQ(Inode(save), before) << "the copy was not written in place";
     },
     "another program wrote over it"},
    {"copied over with its log",
     [](const fs::path& save, const fs::path& backup) {
         KeepALastChangeInTheLog(backup);
         for (const char* suffix : {"-wal", ""}) {
             fs::copy_file(backup.string() + suffix, save.string() + suffix, fs::copy_options::overwrite_existing);
         }
     },
     "another program wrote over it", true},
    {"deleted", [](const fs::path& save, const fs::path&) { fs::remove(save); }, "it was deleted"},
};

class SqliteDataContainerTest : public testing::Test {
protected:
    /// What a second connection sees.
    SaveData OnDisk() const { return SaveDatabase(_file).ReadAll(); }
    SaveData Reopened() const { return SqliteDataContainer(_file).GetData(); }
    void Execute(const char* sql) const { SQLite::Database(_file.string(), SQLite::OPEN_READWRITE).exec(sql); }
    std::string Query(const char* sql) const { return SQLite::Database(_file.string()).execAndGet(sql).getString(); }
    /// What a replacement put where the save is kept.
    struct Put {
        std::optional<std::string> file;
        std::optional<std::string> log;
    };

    Put PutInPlace(const Replacement& replacement) const {
        const fs::path backup = Backup(_file.parent_path() / "backup");
        replacement.make(_file, backup);
        return {ReadFile(_file), replacement.bringsItsLog ? ReadFile(_file.string() + "-wal") : std::nullopt};
    }

    /// Whether the index of the write-ahead log is beside the file. The game takes it away after the log.
    bool LogIndexBeside() const { return fs::exists(_file.string() + "-shm"); }

    /// The file that the game keeps itself in, beside the save, once the save is not its own: `save-2.db` and on.
    fs::path Fresh(int number) const { return _file.parent_path() / fmt::format("save-{}.db", number); }

    /// What a game finds that is started on the file once the player has renamed it to the save's name, as the game
    /// asks. The file is moved to a folder of its own for that.
    SaveData PlayedAfterRenaming(const fs::path& file) const {
        const fs::path save = _file.parent_path() / fmt::format("played from {}", file.filename().string()) / "save.db";
        fs::create_directories(save.parent_path());
        fs::rename(file, save);
        return SqliteDataContainer(save).GetData();
    }

    /// The first fresh file, renamed to a save, holds generation `number` of `size` records, with `last` saved over
    /// the first of them after the save's own file was lost.
    void ExpectPlayedKept(std::int64_t number, int size, SavedRecord last) const {
        SaveData played = Generation(number, size);
        played.front() = std::move(last);
        EXPECT_TRUE(ByName(PlayedAfterRenaming(Fresh(2))) == ByName(played));
    }

    /// The captured log warns that another program wrote over the save.
    void ExpectWarnedOfACopy() const {
        EXPECT_THAT(testing::internal::GetCapturedStderr(),
                    HasSubstr(fmt::format("The saved game {} is not the game's any more: another program wrote over it",
                                          _file.string())));
    }

    /// The save's path holds what was put there, with nothing of the game's beside it, and that is what opens.
    void ExpectLeftAsPut(const Put& put) const {
        EXPECT_EQ(ReadFile(_file), put.file);
        EXPECT_EQ(ReadFile(_file.string() + "-wal"), put.log);
        EXPECT_FALSE(LogIndexBeside());
        SaveData expected = put.file ? Generation(777) : SaveData{};
        if (put.log) expected.front() = Long("KEY_0", 778);
        EXPECT_THAT(Reopened(), UnorderedElementsAreArray(expected));
    }

    void Overwrite(std::streamoff offset, const std::string& bytes) const {
        std::fstream(_file, std::ios::in | std::ios::out | std::ios::binary).seekp(offset) << bytes;
    }

    /// Runs `write` in another process, and returns once that has stored its first generation.
    void WriteInAnotherProcess(std::chrono::milliseconds interval,
                               const std::function<void(IDataContainer&, std::int64_t)>& write, pid_t& child) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            SqliteDataContainer container(_file, interval);
            container.Replace(Generation(0));
            container.OnPause();
            close(ready[1]);
            for (std::int64_t number = 1;; ++number) write(container, number);
        }
        close(ready[1]);
        char nothing;
        EXPECT_EQ(read(ready[0], &nothing, 1), 0);
        close(ready[0]);
    }

    static void Kill(pid_t child) {
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    }

    /// Kills the other process up to 20 ms after its first generation is stored.
    void KillWhileWriting(std::chrono::milliseconds interval, void (*write)(IDataContainer&, std::int64_t)) {
        pid_t child = 0;
        ASSERT_NO_FATAL_FAILURE(WriteInAnotherProcess(interval, write, child));
        std::this_thread::sleep_for(std::chrono::microseconds(_chance() % 20'000));
        Kill(child);
    }

    TemporaryFolder _folder;
    fs::path _file = _folder.Path() / "save.db";
    std::mt19937 _chance;
};

TEST_F(SqliteDataContainerTest, ValuesComeBackExactlyFromFourTables) {
    const SaveData data = {
        {RecordType::PrefLong, "same", std::numeric_limits<std::int64_t>::min()},
        Long("same", std::numeric_limits<std::int64_t>::max()),
        {RecordType::HashedString, "same", "007"},
        {RecordType::HashedString, "it's", std::string("\"Жук\"'); DROP TABLE HashedLong; --") + '\0' + "tail"},
        {RecordType::HashedDouble, "same", 0.1 + 0.2},
        {RecordType::HashedDouble, "whole", 3.0},
        {RecordType::HashedDouble, "largest", std::numeric_limits<double>::max()},
        {RecordType::HashedDouble, "infinite", -std::numeric_limits<double>::infinity()},
    };
    {
        SqliteDataContainer container(_file, kNever);
        container.Save(Long("same", 1));
        for (const SavedRecord& record : data) container.Save(record);
    }
    EXPECT_THAT(Reopened(), UnorderedElementsAreArray(data));
    EXPECT_EQ(Query("SELECT group_concat(name) FROM sqlite_master WHERE type = 'table'"),
              "PrefLong,HashedLong,HashedString,HashedDouble");
    EXPECT_EQ(Query("SELECT quote(Hash) FROM HashedLong"), "''");
}

TEST_F(SqliteDataContainerTest, NotANumberDoesNotSpoilTheSave) {
    SqliteDataContainer(_file).Save({RecordType::HashedDouble, "money", std::nan("")});
    EXPECT_THAT(Reopened(), ElementsAre(SavedRecord{RecordType::HashedDouble, "money", 0.0}));
}

TEST_F(SqliteDataContainerTest, TheWriterWritesUnasked) {
    SqliteDataContainer container(_file, 5ms);
    container.Save(Long("a", 1));
    for (int tries = 0; tries < 2000 && OnDisk().empty(); ++tries) std::this_thread::sleep_for(5ms);
    EXPECT_THAT(OnDisk(), ElementsAre(Long("a", 1)));
}

TEST_F(SqliteDataContainerTest, AFlushWaitsForThePassThatTheWriterHasBegun) {
    SqliteDataContainer container(_file, 1ms);
    for (std::int64_t number = 1; number <= 20; ++number) {
        container.Replace(Generation(number, 2000));
        std::this_thread::sleep_for(number * 100us);
        container.OnPause();
        ASSERT_EQ(Query("SELECT min(Value) FROM HashedLong"), std::to_string(number));
    }
}

TEST_F(SqliteDataContainerTest, ReplacingDropsWhatWasStoredOrPendingButNotWhatFollows) {
    SqliteDataContainer container(_file, kNever);
    container.Save({RecordType::HashedDouble, "stored", 1.5});
    container.OnPause();
    container.Save(Long("pending"));
    container.Replace({Long("given")});
    container.Save(Long("later"));
    container.OnPause();
    EXPECT_THAT(OnDisk(), UnorderedElementsAre(Long("given"), Long("later")));
}

TEST_F(SqliteDataContainerTest, RangeDeletesSpareTheBoundAndWhatFailsACondition) {
    SqliteDataContainer container(_file, kNever);
    container.Replace({Long("a"), Long("b"), Long("c"), Long("d", 7), Long("e", 7), Long("f")});
    container.DeleteAll(Long("b"), false, {});
    container.DeleteAll(Long("d"), true, std::vector<IDataContainer::Condition>{{"Value", 7}});
    container.Delete(Long("c"));
    container.OnPause();
    EXPECT_THAT(OnDisk(), UnorderedElementsAre(Long("b"), Long("d", 7), Long("f")));
}

TEST_F(SqliteDataContainerTest, AColumnIsAddedOnceWithItsDefault) {
    SqliteDataContainer container(_file, kNever);
    for (int twice = 0; twice < 2; ++twice) {
        container.AddIntColumnIfNeed(RecordType::HashedLong, "Count");
        container.AddStringColumnIfNeed(RecordType::HashedLong, "Note");
    }
    container.Save(Long("a"));
    container.OnPause();
    EXPECT_EQ(Query("SELECT quote(Count) || quote(Note) FROM HashedLong"), "0''");
}

TEST_F(SqliteDataContainerTest, AFailingStatementIsLoggedAndTheRestAreWritten) {
    const ExpectedErrors errors;
    SqliteDataContainer container(_file, kNever);
    Execute(
        "CREATE TRIGGER refuse BEFORE INSERT ON HashedLong WHEN new.PrefName = 'bad' "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    for (const char* name : {"before", "bad", "after"}) container.Save(Long(name));
    container.OnPause();
    EXPECT_THAT(OnDisk(), UnorderedElementsAre(Long("before"), Long("after")));
    EXPECT_THAT(errors.messages, ElementsAre(HasSubstr("refused")));
}

TEST_F(SqliteDataContainerTest, APassThatFindsTheDiskFullIsKeptAndTriedAgain) {
    const ExpectedErrors errors;
    SqliteDataContainer container(_file, kNever);
    {
        // Not a byte may be written, so that folding the log makes no room either.
        const FileSizeLimit full(0);
        container.Save(Long("kept", 1));
        container.Save(Long("changed", 1));
        container.OnPause();
        container.Save(Long("changed", 2));
        container.OnPause();
    }
    EXPECT_TRUE(OnDisk().empty());

    container.OnPause();
    EXPECT_THAT(OnDisk(), UnorderedElementsAre(Long("kept", 1), Long("changed", 2)));
    EXPECT_THAT(errors.messages,
                ElementsAre(AllOf(HasSubstr("Cannot write the save"), HasSubstr(std::strerror(EFBIG)))));
}

/// While the save cannot be written, each record waits with its latest change alone, so that no more wait than there
/// are records; a range delete keeps its place among them, and a game loaded in place of the saved one makes all
/// that waited before it moot. Each case runs twice from a save of KEY_0 to KEY_199 at 0: once to a quit that still
/// cannot write, which counts what waits, and once to the pass that can, after which the save holds the outcome.
TEST_F(SqliteDataContainerTest, WhileTheSaveCannotBeWrittenOnlyTheLatestChangeOfEachRecordWaits) {
    static constexpr int kPasses = 50;
    // A second of the game: every record changes, and one is deleted, to be made again in the next.
    const auto playWhileFailing = [](IDataContainer& container) {
        for (std::int64_t number = 1; number <= kPasses; ++number) {
            for (const SavedRecord& record : Generation(number)) container.Save(record);
            container.Delete(Long(fmt::format("KEY_{}", number)));
            container.OnPause();
        }
    };
    const auto played = [] {
        SaveData data = Generation(kPasses);
        std::erase(data, Long(fmt::format("KEY_{}", kPasses), kPasses));
        return data;
    };
    const struct {
        const char* name;
        std::function<void(IDataContainer&)> change;
        std::size_t waiting;
        std::function<SaveData()> outcome;
    } kCases[] = {
        {"play", playWhileFailing, 200, played},
        {"range deletes among the changes",
         [&](IDataContainer& container) {
             playWhileFailing(container);
             // Names below "KEY_2" go, then those above "KEY_8" that hold 50, each sparing what is saved after it,
             // also where that waits for a later pass.
             container.Save(Long("KEY_1", 60));
             container.DeleteAll(Long("KEY_2"), false, {});
             container.OnPause();
             container.Save(Long("KEY_10", 61));
             container.Save(Long("KEY_85", 7));
             container.DeleteAll(Long("KEY_8"), true, std::vector<IDataContainer::Condition>{{"Value", kPasses}});
             container.Save(Long("KEY_9", kPasses));
             container.OnPause();
         },
         200 + 2,
         [&] {
             // Every record played holds 50, so that both deletes take all in their range.
             SaveData data;
             for (const SavedRecord& record : played()) {
                 if (record.PrefName >= "KEY_2" && record.PrefName <= "KEY_8") data.push_back(record);
             }
             for (const SavedRecord& record : {Long("KEY_10", 61), Long("KEY_85", 7), Long("KEY_9", kPasses)}) {
                 data.push_back(record);
             }
             return data;
         }},
        {"a game loaded",
         [&](IDataContainer& container) {
             playWhileFailing(container);
             container.Replace(Generation(99, 3));
             container.Save(Long("KEY_1", 100));
             container.OnPause();
         },
         3 + GetDatabaseTypes().size(),
         [] {
             return SaveData{Long("KEY_0", 99), Long("KEY_1", 100), Long("KEY_2", 99)};
         }},
    };
    for (const auto& [name, change, waiting, outcome] : kCases) {
        const ExpectedErrors errors;
        for (const bool canWriteInTheEnd : {false, true}) {
            _file = _folder.Path() / fmt::format("{} {}", name, canWriteInTheEnd) / "save.db";
            SqliteDataContainer container(_file, kNever);
            container.Replace(Generation(0));
            container.OnPause();
            {
                // Not a byte may be written, so that folding the log makes no room either.
                const FileSizeLimit full(0);
                change(container);
                if (!canWriteInTheEnd) {
                    EXPECT_THAT(LossAtQuit(container),
                                HasSubstr(fmt::format("The last {} changes to it are lost", waiting)))
                        << name;
                }
            }
            if (canWriteInTheEnd) {
                container.OnPause();
                EXPECT_THAT(OnDisk(), UnorderedElementsAreArray(outcome())) << name;
            }
        }
        EXPECT_THAT(errors.messages, testing::Each(HasSubstr("Cannot write the saved game"))) << name;
    }
}

/// Random changes of two tables that share their names, written by passes that fail or succeed at random, leave the
/// file as the same changes made one by one to a plain map would. A save of "bad" to HashedLong is refused by the
/// file itself, as is a range delete on a column that the table lacks: each is logged by the pass that tries it, also
/// one that then cannot be written, and never again; a save made moot before a pass is not tried.
TEST_F(SqliteDataContainerTest, ChangesWrittenInPassesThatMayFailLeaveWhatTheyWouldOneByOne) {
    using Model = std::map<std::pair<RecordType, std::string>, std::int64_t>;
    static constexpr RecordType kTypes[] = {RecordType::HashedLong, RecordType::PrefLong};
    static constexpr const char* kNames[] = {"a", "b", "bad", "c", "d"};
    static constexpr int kRuns = 250;
    static constexpr int kSteps = 25;
    const auto refused = [](RecordType type, const std::string& name) {
        return type == RecordType::HashedLong && name == "bad";
    };
    const auto asData = [](const Model& model) {
        SaveData data;
        for (const auto& [key, value] : model) data.push_back({key.first, key.second, value});
        return data;
    };
    SqliteDataContainer container(_file, kNever);
    Execute(
        "CREATE TRIGGER refuse BEFORE INSERT ON HashedLong WHEN new.PrefName = 'bad' "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    for (int run = 0; run < kRuns; ++run) {
        SCOPED_TRACE(fmt::format("run {}", run));
        std::mt19937 chance(run);
        const auto pick = [&](auto& options) -> auto& {
            return options[chance() % std::size(options)];
        };
        const auto record = [&] { return SavedRecord{pick(kTypes), pick(kNames), std::int64_t(chance() % 3)}; };
        container.Replace({});
        container.OnPause();
        const ExpectedErrors errors;
        Model model;
        // Whether a refused save waits for the next pass, how many faulty range deletes wait, and how many faulty
        // statements the passes have met.
        bool refusalWaits = false;
        std::size_t faultyDeletesWaiting = 0;
        std::size_t refusals = 0;
        for (int step = 0; step < kSteps; ++step) {
            const auto choice = chance() % 20;
            if (choice < 8) {
                const SavedRecord saved = record();
                container.Save(saved);
                if (refused(saved.Type, saved.PrefName)) {
                    refusalWaits = true;
                } else {
                    model[{saved.Type, saved.PrefName}] = std::get<std::int64_t>(saved.Value);
                }
            } else if (choice < 11) {
                const SavedRecord deleted = record();
                container.Delete(deleted);
                model.erase({deleted.Type, deleted.PrefName});
                if (refused(deleted.Type, deleted.PrefName)) refusalWaits = false;
            } else if (choice < 14) {
                const SavedRecord bound = record();
                const bool greater = chance() % 2 == 0;
                std::vector<IDataContainer::Condition> conditions;
                if (chance() % 2 == 0) conditions.push_back({"Value", bound.Value});
                if (chance() % 4 == 0) {
                    conditions.push_back({"Missing", bound.Value});
                    container.DeleteAll(bound, greater, conditions);
                    ++faultyDeletesWaiting;
                    continue;
                }
                container.DeleteAll(bound, greater, conditions);
                std::erase_if(model, [&](const auto& entry) {
                    const auto& [key, value] = entry;
                    const bool inRange = greater ? key.second > bound.PrefName : key.second < bound.PrefName;
                    return key.first == bound.Type && inRange &&
                           (conditions.empty() || SavedValue(value) == bound.Value);
                });
            } else if (choice < 15) {
                Model given;
                for (auto count = chance() % 5; count > 0; --count) {
                    const SavedRecord saved = record();
                    given[{saved.Type, saved.PrefName}] = std::get<std::int64_t>(saved.Value);
                }
                refusalWaits = given.contains({RecordType::HashedLong, "bad"});
                faultyDeletesWaiting = 0;
                container.Replace(asData(given));
                std::erase_if(given, [&](const auto& entry) { return refused(entry.first.first, entry.first.second); });
                model = std::move(given);
            } else {
                const bool fails = choice < 18;
                refusals += std::exchange(refusalWaits, false) + std::exchange(faultyDeletesWaiting, 0);
                if (fails) {
                    // Not a byte may be written, so that folding the log makes no room either.
                    const FileSizeLimit full(0);
                    container.OnPause();
                } else {
                    container.OnPause();
                    ASSERT_THAT(OnDisk(), UnorderedElementsAreArray(asData(model))) << "step " << step;
                }
            }
        }
        refusals += refusalWaits + faultyDeletesWaiting;
        container.OnPause();
        ASSERT_THAT(OnDisk(), UnorderedElementsAreArray(asData(model)));
        std::size_t logged = 0;
        for (const std::string& message : errors.messages) logged += message.find("Dropped") != std::string::npos;
        ASSERT_EQ(logged, refusals);
    }
}

TEST_F(SqliteDataContainerTest, ALogThatMayGrowNoMoreIsFoldedAndThePassWrittenAtOnce) {
    // A quota, or a limit on the size of a file, fails a write as an I/O error where a full disk says so.
    const ExpectedErrors errors;
    SqliteDataContainer container(_file, kNever);
    container.Replace(Generation(0, 1000));
    container.OnPause();
    Execute("PRAGMA wal_checkpoint(TRUNCATE);");
    {
        // A reader of the file as it was holds the folding back, so that four rewrites of every record pile up in the
        // log.
        SQLite::Database reader(_file.string());
        SQLite::Transaction reading(reader);
        reader.execAndGet("SELECT count(*) FROM HashedLong");
        for (std::int64_t number = 1; number <= 4; ++number) {
            for (const SavedRecord& record : Generation(number, 1000)) container.Save(record);
            container.OnPause();
        }
    }
    const auto logSize = fs::file_size(_file.string() + "-wal");
    ASSERT_GE(logSize, fs::file_size(_file)) << "folding the log must fit under the limit";
    {
        const FileSizeLimit limited(logSize);
        container.Save(Long("after", 3));
        container.OnPause();
    }
    EXPECT_EQ(Query("SELECT group_concat(Value) FROM (SELECT DISTINCT Value FROM HashedLong ORDER BY Value)"), "3,4");
    EXPECT_THAT(errors.messages, testing::IsEmpty());
}

TEST_F(SqliteDataContainerTest, ASaveWithNoRoomToBeReadSaysWhy) {
    SqliteDataContainer(_file).Replace(Generation(1));
    std::string message;
    try {
        const FileSizeLimit full(0);
        SqliteDataContainer container(_file);
    } catch (const std::runtime_error& error) {
        message = error.what();
    }
    EXPECT_THAT(message, HasSubstr(std::strerror(EFBIG)));
}

TEST_F(SqliteDataContainerTest, TheGameNeverFillsADiskThatHadRoomForItsSaveAndALittleMore) {
    const SmallDisk disk(_folder.Path() / "disk", "300k");
    if (!disk.Problem().empty()) GTEST_SKIP() << "Skipped: cannot mount a small disk here: " << disk.Problem();
    _file = _folder.Path() / "disk" / "save.db";
    SaveData expected = LateGame(0);
    {
        SqliteDataContainer container(_file, kNever);
        container.Replace(expected);
        container.OnPause();
        // A few records a pass, on pages all over the file, as a game's second changes them.
        for (int pass = 1; pass <= 300; ++pass) {
            for (auto index = static_cast<std::size_t>(pass % 50); index < expected.size(); index += 50) {
                expected[index].Value = fmt::format("{:>200}", pass);
                container.Save(expected[index]);
            }
            container.OnPause();
        }
    }
    EXPECT_THAT(OnDisk(), UnorderedElementsAreArray(expected));
}

TEST_F(SqliteDataContainerTest, ADiskThatOthersFilledIsMadeRoomOnOrTheLossIsSaidPlainly) {
    const SmallDisk disk(_folder.Path() / "disk", "300k");
    if (!disk.Problem().empty()) GTEST_SKIP() << "Skipped: cannot mount a small disk here: " << disk.Problem();
    _file = _folder.Path() / "disk" / "save.db";
    const ExpectedErrors errors;
    SqliteDataContainer container(_file, kNever);
    container.Replace(LateGame(0));
    container.OnPause();
    Execute("PRAGMA wal_checkpoint(TRUNCATE);");
    container.Save(Long("first", 1));
    container.OnPause();

    disk.Fill();
    container.Save(Long("first", 2));
    container.OnPause();
    EXPECT_TRUE(errors.messages.empty());
    for (const SavedRecord& record : LateGame(1)) container.Save(record);
    container.OnPause();
    EXPECT_THAT(errors.messages, ElementsAre(AllOf(HasSubstr(_file.string()), HasSubstr("database or disk is full"))));
    EXPECT_THAT(LossAtQuit(container), AllOf(HasSubstr(_file.string()), HasSubstr("database or disk is full"),
                                             HasSubstr("The last 250 changes")));

    disk.Free();
    SaveData written = LateGame(0);
    written.push_back(Long("first", 2));
    EXPECT_THAT(OnDisk(), UnorderedElementsAreArray(written));
}

TEST_F(SqliteDataContainerTest, AKilledProcessLeavesWholePasses) {
    const auto saveAndFlush = [](IDataContainer& container, std::int64_t number) {
        for (const SavedRecord& record : Generation(number)) container.Save(record);
        container.OnPause();
    };
    const auto replace = [](IDataContainer& container, std::int64_t number) { container.Replace(Generation(number)); };

    std::int64_t furthest = 0;
    for (int round = 0; round < 40; ++round) {
        ASSERT_NO_FATAL_FAILURE(round % 2 ? KillWhileWriting(1ms, replace) : KillWhileWriting(kNever, saveAndFlush));
        const SaveData data = Reopened();
        ASSERT_EQ(data.size(), Generation(0).size()) << "round " << round;
        const auto number = std::get<std::int64_t>(data.front().Value);
        for (const SavedRecord& record : data) ASSERT_EQ(record, Long(record.PrefName, number)) << "round " << round;
        furthest = std::max(furthest, number);
    }
    EXPECT_GT(furthest, 0);
}

/// The writer finds out unasked, writes nothing more to the file that is there now, takes its log away from it, and
/// keeps the whole game as played in a fresh file beside it: what the save's own file held when it was opened, a column
/// added to a table, what was only in the log, what was waiting, and what is played after, up to a quit that says where
/// the game is and loses nothing.
TEST_F(SqliteDataContainerTest, ASavePutInItsPlaceWhileTheGameRunsIsLeftAsPutAndTheGameAsPlayedIsKeptBesideIt) {
    for (const Replacement& replacement : kReplacements) {
        SCOPED_TRACE(replacement.name);
        _file = _folder.Path() / replacement.name / "save.db";
        SaveData played = Generation(2);
        SqliteDataContainer(_file).Replace(played);
        const ExpectedErrors errors;
        testing::internal::CaptureStderr();
        Put put;
        {
            SqliteDataContainer container(_file, 5ms);
            container.AddIntColumnIfNeed(RecordType::HashedLong, "Count");
            container.Save(Long("logged", 1));
            container.OnPause();
            ASSERT_NO_FATAL_FAILURE(put = PutInPlace(replacement));
            container.Save(Long("waiting", 1));
            for (int tries = 0; tries < 2000 && !fs::exists(Fresh(2)); ++tries) {
                container.Save(Long("KEY_0", tries));
                played.front() = Long("KEY_0", tries);
                std::this_thread::sleep_for(5ms);
            }
            container.Save(Long("after", 1));
            container.OnPause();
            EXPECT_EQ(LossAtQuit(container), "");
        }
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_THAT(errors.messages, testing::IsEmpty());
        EXPECT_THAT(said, HasSubstr(fmt::format("The saved game {} is not the game's any more: {}", _file.string(),
                                                replacement.said)));
        // A log that came with the file put there would be taken up by the fresh file renamed to the save's name.
        const std::string moveAway =
            fmt::format(", but first move away {}-wal, which is not the game's and would spoil it", _file.string());
        const std::string howToPlay =
            fmt::format("rename it to save.db to play it{}.", replacement.bringsItsLog ? moveAway : "");
        EXPECT_THAT(said, HasSubstr(fmt::format("The game as played is kept in {} instead, and saved there from now "
                                                "on: {}",
                                                Fresh(2).string(), howToPlay)));
        EXPECT_THAT(said, HasSubstr(fmt::format("The game as played is kept in {}, not in {}: {}", Fresh(2).string(),
                                                _file.string(), howToPlay)));
        // What the quit asks, in a copy of the folder as the game left it.
        const fs::path playing = _folder.Path() / fmt::format("playing {}", replacement.name) / "save.db";
        fs::create_directories(playing.parent_path());
        for (const char* suffix : {"", "-wal"}) {
            std::error_code absent;
            fs::copy_file(_file.string() + suffix, playing.string() + suffix, absent);
        }
        if (said.find(moveAway) != std::string::npos) fs::remove(playing.string() + "-wal");
        fs::copy_file(Fresh(2), playing, fs::copy_options::overwrite_existing);
        for (const char* name : {"logged", "waiting", "after"}) played.push_back(Long(name, 1));
        EXPECT_THAT(SqliteDataContainer(playing).GetData(), UnorderedElementsAreArray(played));
        ExpectLeftAsPut(put);
        EXPECT_EQ(
            SQLite::Database(Fresh(2).string()).execAndGet("SELECT quote(Count) FROM HashedLong LIMIT 1").getString(),
            "0");
    }
}

/// Once the fresh file is put in place of too, the game moves on to another, with the game loaded in place of the
/// saved one before either. A name that anything holds, also where only a log of that name stands, is passed over and
/// left as it is.
TEST_F(SqliteDataContainerTest, ASecondLossMovesOnToAnotherFreshFileAndATakenNameIsLeftAsItIs) {
    const auto writeFile = [](const fs::path& file, const char* bytes) { std::ofstream(file) << bytes; };
    writeFile(Fresh(2), "Not a save, but somebody's.");
    writeFile(Fresh(3).string() + "-wal", "A log alone.");
    SqliteDataContainer(_file).Save({RecordType::HashedString, "before the load", "gone"});
    testing::internal::CaptureStderr();
    std::string putOver;
    {
        SqliteDataContainer container(_file, kNever);
        container.Replace(Generation(1));
        container.OnPause();
        fs::rename(Backup(_folder.Path() / "first"), _file);
        container.Save(Long("KEY_0", 2));
        container.OnPause();
        ASSERT_TRUE(fs::exists(Fresh(4)));
        fs::rename(Backup(_folder.Path() / "second"), Fresh(4));
        putOver = BytesOf(Fresh(4));
        container.Save(Long("KEY_1", 3));
        container.OnPause();
        EXPECT_EQ(LossAtQuit(container), "");
    }
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_THAT(said, HasSubstr(fmt::format("The saved game {} is not the game's any more: another file was put in its "
                                            "place while the game ran, and is left as it is. The game as played is "
                                            "kept in {} instead",
                                            Fresh(4).string(), Fresh(5).string())));
    EXPECT_THAT(
        said, HasSubstr(fmt::format("The game as played is kept in {}, not in {}", Fresh(5).string(), _file.string())));
    EXPECT_EQ(ReadFile(Fresh(2)), "Not a save, but somebody's.");
    EXPECT_EQ(ReadFile(Fresh(3).string() + "-wal"), "A log alone.");
    EXPECT_FALSE(fs::exists(Fresh(3)));
    EXPECT_TRUE(BytesOf(Fresh(4)) == putOver);
    SaveData played = Generation(1);
    played[0] = Long("KEY_0", 2);
    played[1] = Long("KEY_1", 3);
    EXPECT_THAT(PlayedAfterRenaming(Fresh(5)), UnorderedElementsAreArray(played));
}

/// Where the fresh file cannot be made or written, the game says so once, naming it and why, and tries again at each
/// pass; once it can, the whole game as played is there. A quit that still cannot make it fails, saying what is lost.
TEST_F(SqliteDataContainerTest, WhileNoFreshFileCanBeMadeTheGameKeepsTryingAndAQuitThatCannotSaysWhatIsLost) {
    const struct {
        const char* name;
        bool onASmallDisk;
        std::function<void(const fs::path& save, const SmallDisk* disk)> lose;
        std::function<void(const fs::path& save, const SmallDisk* disk)> giveBack;
        const char* why;
    } kCases[] = {
        {"the folder removed", false,
         [](const fs::path& save, const SmallDisk*) { fs::remove_all(save.parent_path()); },
         [](const fs::path& save, const SmallDisk*) { fs::create_directories(save.parent_path()); },
         "cannot be made: No such file or directory"},
        // Copied over in place, so that the room of the game's file is free before the disk fills, and only its log
        // and the log's index are given back, which cannot hold the whole game.
        {"the disk full", true,
         [](const fs::path& save, const SmallDisk* disk) {
             fs::copy_file(Backup(save.parent_path() / "backup"), save, fs::copy_options::overwrite_existing);
             disk->Fill();
         },
         [](const fs::path&, const SmallDisk* disk) { disk->Free(); }, "cannot be written: database or disk is full"},
    };
    // Far more than the log and its index hold, 180 KB.
    constexpr int kRecords = 5000;
    for (const auto& [name, onASmallDisk, lose, giveBack, why] : kCases) {
        for (const bool givenBack : {false, true}) {
            SCOPED_TRACE(fmt::format("{}, {}", name, givenBack ? "then given back" : "to the end"));
            const fs::path folder = _folder.Path() / fmt::format("{} {}", name, givenBack);
            std::optional<SmallDisk> disk;
            if (onASmallDisk) {
                disk.emplace(folder, "1m");
                if (!disk->Problem().empty()) {
                    GTEST_SKIP() << "Skipped: cannot mount a small disk here: " << disk->Problem();
                }
            }
            _file = folder / "data" / "save.db";
            const ExpectedErrors errors;
            SqliteDataContainer container(_file, kNever);
            container.Replace(Generation(1, kRecords));
            container.OnPause();
            // The next pass cuts the log back, which the first one left as long as the whole game.
            container.Save(Long("KEY_0", 1));
            container.OnPause();
            lose(_file, disk ? &*disk : nullptr);
            for (std::int64_t pass = 2; pass <= 4; ++pass) {
                container.Save(Long("KEY_0", pass));
                container.OnPause();
            }
            EXPECT_THAT(errors.messages, ElementsAre(AllOf(HasSubstr(_file.string()), HasSubstr(Fresh(2).string()),
                                                           HasSubstr(why), HasSubstr("keeps trying"))));
            if (!givenBack) {
                EXPECT_THAT(LossAtQuit(container), AllOf(HasSubstr(_file.string()), HasSubstr(Fresh(2).string()),
                                                         HasSubstr(why), HasSubstr("The game as played is lost.")));
                EXPECT_FALSE(fs::exists(Fresh(2)));
                continue;
            }
            giveBack(_file, disk ? &*disk : nullptr);
            container.Save(Long("KEY_1", 5));
            container.OnPause();
            EXPECT_EQ(LossAtQuit(container), "");
            SaveData played = Generation(1, kRecords);
            played[0] = Long("KEY_0", 4);
            played[1] = Long("KEY_1", 5);
            EXPECT_TRUE(ByName(PlayedAfterRenaming(Fresh(2))) == ByName(played));
        }
    }
}

/// A pass that takes its time, as loading a cloud copy makes one, and a backup renamed over the save while it writes.
TEST_F(SqliteDataContainerTest, ASavePutInItsPlaceWhileAPassWritesIsSeenAtTheNext) {
    const ExpectedErrors errors;
    Put put;
    {
        SqliteDataContainer container(_file, kNever);
        container.Replace(Generation(1));
        container.OnPause();
        const fs::path backup = Backup(_folder.Path() / "backup");
        const fs::path log = _file.string() + "-wal";
        const auto logBefore = fs::file_size(log);
        container.Replace(Generation(2, 200'000));
        {
            std::jthread pass([&] { container.OnPause(); });
            while (fs::file_size(log) == logBefore) {
            }
            fs::rename(backup, _file);
        }
        put.file = ReadFile(_file);
        container.Save(Long("KEY_0", 3));
        container.OnPause();
        EXPECT_EQ(LossAtQuit(container), "");
    }
    EXPECT_THAT(errors.messages, testing::IsEmpty());
    ExpectLeftAsPut(put);
    ExpectPlayedKept(2, 200'000, Long("KEY_0", 3));
}

/// Where the save is a link, the database keeps its log beside the file linked to; that is where a backup is put back,
/// and where the game's log must not stay beside it. The game as played goes beside the link, where the player looks
/// for the save and where renaming it to the save's name plays it.
TEST_F(SqliteDataContainerTest, ASaveThatIsALinkIsWatchedWhereItsFileIs) {
    for (const Replacement& replacement : kReplacements) {
        SCOPED_TRACE(replacement.name);
        const fs::path real = _folder.Path() / replacement.name / "elsewhere" / "save.db";
        const fs::path link = _folder.Path() / replacement.name / "data" / "save.db";
        fs::create_directories(real.parent_path());
        fs::create_directories(link.parent_path());
        fs::create_symlink(real, link);
        const fs::path fresh = link.parent_path() / "save-2.db";
        const ExpectedErrors errors;
        testing::internal::CaptureStderr();
        SaveData played = Generation(1);
        Put put;
        {
            SqliteDataContainer container(link, 5ms);
            container.Replace(played);
            container.OnPause();
            ASSERT_TRUE(fs::exists(real.string() + "-wal")) << "the log is not beside the file linked to";
            _file = real;
            ASSERT_NO_FATAL_FAILURE(put = PutInPlace(replacement));
            for (int tries = 0; tries < 2000 && LogIndexBeside(); ++tries) {
                container.Save(Long("KEY_0", tries));
                played.front() = Long("KEY_0", tries);
                std::this_thread::sleep_for(5ms);
            }
            container.OnPause();
            EXPECT_EQ(LossAtQuit(container), "");
        }
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_THAT(errors.messages, testing::IsEmpty());
        EXPECT_THAT(said, HasSubstr(fmt::format("The saved game {} (a link to {}) is not the game's any more: {}",
                                                link.string(), real.string(), replacement.said)));
        EXPECT_THAT(said, HasSubstr(fmt::format("The game as played is kept in {} instead", fresh.string())));
        EXPECT_THAT(said, HasSubstr(fmt::format("The game as played is kept in {}, not in {} (a link to {})",
                                                fresh.string(), link.string(), real.string())));
        ExpectLeftAsPut(put);
        EXPECT_FALSE(fs::exists(Fresh(2))) << "the game as played went beside the file linked to";
        EXPECT_THAT(PlayedAfterRenaming(fresh), UnorderedElementsAreArray(played));
    }
}

/// Where file times are whole seconds, a copy of the same size in the same second as the game's last write of the file
/// leaves its size and times as they were: its content tells.
class WholeSecondTimesTest : public SqliteDataContainerTest,
                             public testing::WithParamInterface<WholeSecondFileSystem> {};

TEST_P(WholeSecondTimesTest, ASameSizeCopyInTheSecondOfTheGamesLastWriteIsSeen) {
    const WholeSecondDisk disk(GetParam(), _folder.Path() / "disk");
    if (!disk.Problem().empty()) GTEST_SKIP() << "Skipped: " << disk.Problem();
    // The same records with another number of the same width make a file of the same size.
    const fs::path backup = _folder.Path() / "disk" / "backup" / "backup.db";
    SqliteDataContainer(backup).Replace(Generation(6, 2000));
    SQLite::Database(backup.string(), SQLite::OPEN_READWRITE).exec("PRAGMA journal_mode = DELETE;");
    bool alike = false;
    // A slow second may pass before the copy lands; then the times differ, and another try is made.
    for (int attempt = 0; attempt < 5 && !alike; ++attempt) {
        _file = _folder.Path() / "disk" / std::to_string(attempt) / "save.db";
        const ExpectedErrors errors;
        testing::internal::CaptureStderr();
        Put put;
        {
            SqliteDataContainer container(_file, kNever);
            WaitForTheNextSecond();
            // Enough pages that the pass folds its log into the file, and then a look at the file as folded.
            container.Replace(Generation(5, 2000));
            container.OnPause();
            container.OnPause();
            const auto before = SizeAndTimes(_file);
            ASSERT_EQ(std::get<0>(before), fs::file_size(backup));
            ASSERT_TRUE(Shell(fmt::format("cp {} {}", Quoted(backup), Quoted(_file))));
            alike = SizeAndTimes(_file) == before;
            put.file = ReadFile(_file);
            container.Save(Long("KEY_0", 7));
            container.OnPause();
            EXPECT_EQ(LossAtQuit(container), "");
        }
        EXPECT_THAT(errors.messages, testing::IsEmpty());
        ExpectWarnedOfACopy();
        EXPECT_EQ(ReadFile(_file), put.file);
        EXPECT_FALSE(fs::exists(_file.string() + "-wal"));
        EXPECT_THAT(Reopened(), UnorderedElementsAreArray(Generation(6, 2000)));
        ExpectPlayedKept(5, 2000, Long("KEY_0", 7));
    }
    EXPECT_TRUE(alike) << "no copy landed in the second of the game's last write";
}

INSTANTIATE_TEST_SUITE_P(FileSystems, WholeSecondTimesTest, testing::ValuesIn(kWholeSecondFileSystems),
                         [](const auto& kind) { return std::string(kind.param.name); });

/// A pass held inside its transaction, as a neighbour that writes holds it or a slow disk does, while a backup is
/// copied over the save: what the pass then writes goes to the log alone, and the copy is seen at the next look.
TEST_F(SqliteDataContainerTest, ACopyOverTheSaveWhileAPassIsHeldIsSeenAndLeftAsPut) {
    if (!Installed("cp")) GTEST_SKIP() << "Skipped: no cp here";
    const ExpectedErrors errors;
    testing::internal::CaptureStderr();
    Put put;
    {
        SqliteDataContainer container(_file, kNever);
        container.Replace(Generation(1));
        container.OnPause();
        const fs::path backup = Backup(_folder.Path() / "backup");
        // Enough pages that the log is due to be folded once the pass is written.
        container.Replace(Generation(2, 2000));
        {
            SQLite::Database neighbour(_file.string(), SQLite::OPEN_READWRITE);
            neighbour.exec("BEGIN IMMEDIATE");
            std::jthread pass([&] { container.OnPause(); });
            std::this_thread::sleep_for(200ms);
            ASSERT_TRUE(Shell(fmt::format("cp {} {}", Quoted(backup), Quoted(_file))));
            put.file = ReadFile(_file);
            neighbour.exec("ROLLBACK");
        }
        container.Save(Long("KEY_0", 3));
        container.OnPause();
        EXPECT_EQ(LossAtQuit(container), "");
    }
    EXPECT_THAT(errors.messages, testing::IsEmpty());
    ExpectWarnedOfACopy();
    ExpectLeftAsPut(put);
    ExpectPlayedKept(2, 2000, Long("KEY_0", 3));
}

/// What other programs do to a save without changing a record: fold the game's log into it, as a backup script
/// begins, or set its times.
TEST_F(SqliteDataContainerTest, NeighboursThatChangeNoRecordRaiseNoAlarm) {
    const struct {
        const char* name;
        const char* program;
        std::function<std::string(const fs::path&)> command;
    } kNeighbours[] = {
        {"a passive fold", "sqlite3",
         [](const fs::path& save) {
             return fmt::format("sqlite3 -cmd '.timeout 2000' {} 'PRAGMA wal_checkpoint(PASSIVE)'", Quoted(save));
         }},
        {"a fold that cuts the log", "sqlite3",
         [](const fs::path& save) {
             return fmt::format("sqlite3 -cmd '.timeout 2000' {} 'PRAGMA wal_checkpoint(TRUNCATE)'", Quoted(save));
         }},
        {"touch", "touch", [](const fs::path& save) { return fmt::format("touch {}", Quoted(save)); }},
        {"touch, back to another year", "touch",
         [](const fs::path& save) { return fmt::format("touch -d 2020-01-01T00:00:00 {}", Quoted(save)); }},
        {"the times read put back, to the second", "touch",
         [](const fs::path& save) { return fmt::format("touch -d @$(stat -c %Y {0}) {0}", Quoted(save)); }},
    };
    const ExpectedErrors errors;
    for (const auto& [name, program, command] : kNeighbours) {
        SCOPED_TRACE(name);
        if (!Installed(program)) {
            ADD_FAILURE() << "Cannot try " << name << ": no " << program << " here";
            continue;
        }
        _file = _folder.Path() / name / "save.db";
        SaveData played = Generation(0);
        {
            SqliteDataContainer container(_file, kNever);
            container.Replace(played);
            container.OnPause();
            for (int round = 1; round <= 3; ++round) {
                // A few changes, which stay in the log for the neighbour to fold.
                for (int i = 0; i < 3; ++i) {
                    played[static_cast<std::size_t>(i * 60)] = Long(fmt::format("KEY_{}", i * 60), round);
                    container.Save(played[static_cast<std::size_t>(i * 60)]);
                }
                container.OnPause();
                const auto before = ChangedAt(_file);
                // Past a tick of the kernel's clock, so that the neighbour's change shows in the file's times.
                std::this_thread::sleep_for(20ms);
                ASSERT_TRUE(Shell(command(_file) + " >/dev/null"));
                ASSERT_NE(ChangedAt(_file), before) << "the neighbour did not touch the file";
                container.Save(Long("KEY_199", round));
                played.back() = Long("KEY_199", round);
                container.OnPause();
            }
            EXPECT_EQ(LossAtQuit(container), "");
        }
        EXPECT_THAT(errors.messages, testing::IsEmpty());
        EXPECT_THAT(Reopened(), UnorderedElementsAreArray(played));
    }
}

/// The player is asked to rename the fresh file to the save's name, which leaves its log behind: a game killed after a
/// few passes into the fresh file has them in the file itself.
TEST_F(SqliteDataContainerTest, AGameKilledOnceItsSavePutInItsPlaceWasSeenLeavesThatAsPutAndTheFreshFileWholeAlone) {
    constexpr std::int64_t kPassesAfterTheMove = 3;
    const ExpectedErrors errors;
    for (const Replacement& replacement : kReplacements) {
        SCOPED_TRACE(replacement.name);
        _file = _folder.Path() / fmt::format("killed {}", replacement.name) / "save.db";
        const fs::path written = _folder.Path() / fmt::format("written {}", replacement.name);
        // Nothing to write till the game has moved to the fresh file, so that no pass is under way as the save is put
        // in its place; then a few whole passes into the fresh file.
        const auto writeOnceMoved = [freshLog = Fresh(2).string() + "-wal", written, passes = std::int64_t{0}](
                                        IDataContainer& container, std::int64_t) mutable {
            if (passes == kPassesAfterTheMove || !fs::exists(freshLog)) {
                std::this_thread::sleep_for(1ms);
                return;
            }
            container.Save(Long("KEY_0", ++passes));
            container.OnPause();
            if (passes == kPassesAfterTheMove) std::ofstream{written};
        };
        pid_t game = 0;
        ASSERT_NO_FATAL_FAILURE(WriteInAnotherProcess(5ms, writeOnceMoved, game));
        Put put;
        ASSERT_NO_FATAL_FAILURE(put = PutInPlace(replacement));
        for (int tries = 0; tries < 2000 && !fs::exists(written); ++tries) std::this_thread::sleep_for(5ms);
        ASSERT_NO_FATAL_FAILURE(Kill(game));
        ASSERT_TRUE(fs::exists(written)) << "the game did not move to a fresh file";
        ExpectLeftAsPut(put);
        SaveData played = Generation(0);
        played.front() = Long("KEY_0", kPassesAfterTheMove);
        EXPECT_THAT(PlayedAfterRenaming(Fresh(2)), UnorderedElementsAreArray(played));
    }
}

TEST_F(SqliteDataContainerTest, ADamagedSaveIsRefusedAndLeftAsItIs) {
    constexpr int kPage = 4096;
    const struct {
        const char* name;
        std::function<void()> damage;
        const char* reason;
    } damages[] = {
        {"not a database", [&] { std::ofstream(_file) << "These are not the bytes of a database."; },
         "file is not a database"},
        {"header wiped", [&] { Overwrite(0, std::string(100, '\0')); }, "file is not a database"},
        {"cut short", [&] { fs::resize_file(_file, fs::file_size(_file) / 2); }, "malformed"},
        {"a page of noise", [&] { Overwrite(3 * kPage, std::string(kPage, 'x')); }, "it is damaged"},
        {"a name changed", [&] { Overwrite(static_cast<int>(BytesOf(_file).rfind("KEY_199")), "KEY_x"); },
         "it is damaged"},
        {"a column lost", [&] { Execute("ALTER TABLE HashedString DROP COLUMN Hash"); }, "no such column: Hash"},
        {"a table lost", [&] { Execute("DROP TABLE HashedLong"); }, "its table HashedLong is missing"},
        {"text for a long", [&] { Execute("UPDATE HashedLong SET Value = 'many' WHERE PrefName = 'KEY_7'"); },
         "the value of \"KEY_7\" is not a HashedLong"},
        {"text for a double", [&] { Execute("INSERT INTO HashedDouble VALUES('money', 'much', '')"); },
         "the value of \"money\" is not a HashedDouble"},
        // Where a save replaces a record, these would add a row beside it.
        {"a table without its key",
         [&] {
             Execute(
                 "ALTER TABLE HashedLong RENAME TO Keyed;"
                 "CREATE TABLE HashedLong (PrefName TEXT, Value INTEGER, Hash TEXT);"
                 "INSERT INTO HashedLong SELECT * FROM Keyed; INSERT INTO HashedLong SELECT * FROM Keyed;"
                 "DROP TABLE Keyed");
         },
         "its table HashedLong has no key on PrefName"},
        {"a key of more than the name",
         [&] {
             Execute(
                 "ALTER TABLE HashedString RENAME TO Keyed;"
                 "CREATE TABLE HashedString (PrefName TEXT, Value TEXT, Hash TEXT, PRIMARY KEY (PrefName, Value));"
                 "DROP TABLE Keyed");
         },
         "its table HashedString has no key on PrefName"},
        {"another program's file",
         [&] {
             fs::remove(_file);
             SQLite::Database(_file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE)
                 .exec("CREATE TABLE notes (line TEXT); INSERT INTO notes VALUES ('Buy milk.')");
         },
         "it holds none of the game's tables, but notes"},
    };
    for (const auto& [name, damage, reason] : damages) {
        _file = _folder.Path() / name / "save.db";
        SqliteDataContainer(_file).Replace(Generation(1));
        damage();
        const std::string before = BytesOf(_file);
        EXPECT_THAT([&] { Reopened(); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr(reason))) << name;
        EXPECT_TRUE(BytesOf(_file) == before) << name;
        for (const char* beside : {"-wal", "-shm"}) EXPECT_FALSE(fs::exists(_file.string() + beside)) << name << beside;
    }
}

/// The database and the files that SQLite keeps beside it are opened only when they are regular files: a named pipe
/// among them would hold the game for ever, and a device may never end. What stands there is left as it is.
TEST_F(SqliteDataContainerTest, WhatIsNoRegularFileWhereTheSaveIsKeptIsRefusedAtOnce) {
    const std::pair<const char*, std::function<void(const fs::path&)>> kCases[] = {
        {"save.db", [](const fs::path& at) { ASSERT_EQ(mkfifo(at.c_str(), 0600), 0); }},
        {"save.db-journal", [](const fs::path& at) { ASSERT_EQ(mkfifo(at.c_str(), 0600), 0); }},
        {"save.db-wal", [](const fs::path& at) { ASSERT_EQ(mkfifo(at.c_str(), 0600), 0); }},
        {"save.db-shm", [](const fs::path& at) { fs::create_directory(at); }},
        {"save.db", [](const fs::path& at) { fs::create_symlink("/dev/zero", at); }},
    };
    int round = 0;
    for (const auto& [name, make] : kCases) {
        const fs::path folder = _folder.Path() / std::to_string(++round);
        _file = folder / "save.db";
        SqliteDataContainer(_file).Replace(Generation(1));
        fs::remove(folder / name);
        make(folder / name);
        const fs::file_type kind = fs::symlink_status(folder / name).type();
        EXPECT_THAT([&] { Reopened(); },
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr((folder / name).string() + " is a")))
            << name;
        EXPECT_EQ(fs::symlink_status(folder / name).type(), kind) << name;
    }
}

TEST_F(SqliteDataContainerTest, AFileWithoutTablesIsAGameNotYetBegun) {
    SqliteDataContainer(_file).Replace(Generation(1));
    for (const RecordType type : GetDatabaseTypes()) Execute(fmt::format("DROP TABLE {}", EnumName(type)).c_str());
    SqliteDataContainer(_file).Save(Long("a"));
    EXPECT_THAT(Reopened(), ElementsAre(Long("a")));
}

TEST_F(SqliteDataContainerTest, AFolderServesOneGameAtATime) {
    {
        SqliteDataContainer first(_file);
        EXPECT_THROW(Reopened(), std::runtime_error);
        first.Save(Long("a"));
    }
    EXPECT_THAT(Reopened(), ElementsAre(Long("a")));
}

}  // namespace
}  // namespace ferrowind
