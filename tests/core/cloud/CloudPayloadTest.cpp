#include "core/cloud/CloudPayload.h"

#include <gmock/gmock.h>

#include "engine/services/CloudStorage.h"

namespace ferrowind {
namespace {

TEST(CloudPayloadTest, KeepsTheFormatThatOtherDevicesRead) {
    const SaveData data = {{RecordType::PrefLong, "p", 1}, {RecordType::HashedDouble, "d", 0.5}};
    EXPECT_EQ(CloudPayload::Encode(data, 637'000'000'000'000'001),
              R"({"Library.Data.PrefLong":"[{\"PrefName\":\"p\",\"Value\":1}]",)"
              R"("Library.Data.HashedLong":"[]","Library.Data.HashedString":"[]",)"
              R"("Library.Data.HashedDouble":"[{\"PrefName\":\"d\",\"Value\":0.5,\"Hash\":\"\"}]",)"
              R"("SavingHelper_save_time":"637000000000000001"})");
}

TEST(CloudPayloadTest, ValuesComeBackExactly) {
    const SaveData data = {
        {RecordType::PrefLong, "least", std::numeric_limits<std::int64_t>::min()},
        {RecordType::HashedLong, "ticks", 637'000'000'000'000'001},
        {RecordType::HashedString, "name", "\"Жук\"\\\n"},
        {RecordType::HashedDouble, "sum", 0.1 + 0.2},
        {RecordType::HashedDouble, "largest", std::numeric_limits<double>::max()},
        {RecordType::HashedDouble, "tiniest", std::numeric_limits<double>::denorm_min()},
        {RecordType::HashedDouble, "up", HUGE_VAL},
        {RecordType::HashedDouble, "down", -HUGE_VAL},
    };
    EXPECT_EQ(CloudPayload::Decode(CloudPayload::Encode(data, 0), "test"), data);
}

TEST(CloudPayloadTest, ValuesThatJsonCannotSpellLeaveTheCopyReadable) {
    const SaveData data = {{RecordType::HashedString, "cut", "a\xd0"}, {RecordType::HashedDouble, "x", std::nan("")}};
    const SaveData decoded = CloudPayload::Decode(CloudPayload::Encode(data, 0), "test").value();
    EXPECT_EQ(std::get<std::string>(decoded.at(0).Value), "a\uFFFD");
    EXPECT_TRUE(std::isnan(std::get<double>(decoded.at(1).Value)));
}

TEST(CloudPayloadTest, TypeNamesMatchInAnyCaseAndUnknownMembersAreSkipped) {
    EXPECT_EQ(CloudPayload::Decode(R"({"Library.Data.Future":"?","library.data.preflong":"[]",)"
                                   R"("LIBRARY.DATA.HASHEDLONG":"[]","Library.Data.hashedString":"[]",)"
                                   R"("library.data.HASHEDDOUBLE":"[{\"PrefName\":\"d\",\"Value\":3}]"})",
                                   "test"),
              (SaveData{{RecordType::HashedDouble, "d", 3.0}}));
}

/// What the game writes holds each record type once and each name once within it. Anything else would drop records
/// in silence: those of a type that is missing, or all but the last of those given twice.
TEST(CloudPayloadTest, ACopyThatLacksARecordTypeOrHoldsOneTwiceIsRefused) {
    const std::string whole =
        CloudPayload::Encode({{RecordType::PrefLong, "p", 1}, {RecordType::HashedLong, "l", 2}}, 0);
    const auto withMember = [&](std::string_view member) {
        return whole.substr(0, whole.size() - 1) + "," + std::string(member) + "}";
    };
    const std::pair<std::string, std::string> kCases[] = {
        {R"({"Library.Data.PrefLong":"[]"})", "it lacks Library.Data.HashedLong"},
        {R"({"Library.Data.PrefLong":"[]","Library.Data.HashedLong":"[]","Library.Data.HashedString":"[]"})",
         "it lacks Library.Data.HashedDouble"},
        {R"({"SavingHelper_save_time":"1"})", "it lacks Library.Data.PrefLong"},
        {withMember(R"("Library.Data.HashedLong":"[]")"), R"(it names "Library.Data.HashedLong" twice)"},
        {withMember(R"("library.data.preflong":"[]")"), "it holds Library.Data.PrefLong more than once"},
        {R"({"Library.Data.PrefLong":"[]","Library.Data.HashedLong":"[]","Library.Data.HashedString":7,)"
         R"("Library.Data.HashedDouble":"[]"})",
         "its Library.Data.HashedString is not a string"},
        {R"({"Library.Data.PrefLong":"[{\"PrefName\":\"p\",\"Value\":1},{\"PrefName\":\"p\",\"Value\":2}]",)"
         R"("Library.Data.HashedLong":"[]","Library.Data.HashedString":"[]","Library.Data.HashedDouble":"[]"})",
         "it holds p of Library.Data.PrefLong more than once"},
        {R"({"Library.Data.PrefLong":"[]","Library.Data.HashedLong":"[{\"PrefName\":\"lvl\",\"Value\":\"many\"}]",)"
         R"("Library.Data.HashedString":"[]","Library.Data.HashedDouble":"[]"})",
         "lvl of Library.Data.HashedLong: a long is not a 64-bit integer"},
        {"[]", "it is not a JSON object"},
        {std::string(100'000, '[') + std::string(100'000, ']'), "nests more than 16 arrays and objects deep"},
        {withMember(R"("Deep":)" + std::string(16, '[') + std::string(16, ']')), "nests more than 16"},
        {R"({"Library.Data.PrefLong":")" + std::string(17, '[') + std::string(17, ']') + "\"}", "nests more than 16"},
        {std::string(CloudStorage::kMaxValueBytes + 1, ' '), "larger than"},
    };
    for (const auto& [copy, reason] : kCases) {
        SCOPED_TRACE(copy.substr(0, 100));
        testing::internal::CaptureStderr();
        EXPECT_EQ(CloudPayload::Decode(copy, "/data/cloud/data"), std::nullopt);
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_THAT(log, testing::HasSubstr("/data/cloud/data"));
        EXPECT_THAT(log, testing::HasSubstr(reason));
    }
    EXPECT_NE(CloudPayload::Decode(whole, "test"), std::nullopt);
    const std::string deepest = std::string(15, '[') + std::string(15, ']');
    EXPECT_NE(CloudPayload::Decode(withMember(R"("Deep":)" + deepest), "test"), std::nullopt);
}

}  // namespace
}  // namespace ferrowind
