/*
 * Checks that a game saved to the cloud copy comes back as it was, and that a failed save or load
 * leaves the current game and the earlier good copy alone. The tests go through
 * Context::SavingHalper and gather its answers, in order, in _reports. A save has answered by the
 * time SaveGame returns, unless SlowCloud holds the answer back, while an accepted load needs
 * frames to run before its result shows. Damaged copies are written straight to the file at _copy,
 * which the usual storage reads.
 */
#include "core/cloud/SavingHalper.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "core/cloud/GameStateUtils.h"
#include "core/session/SessionUtils.h"
#include "state/wallet/GameUtils.h"
#include "support/GameTest.h"

namespace ferrowind {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Answers only when the test makes it.
struct SlowCloud final : CloudStorage {
    std::string GetString(const std::string&) const override { return stored; }
    void SetString(const std::string&, std::string value) override { stored = std::move(value); }
    void Synchronize(std::function<void(bool)> answer) override { finish = std::move(answer); }

    std::string stored;
    // Empty until Synchronize has been called, and holds just the latest answer. Calling it before
    // then throws std::bad_function_call.
    std::function<void(bool)> finish;
};

/// A piece of the old scene that saves at every chance.
struct Meddler final : Component {
    // Writes from a timer, from Update and from OnDestroy all land here, so a load that put its
    // data in place before the old scene was gone would end up with this record in it.
    static void Meddle() { Context::DataHelper->SetLong("meddled", 1); }
    void Start() override { Every(0, 0.1f, Meddle); }
    void Update() override { Meddle(); }
    void OnDestroy() override { Meddle(); }
};

class SavingHalperTest : public GameTest {
protected:
    // Tests that expect several rounds of answers empty _reports with std::exchange, so that each
    // round is judged alone.
    auto Report() {
        return [this](bool success) { _reports.push_back(success); };
    }

    SlowCloud& UseSlowCloud() {
        auto owned = std::make_unique<SlowCloud>();
        // The reference is taken before the pointer is moved away. Moving a unique_ptr leaves the
        // object where it is, so the reference stays good for as long as the new owner keeps the
        // storage.
        SlowCloud& cloud = *owned;
        Context::SavingHalper = &Context::Instance->GetNode().Add<SavingHalper>(std::move(owned));
        return cloud;
    }

    const std::filesystem::path _copy = _dataFolder.Path() / "cloud" / "data";
    std::vector<bool> _reports;
};

TEST_F(SavingHalperTest, ALoadBringsBackTheSavedGameAndNothingOfTheOldOne) {
    GameUtils::SetMoney(1234);
    Context::SavingHalper->SaveGame(Report());
    GameUtils::SetMoney(5);
    // This name is not in the copy, so it must be gone after the load: a load replaces the records
    // and does not merge them.
    Save().SetString("later", "text");
    Node::Create("old scene").Add<Meddler>();
    Step();

    double moneyWhenApplied = 0;
    // Reads the money inside the callback, which shows that listeners already see the loaded 1234
    // and not the 5 that was there before.
    SavingHalper::OnDataApplied.Add(Context::Instance, [&] { moneyWhenApplied = GameUtils::GetMoney(); });
    Context::SavingHalper->LoadCloudData(Report());
    RunFor(1);
    EXPECT_THAT(_reports, ElementsAre(true, true));
    EXPECT_FALSE(Context::SavingHalper->InAction());
    EXPECT_EQ(moneyWhenApplied, 1234);
    EXPECT_EQ(SessionUtils::GetCountGameSession(), 2);

    // A restart makes the checks below look at what was kept for the next run, not just at what
    // was in memory.
    Restart();
    EXPECT_EQ(GameUtils::GetMoney(), 1234);
    EXPECT_EQ(Save().GetString("later"), "");
    EXPECT_EQ(Save().GetLong("meddled"), 0);
}

TEST_F(SavingHalperTest, ACopyIsAppliedOnlyOnce) {
    Context::SavingHalper->SaveGame(Report());
    Context::SavingHalper->LoadCloudData(Report());
    Step();
    // The copy was made before this record. If the scene load below applied the copy a second
    // time, the value would be back to 0.
    Save().SetLong("earned since", 1);
    Scene::Load(Scene::Name());
    Step();
    EXPECT_EQ(Save().GetLong("earned since"), 1);
}

TEST_F(SavingHalperTest, AMissingOrDamagedCopyReportsFalseAndChangesNothing) {
    // A whole copy but for the one member.
    const auto afterGoodRecords = [](std::string_view type, std::string_view records) {
        std::string copy = R"({"Library.Data.PrefLong":"[{\"PrefName\":\"a\",\"Value\":1}]")";
        for (const char* other : {"HashedLong", "HashedString", "HashedDouble"}) {
            copy += fmt::format(R"(,"Library.Data.{}":{})", other, other == type ? records : R"("[]")");
        }
        return copy + "}";
    };
    // The empty text must stay first: no file is written for it, so it stands for a copy that does
    // not exist, and later cases leave a file behind. The deeply nested case would exhaust the
    // stack of a parser that recursed without a limit. 9223372036854775808 is one more than a
    // signed 64-bit integer can hold.
    const std::string copies[] = {
        "",
        "{}",
        "[]",
        "null",
        "not JSON",
        R"({"SavingHelper_save_time":"1","Library.Data.Future":"[]"})",
        R"({"Library.Data.HashedLong":"[]")",
        R"({"Deep":)" + std::string(100'000, '[') + std::string(100'000, ']') + R"(,"Next":1})",
        afterGoodRecords("HashedLong", "7"),
        afterGoodRecords("HashedLong", R"("{}")"),
        afterGoodRecords("HashedLong", R"("[null]")"),
        afterGoodRecords("HashedLong", R"("[{\"PrefName\":\"b\",\"Val")"),
        afterGoodRecords("HashedLong", R"("[{\"Value\":1}]")"),
        afterGoodRecords("HashedLong", R"("[{\"PrefName\":\"b\"}]")"),
        afterGoodRecords("HashedLong", R"("[{\"PrefName\":\"b\",\"Value\":1.5}]")"),
        afterGoodRecords("HashedLong", R"("[{\"PrefName\":\"b\",\"Value\":9223372036854775808}]")"),
        afterGoodRecords("HashedDouble", R"("[{\"PrefName\":\"b\",\"Value\":\"much\"}]")"),
        afterGoodRecords("HashedString", R"("[{\"PrefName\":\"b\",\"Value\":1}]")"),
        R"({"Library.Data.PrefLong":"[]"})",
        afterGoodRecords("HashedLong", R"("[]","Library.Data.HashedLong":"[]")"),
    };
    Save().SetLong("progress", 7);
    const SaveData before = Save().GetData();
    // A load that went ahead would replace the scene, so a node that is still alive shows that the
    // refusal came before that.
    const Ref<Node> scenery = Node::Create("scenery");
    for (const std::string& copy : copies) {
        // Cut short because the nested copy is over 200,000 characters long.
        SCOPED_TRACE(copy.substr(0, 200));
        ASSERT_TRUE(copy.empty() || ReplaceFile(_copy, copy));
        Context::SavingHalper->LoadCloudData(Report());
        Step();
        EXPECT_THAT(std::exchange(_reports, {}), ElementsAre(false));
        EXPECT_EQ(Save().GetData(), before);
        EXPECT_TRUE(scenery);
    }
}

TEST_F(SavingHalperTest, ACopyThatIsNoRegularFileIsAFailedLoadAtOnce) {
    std::filesystem::create_directories(_copy.parent_path());
    Save().SetLong("progress", 7);
    const SaveData before = Save().GetData();
    // The unary plus turns each lambda into a plain function pointer, which gives both the same
    // type, as the list needs. Opening a FIFO for reading normally blocks until a writer comes, so
    // a load that just opened the path would hang here.
    for (const auto make :
         {+[](const char* path) { return mkfifo(path, 0600); }, +[](const char* path) { return mkdir(path, 0700); }}) {
        // Both mkfifo and mkdir fail on a path that exists, so what the last round made has to go
        // first.
        std::filesystem::remove_all(_copy);
        ASSERT_EQ(make(_copy.c_str()), 0);
        testing::internal::CaptureStderr();
        Context::SavingHalper->LoadCloudData(Report());
        Step();
        EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("Cannot read " + _copy.string()));
        EXPECT_THAT(std::exchange(_reports, {}), ElementsAre(false));
        EXPECT_EQ(Save().GetData(), before);
    }
}

TEST_F(SavingHalperTest, OneOperationRunsAtATime) {
    SlowCloud& cloud = UseSlowCloud();
    Context::SavingHalper->SaveGame(Report());
    Context::SavingHalper->SaveGame(Report());
    Context::SavingHalper->LoadCloudData(Report());
    // The first save is still waiting. Of the two calls made meanwhile, exactly one reports false
    // and the other stays silent.
    EXPECT_THAT(_reports, ElementsAre(false));
    cloud.finish(true);
    EXPECT_THAT(_reports, ElementsAre(false, true));
    EXPECT_FALSE(Context::SavingHalper->InAction());
}

TEST_F(SavingHalperTest, ALoadThatCannotReachTheCloudReportsNothing) {
    SlowCloud& cloud = UseSlowCloud();
    Context::SavingHalper->LoadCloudData(Report());
    cloud.finish(false);
    // Unlike a damaged copy, which reports false, a failed synchronisation gives no report, yet it
    // must still end the operation so that another can start.
    EXPECT_THAT(_reports, IsEmpty());
    EXPECT_FALSE(Context::SavingHalper->InAction());
}

TEST_F(SavingHalperTest, ASaveThatCannotBeWrittenReportsFalse) {
    ASSERT_TRUE(ReplaceFile(_copy.parent_path(), "a file in the folder's place"));
    Context::SavingHalper->SaveGame(Report());
    EXPECT_THAT(_reports, ElementsAre(false));
}

/// A copy that a load would refuse, or bring back other than it was, would be reported as saved and replace the good
/// one. The store holds such records as the disk gave them.
TEST_F(SavingHalperTest, AGameThatALoadWouldNotBringBackIsNotSavedOverTheCopyThatWas) {
    // The bytes 0xFF and 0xFE occur nowhere in UTF-8. The long text fills the limit by itself, so
    // the JSON around it goes over. The last case has no large record, but its 5000 names of 1000
    // characters make 5,000,000 bytes, which shows that the limit is on the whole copy.
    const std::pair<std::function<void()>, std::string> kCases[] = {
        {[] {
             Save().SetLong("\xff", 1);
             Save().SetLong("\xfe", 2);
         },
         "of a Library.Data.HashedLong record is not UTF-8 text"},
        {[] {
             Save().SetString("SOME_TEXT", std::string{'A', '\xff', 'B'});
         },
         "the value of SOME_TEXT of Library.Data.HashedString is not UTF-8 text"},
        {[] { Save().SetString("long text", std::string(CloudStorage::kMaxValueBytes, 'x')); },
         "larger than the 4194304 bytes that a load takes"},
        {[] {
             for (int i = 0; i < 5000; ++i) Save().SetDouble(fmt::format("{:0>1000}", i), i);
         },
         "larger than the 4194304 bytes that a load takes"},
    };
    Save().SetLong("progress", 7);
    Context::SavingHalper->SaveGame(Report());
    ASSERT_THAT(std::exchange(_reports, {}), ElementsAre(true));
    const auto copy = ReadFile(_copy);
    const SaveData game = Save().GetData();
    for (const auto& [addRecords, reason] : kCases) {
        SCOPED_TRACE(reason);
        addRecords();
        Restart();
        testing::internal::CaptureStderr();
        Context::SavingHalper->SaveGame(Report());
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_THAT(log, testing::HasSubstr(_copy.string()));
        EXPECT_THAT(log, testing::HasSubstr(reason));
        EXPECT_THAT(std::exchange(_reports, {}), ElementsAre(false));
        EXPECT_FALSE(Context::SavingHalper->InAction());
        // Compared inside EXPECT_TRUE so that a failure does not print copies that may be
        // megabytes long.
        EXPECT_TRUE(ReadFile(_copy) == copy);
        // Takes the bad records out again, so that the next case fails for its own reason.
        Save().ApplyData(game);
    }
}

/// The largest copy that a load takes is written, and loads; one a byte larger is refused like any that a load refuses.
TEST_F(SavingHalperTest, ACopyOfTheLargestSizeALoadTakesIsSavedAndOneByteMoreIsNot) {
    // Saving the record empty first puts its name and punctuation into the measured size, so each
    // x then adds exactly one byte. If that copy took 300 bytes, room would be 4194304 - 300 =
    // 4194004.
    Save().SetString("padding", "");
    Context::SavingHalper->SaveGame(Report());
    const std::size_t room = CloudStorage::kMaxValueBytes - std::filesystem::file_size(_copy);
    Save().SetString("padding", std::string(room, 'x'));
    Context::SavingHalper->SaveGame(Report());
    ASSERT_EQ(std::filesystem::file_size(_copy), CloudStorage::kMaxValueBytes);
    const auto largest = ReadFile(_copy);

    Save().SetString("padding", std::string(room + 1, 'x'));
    testing::internal::CaptureStderr();
    Context::SavingHalper->SaveGame(Report());
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("larger than the 4194304 bytes"));
    EXPECT_TRUE(ReadFile(_copy) == largest);

    Context::SavingHalper->LoadCloudData(Report());
    RunFor(1);
    EXPECT_THAT(_reports, ElementsAre(true, true, false, true));
    // The store held room + 1 characters before the load, so this size can only have come from the
    // copy.
    EXPECT_EQ(Save().GetString("padding").size(), room);
}

TEST_F(SavingHalperTest, TheSaveTimeIsLocalAndADashWhenThereIsNone) {
    // Zero, a negative count and one tick past the largest date all count as no save time.
    for (const Ticks none : {Ticks{0}, Ticks{-1}, DateTime::kMaxTicks + 1}) {
        GameStateUtils::SetSaveTime(none);
        EXPECT_EQ(GameStateUtils::GetSaveTime(), "-");
    }
    // POSIX gives the offset as what must be added to local time to reach UTC, so EAST-3 is three
    // hours ahead of it: 12:00 UTC reads as 15:00. The C library takes up the change at tzset.
    setenv("TZ", "EAST-3", 1);
    tzset();
    GameStateUtils::SetSaveTime();
    EXPECT_EQ(GameStateUtils::GetSaveTime(), "2030-01-15 15:00:00");
}

}  // namespace
}  // namespace ferrowind
