/*
 * Checks the text form in which a save travels to the cloud and back. Records are put into the
 * store, encoded to one JSON object with a member for each record type, and decoded into records
 * again. Encoding refuses text that is not UTF-8, and decoding refuses a copy that is incomplete,
 * ambiguous, too deep or too large. A refusal is an empty optional plus a line on the error stream
 * that names the place and the reason, so those tests check both.
 */
#include "core/cloud/CloudPayload.h"

#include <gmock/gmock.h>

#include <cmath>

#include "engine/services/CloudStorage.h"
#include "support/SaveTest.h"

namespace ferrowind {
namespace {

using testing::HasSubstr;
using testing::UnorderedElementsAreArray;

class CloudPayloadTest : public SaveTest {
protected:
    // Only a label for the log here: the tests look for it in the message of a refusal.
    static constexpr char kWhere[] = "/data/cloud/data";

    /// The copy of a store that holds these records and no others.
    static std::optional<std::string> CopyOf(const SaveData& data, Ticks savedAt = 0) {
        Save().ApplyData(data);
        // The store reads a loaded value that is no finite number as 0, but one that play makes it holds as it is.
        for (const auto& [type, name, value] : data) {
            const double* number = std::get_if<double>(&value);
            if (number && !std::isfinite(*number)) Save().SetDouble(name, *number);
        }
        return CloudPayload::Encode(Save(), savedAt, kWhere);
    }
};

/// Each copy holds at most one record of a type, since their order within a type is none in particular.
TEST_F(CloudPayloadTest, KeepsTheFormatThatOtherDevicesRead) {
    // Each record list is itself JSON held in a string, so its text is escaped twice: a quote
    // inside a name comes out as three backslashes and a quote. All four types are written even
    // when they are empty, and only the hashed ones carry a Hash member. A whole double keeps its
    // ".0", and the save time is written as a string. The byte 0x7f is passed on unescaped; it
    // stands in a literal of its own because raw literals take no escapes.
    const std::pair<SaveData, std::string> kCopies[] = {
        {{{RecordType::PrefLong, "p", std::numeric_limits<std::int64_t>::min()}, {RecordType::HashedDouble, "d", 0.5}},
         R"({"Library.Data.PrefLong":"[{\"PrefName\":\"p\",\"Value\":-9223372036854775808}]",)"
         R"("Library.Data.HashedLong":"[]","Library.Data.HashedString":"[]",)"
         R"("Library.Data.HashedDouble":"[{\"PrefName\":\"d\",\"Value\":0.5,\"Hash\":\"\"}]",)"
         R"("SavingHelper_save_time":"637000000000000001"})"},
        {{{RecordType::HashedString, "q\"\\\n\x01\x7f Жук", "\"\\/\b\f\n\r\t\x01\x1f\x7f € 😀"},
          {RecordType::HashedDouble, "d", 3.0}},
         R"({"Library.Data.PrefLong":"[]","Library.Data.HashedLong":"[]","Library.Data.HashedString":)"
         R"("[{\"PrefName\":\"q\\\"\\\\\\n\\u0001)"
         "\x7f"
         R"( Жук\",\"Value\":\"\\\"\\\\/\\b\\f\\n\\r\\t\\u0001\\u001f)"
         "\x7f"
         R"( € 😀\",\"Hash\":\"\"}]",)"
         R"("Library.Data.HashedDouble":"[{\"PrefName\":\"d\",\"Value\":3.0,\"Hash\":\"\"}]",)"
         R"("SavingHelper_save_time":"637000000000000001"})"},
        {{{RecordType::HashedLong, "l", 2}, {RecordType::HashedDouble, "e", 1e300}},
         R"({"Library.Data.PrefLong":"[]","Library.Data.HashedLong":"[{\"PrefName\":\"l\",\"Value\":2,\"Hash\":\"\"}]",)"
         R"("Library.Data.HashedString":"[]",)"
         R"("Library.Data.HashedDouble":"[{\"PrefName\":\"e\",\"Value\":1e+300,\"Hash\":\"\"}]",)"
         R"("SavingHelper_save_time":"637000000000000001"})"},
    };
    for (const auto& [data, copy] : kCopies) EXPECT_EQ(CopyOf(data, 637'000'000'000'000'001), copy);
}

TEST_F(CloudPayloadTest, ValuesComeBackExactly) {
    // These are values that a careless round trip would change. 637'000'000'000'000'001 is beyond
    // 2^53, so going through a double would lose its last digit. The sum of 0.1 and 0.2 needs 17
    // significant digits to come back the same, and JSON numbers have no spelling for the
    // infinities.
    const SaveData data = {
        {RecordType::PrefLong, "least", std::numeric_limits<std::int64_t>::min()},
        {RecordType::HashedLong, "ticks", 637'000'000'000'000'001},
        {RecordType::HashedLong, "Жук \"\\\x01\x7f", 1},
        {RecordType::HashedString, "name", "\"Жук\"\\\n\x7f"},
        {RecordType::HashedString, "widest", "€ 😀 \U0010FFFF \uFFFD"},
        {RecordType::HashedString, "empty", ""},
        {RecordType::HashedDouble, "sum", 0.1 + 0.2},
        {RecordType::HashedDouble, "largest", std::numeric_limits<double>::max()},
        {RecordType::HashedDouble, "tiniest", std::numeric_limits<double>::denorm_min()},
        {RecordType::HashedDouble, "below zero", -0.0},
        {RecordType::HashedDouble, "up", HUGE_VAL},
        {RecordType::HashedDouble, "down", -HUGE_VAL},
    };
    EXPECT_THAT(CloudPayload::Decode(CopyOf(data).value(), "test").value(), UnorderedElementsAreArray(data));
    // Tested apart from the rest because NaN is not equal even to itself, so comparing the records
    // would fail on a correct result.
    const SaveData notANumber = {{RecordType::HashedDouble, "x", std::nan("")}};
    const SaveData decoded = CloudPayload::Decode(CopyOf(notANumber).value(), "test").value();
    EXPECT_TRUE(std::isnan(std::get<double>(decoded.at(0).Value)));
}

/// JSON cannot spell such text, and the library would put U+FFFD in its place: two names could then become one, which
/// every load refuses, and a text would come back changed.
TEST_F(CloudPayloadTest, TextThatIsNotUtf8IsRefusedWithItsRecord) {
    // In order: a byte that UTF-8 does not use, a lead byte without its follower, a follower
    // without a lead, a slash spelled in two bytes, half of a surrogate pair, and a code point
    // just above U+10FFFF. A bad name is logged with its bytes escaped; for a bad value the log
    // gives the record's name.
    const std::pair<SavedRecord, std::string> kCases[] = {
        {{RecordType::PrefLong, "\xff", 1}, R"(the name "\xff" of a Library.Data.PrefLong record)"},
        {{RecordType::HashedDouble, "cut \xd0", 1.0}, R"(the name "cut \xd0" of a Library.Data.HashedDouble record)"},
        {{RecordType::HashedString, "lone", "\x80"}, "the value of lone of Library.Data.HashedString"},
        {{RecordType::HashedString, "long form", "\xc0\xaf"}, "the value of long form of Library.Data.HashedString"},
        {{RecordType::HashedString, "surrogate", "\xed\xa0\x80"},
         "the value of surrogate of Library.Data.HashedString"},
        {{RecordType::HashedString, "beyond", "\xf4\x90\x80\x80"}, "the value of beyond of Library.Data.HashedString"},
    };
    for (const auto& [record, reason] : kCases) {
        SCOPED_TRACE(reason);
        testing::internal::CaptureStderr();
        // The sound record beside the bad one does not save the copy: the whole of it is refused,
        // not just the one record.
        EXPECT_EQ(CopyOf({{RecordType::HashedLong, "good", 1}, record}), std::nullopt);
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_THAT(log, HasSubstr(kWhere));
        EXPECT_THAT(log, HasSubstr(reason + " is not UTF-8 text"));
    }
}

TEST_F(CloudPayloadTest, TypeNamesMatchInAnyCaseAndUnknownMembersAreSkipped) {
    // The record also lacks a Hash and gives its double as a plain 3, and both are accepted.
    EXPECT_EQ(CloudPayload::Decode(R"({"Library.Data.Future":"?","library.data.preflong":"[]",)"
                                   R"("LIBRARY.DATA.HASHEDLONG":"[]","Library.Data.hashedString":"[]",)"
                                   R"("library.data.HASHEDDOUBLE":"[{\"PrefName\":\"d\",\"Value\":3}]"})",
                                   "test"),
              (SaveData{{RecordType::HashedDouble, "d", 3.0}}));
}

/// What the game writes holds each record type once and each name once within it. Anything else would drop records
/// in silence: those of a type that is missing, or all but the last of those given twice.
TEST_F(CloudPayloadTest, ACopyThatLacksARecordTypeOrHoldsOneTwiceIsRefused) {
    const std::string whole = CopyOf({{RecordType::PrefLong, "p", 1}, {RecordType::HashedLong, "l", 2}}).value();
    // Puts one more member in front of the closing brace, so that the case differs from a good
    // copy in that member alone.
    const auto withMember = [&](std::string_view member) {
        return whole.substr(0, whole.size() - 1) + "," + std::string(member) + "}";
    };
    // A member repeated letter for letter is caught by its name, and one repeated in another case
    // by the record type it stands for. Of several missing types the first is reported. The depth
    // limit of 16 counts the outer object, so 16 arrays inside it are one too many, and it also
    // holds for the text within a record list, where 17 arrays fail.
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
        // Cut short because the longest cases run to 200,000 characters and more.
        SCOPED_TRACE(copy.substr(0, 100));
        // The test library allows one capture of the stream at a time, so each round has to
        // collect its own before the next begins.
        testing::internal::CaptureStderr();
        EXPECT_EQ(CloudPayload::Decode(copy, "/data/cloud/data"), std::nullopt);
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_THAT(log, testing::HasSubstr("/data/cloud/data"));
        EXPECT_THAT(log, testing::HasSubstr(reason));
    }
    // The copy the cases were built from must itself pass, or their refusals would prove nothing.
    // With the outer object, 15 arrays make a depth of exactly 16, the deepest allowed.
    EXPECT_NE(CloudPayload::Decode(whole, "test"), std::nullopt);
    const std::string deepest = std::string(15, '[') + std::string(15, ']');
    EXPECT_NE(CloudPayload::Decode(withMember(R"("Deep":)" + deepest), "test"), std::nullopt);
}

}  // namespace
}  // namespace ferrowind
