#include "core/cloud/CloudPayload.h"

#include <gmock/gmock.h>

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
    EXPECT_EQ(CloudPayload::Decode(CloudPayload::Encode(data, 0)), data);
}

TEST(CloudPayloadTest, ValuesThatJsonCannotSpellLeaveTheCopyReadable) {
    const SaveData data = {{RecordType::HashedString, "cut", "a\xd0"}, {RecordType::HashedDouble, "x", std::nan("")}};
    const SaveData decoded = CloudPayload::Decode(CloudPayload::Encode(data, 0)).value();
    EXPECT_EQ(std::get<std::string>(decoded.at(0).Value), "a\uFFFD");
    EXPECT_TRUE(std::isnan(std::get<double>(decoded.at(1).Value)));
}

TEST(CloudPayloadTest, TypeNamesMatchInAnyCaseAndUnknownMembersAreSkipped) {
    EXPECT_EQ(CloudPayload::Decode(R"({"Library.Data.Future":"?",)"
                                   R"("library.data.HASHEDDOUBLE":"[{\"PrefName\":\"d\",\"Value\":3}]"})"),
              (SaveData{{RecordType::HashedDouble, "d", 3.0}}));
}

}  // namespace
}  // namespace ferrowind
