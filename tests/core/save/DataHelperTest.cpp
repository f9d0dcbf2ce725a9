#include <gmock/gmock.h>

#include <cmath>

#include "core/save/SaveDatabase.h"
#include "core/save/TycoonDataHelper.h"
#include "engine/content/Preferences.h"
#include "support/ExpectedErrors.h"
#include "support/FileSizeLimit.h"
#include "support/SaveTest.h"

namespace ferrowind {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

class DataHelperTest : public SaveTest {
protected:
    SaveData OnDisk() const { return SaveDatabase(_file).ReadAll(); }

    const std::filesystem::path _file = _dataFolder.Path() / "save.db";
};

/// Saves something in each of the hooks that the store has to wait for.
struct LastMinuteWriter : Component {
    void OnPause(bool) override { Context::DataHelper->SetLong("paused", 1); }
    void OnDestroy() override { Context::DataHelper->SetLong("destroyed", 1); }
};

TEST_F(DataHelperTest, ReadingAMissingNameLeavesNoTrace) {
    EXPECT_EQ(Save().GetLong("a"), 0);
    EXPECT_EQ(Save().GetDouble("a"), 0);
    EXPECT_EQ(Save().GetString("a"), "");
    EXPECT_EQ(Save().GetPrefLong("a"), 0);
    EXPECT_TRUE(Save().GetData().empty());
}

TEST_F(DataHelperTest, EachTypeKeepsItsOwnValueOfANameAcrossARestart) {
    Save().SetLong("a", 1);
    Save().SetDouble("a", 0.1);
    Save().SetString("a", "text");
    Save().SetPrefLong("a", 2);
    Save().SetLong("gone", 3);
    Save().Delete(HashedLong{"gone"});
    EXPECT_EQ(Save().Get<HashedLong>().size(), 1u);
    RestartOnSameSave();
    EXPECT_EQ(Save().GetLong("a"), 1);
    EXPECT_EQ(Save().GetDouble("a"), 0.1);
    EXPECT_EQ(Save().GetString("a"), "text");
    EXPECT_EQ(Save().GetPrefLong("a"), 2);
    EXPECT_EQ(Save().Get<HashedLong>("gone"), nullptr);
}

/// A walk over a type's records stands on them, and a change in its course could free the record under it or move the
/// rest. Every change is refused while a walk goes on, before it is made; the walk sees each record once, and the save
/// is as it was.
TEST_F(DataHelperTest, EveryChangeDuringAWalkOverTheRecordsIsRefusedAndChangesNothing) {
    constexpr int kRecords = 100;
    const auto nameOf = [](int i) { return "r" + std::to_string(i); };
    for (int i = 0; i < kRecords; ++i) Save().SetLong(nameOf(i), i);
    const std::pair<std::string_view, std::function<void(const HashedLong&)>> changes[] = {
        {"deleting the record walked", [](const HashedLong& record) { Save().Delete(record); }},
        {"adding a record", [](const HashedLong& record) { Save().SetLong(record.PrefName + "+", 1); }},
        {"changing the record walked", [](const HashedLong& record) { Save().AppendLong(record.PrefName, 1); }},
        {"adding a record of another type", [](const HashedLong& record) { Save().SetDouble(record.PrefName, 1); }},
        {"replacing the whole save", [](const HashedLong&) { Save().Clear(); }},
    };
    std::string lastRefusal;
    for (const auto& [change, make] : changes) {
        int walked = 0;
        int refused = 0;
        for (const HashedLong& record : Save().Get<HashedLong>()) {
            ++walked;
            try {
                make(record);
            } catch (const std::logic_error& error) {
                ++refused;
                lastRefusal = error.what();
            }
        }
        EXPECT_EQ(walked, kRecords) << change;
        EXPECT_EQ(refused, kRecords) << change;
    }
    EXPECT_THAT(lastRefusal, HasSubstr("while its records are walked"));

    // A walk left by an error is over too.
    const auto walkUntilAnError = [] {
        for (const HashedLong& record : Save().Get<HashedLong>()) throw std::runtime_error(record.PrefName);
    };
    EXPECT_THROW(walkUntilAnError(), std::runtime_error);
    Save().SetLong("after", 1);
    RestartOnSameSave();
    std::vector<std::string> expected = {"after", DataHelper::PAUSE_GAME_TIME_PREF};
    for (int i = 0; i < kRecords; ++i) expected.push_back(nameOf(i));
    std::vector<std::string> names;
    for (const HashedLong& record : Save().Get<HashedLong>()) names.push_back(record.PrefName);
    EXPECT_THAT(names, testing::UnorderedElementsAreArray(expected));
    EXPECT_EQ(Save().Get<HashedDouble>().size(), 0u);
    for (int i = 0; i < kRecords; ++i) EXPECT_EQ(Save().GetLong(nameOf(i)), i) << nameOf(i);
}

/// A walk stands on the store that it began on, so neither that store nor one that a move would replace moves while it
/// goes on; a store moved when no walk goes on takes every record and refuses nothing.
TEST_F(DataHelperTest, AStoreWhoseRecordsAreWalkedIsNotMoved) {
    const TemporaryFolder folders[2];
    std::optional<DataHelper> walked(OpenSave(folders[0].Path()));
    std::optional<DataHelper> other(OpenSave(folders[1].Path()));
    walked->SetLong("a", 1);
    for (const HashedLong& record : walked->Get<HashedLong>()) {
        EXPECT_THROW(DataHelper{std::move(*walked)}, std::logic_error) << record.PrefName;
        EXPECT_THROW(*walked = std::move(*other), std::logic_error) << record.PrefName;
        EXPECT_THROW(*other = std::move(*walked), std::logic_error) << record.PrefName;
    }
    EXPECT_EQ(walked->GetLong("a"), 1);
    DataHelper moved(std::move(*walked));
    moved.SetLong("b", 2);
    *other = std::move(moved);
    other->SetLong("c", 3);
    EXPECT_EQ(other->GetLong("a") + other->GetLong("b") + other->GetLong("c"), 6);
}

TEST_F(DataHelperTest, AppendsSaturateAndThenClamp) {
    constexpr auto kMin = std::numeric_limits<std::int64_t>::min();
    constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
    const struct {
        std::int64_t stored, added, min, max, expected;
    } cases[] = {
        {0, 5, kMin, kMax, 5},    {0, 5, 0, 3, 3},         {4, -10, 0, kMax, 0},
        {kMax, 1, 0, kMax, kMax}, {kMin, -1, -7, 100, -7}, {0, 5, 10, 0, 10},
    };
    for (const auto& [stored, added, min, max, expected] : cases) {
        Save().SetLong("a", stored);
        EXPECT_EQ(Save().AppendLong("a", added, min, max), expected);
        EXPECT_EQ(Save().GetLong("a"), expected);
    }
    Save().AppendPrefLong("a", kMax);
    EXPECT_EQ(Save().AppendPrefLong("a", 1), kMax);
    Save().AppendDouble("a", 1.7e308);
    EXPECT_EQ(Save().AppendDouble("a", 1e308), std::numeric_limits<double>::max());
}

/// No rule of the game gives a saved infinity or NaN a meaning, and one would spread through every sum that it enters.
/// From the disk or from a cloud copy, each is read as 0, with a warning that names it.
TEST_F(DataHelperTest, ADoubleThatIsNoFiniteNumberIsReadAsZeroWithAWarning) {
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    Save().SetDouble("TASK_PROGRESS220", -kInfinity);
    Save().SetDouble("far", kInfinity);
    Save().SetDouble("kept", 2.5);
    testing::internal::CaptureStderr();
    RestartOnSameSave();
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                AllOf(HasSubstr("TASK_PROGRESS220 holds -inf"), HasSubstr("far holds inf"), Not(HasSubstr("kept"))));
    EXPECT_EQ(Save().GetDouble("TASK_PROGRESS220"), 0);
    EXPECT_EQ(Save().GetDouble("far"), 0);
    EXPECT_EQ(Save().GetDouble("kept"), 2.5);

    testing::internal::CaptureStderr();
    Save().ApplyData({{RecordType::HashedDouble, "copied", std::nan("")},
                      {RecordType::HashedDouble, "far", kInfinity},
                      {RecordType::HashedLong, "far", 1}});
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                AllOf(HasSubstr("copied holds nan"), HasSubstr("far holds inf")));
    EXPECT_EQ(Save().GetDouble("copied"), 0);
    EXPECT_EQ(Save().GetDouble("far"), 0);
    testing::internal::CaptureStderr();
    RestartOnSameSave();
    EXPECT_THAT(testing::internal::GetCapturedStderr(), Not(HasSubstr("finite")));
    EXPECT_THAT(OnDisk(), testing::IsSupersetOf({SavedRecord{RecordType::HashedDouble, "copied", 0.0},
                                                 SavedRecord{RecordType::HashedDouble, "far", 0.0},
                                                 SavedRecord{RecordType::HashedLong, "far", 1}}));
}

TEST_F(DataHelperTest, APauseWritesEverythingAndAResumeNothing) {
    Context::Instance->GetNode().Add<LastMinuteWriter>();
    _engine->SetPaused(true);
    const Ticks pausedAt = Save().GetPauseTime();
    EXPECT_EQ(DateTime::FromTicks(pausedAt), kStartTime);
    EXPECT_THAT(OnDisk(),
                testing::UnorderedElementsAre(SavedRecord{RecordType::HashedLong, "paused", 1},
                                              SavedRecord{RecordType::HashedLong, "DataHelper_pause_time", pausedAt}));
    _engine->SetPaused(false);
    EXPECT_EQ(Save().GetPauseTime(), pausedAt);
}

TEST_F(DataHelperTest, TheStoreGoesDownAfterThoseWhoWriteToIt) {
    Context::Instance->GetNode().Add<LastMinuteWriter>();
    RestartOnSameSave();
    EXPECT_EQ(Save().GetLong("destroyed"), 1);
    EXPECT_EQ(DateTime::FromTicks(Save().GetPauseTime()), kStartTime);
}

TEST_F(DataHelperTest, ASecondContextLeavesTheFirstInCharge) {
    const auto services = [] { return std::tuple(Context::Instance, Context::DataHelper, Context::SavingHalper); };
    const auto before = services();
    const Ref<Node> second = MakeContext();
    Step();
    EXPECT_FALSE(second);
    EXPECT_FALSE(Application::Failure());
    ASSERT_EQ(services(), before);

    Save().SetLong("a", 1);
    _engine->SetPaused(true);
    EXPECT_THAT(OnDisk(), Contains(SavedRecord{RecordType::HashedLong, "a", 1}));
}

TEST_F(DataHelperTest, AnUnreadableSaveEndsTheProgramAndIsNotOverwritten) {
    RestartEngine();
    ASSERT_TRUE(ReplaceFile(_file, "Years of progress, in a form that nothing can read."));
    MakeContext();
    EXPECT_THAT(Application::Failure().value_or(""), HasSubstr(_file.string()));
    Save().SetLong("new game", 1);
    RestartEngine();
    EXPECT_EQ(ReadFile(_file), "Years of progress, in a form that nothing can read.");
}

/// A quit on a disk with no room loses the save's last changes and a setting: it fails, and says both, each with its
/// file, rather than the first alone.
TEST_F(DataHelperTest, AQuitThatLosesSomeOfTheSaveAndSomeSettingsSaysBoth) {
    const ExpectedErrors errors;
    {
        // Not a byte may be written, neither to the save's log nor to the settings' new file.
        const FileSizeLimit full(0);
        Save().SetLong("a", 1);
        Preferences::SetInt("count", 1);
        _engine.reset();
    }
    EXPECT_THAT(Application::Failure().value_or(""),
                AllOf(HasSubstr("Cannot write the saved game " + _file.string()), HasSubstr("changes to it are lost"),
                      HasSubstr("\nCannot write the preferences " + (_dataFolder.Path() / "preferences.json").string()),
                      HasSubstr("The changes to 1 of the settings are lost.")));
}

TEST_F(DataHelperTest, AGameIsRefusedASaveThatIsOpenAndGetsItOnceItIsClosed) {
    RestartEngine();
    {
        DataHelper other = OpenSave(_dataFolder.Path());
        other.SetLong("a", 1);
        MakeContext();
        EXPECT_THAT(Application::Failure().value_or(""), HasSubstr("another copy"));
        Save().SetLong("a", 2);
    }
    RestartOnSameSave();
    EXPECT_EQ(Save().GetLong("a"), 1);
}

}  // namespace
}  // namespace ferrowind
