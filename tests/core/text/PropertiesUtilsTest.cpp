/*
 * Feeds short texts in the Java properties format to the loader and compares the whole resulting
 * table, so an extra or missing key fails as well as a wrong value. Malformed input has to throw,
 * with a recognisable part of the message.
 */
#include "core/text/PropertiesUtils.h"

#include <gmock/gmock.h>

#include <sstream>

namespace ferrowind {
namespace {

using namespace std::string_literals;
using Table = StringMap<std::string>;

Table Load(const char* text) {
    Table table;
    std::istringstream stream(text);
    PropertiesUtils::Load(table, stream);
    return table;
}

TEST(PropertiesUtilsTest, ReadsEveryFormOfLine) {
    // Blanks around the separator go but trailing ones stay, and only the first separator splits,
    // so "c==3" gives "=3". An unknown escape loses its backslash, a surrogate pair becomes one
    // character and a lone half becomes U+FFFD. A continued line drops its leading blanks. A
    // backslash at the very end yields a zero character, which the s suffix keeps in the expected
    // string.
    const std::pair<const char*, Table> cases[] = {
        {"  key  =  two words \n", {{"key", "two words "}}},
        {"a:1\rb 2\r\nc==3\nd", {{"a", "1"}, {"b", "2"}, {"c", "=3"}, {"d", ""}}},
        {"# one\\\n  ! two\n\n \t\na=#1\n# last", {{"a", "#1"}}},
        {R"(a\=b=\t\n\q\\)", {{"a=b", "\t\nq\\"}}},
        {R"(a=\u0041\u0416\u20ac\ud83d\ude00\ud83d\u0042)", {{"a", "AЖ€😀\uFFFDB"}}},
        {"a=one \\\r\n   two\nb=\\\n  3", {{"a", "one two"}, {"b", "3"}}},
        {"\xEF\xBB\xBFключ=да", {{"ключ", "да"}}},
        {"=", {{"", ""}}},
        {"a=1\\", {{"a", "1\0"s}}},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(Load(text), expected) << text;
}

TEST(PropertiesUtilsTest, RefusesDuplicatesAndBrokenEscapes) {
    const std::pair<const char*, const char*> cases[] = {
        {"a=1\na=2", "Duplicate key"},
        {R"(a=\u00g1)", "illegal character"},
        {R"(a=\u004)", "expected format"},
    };
    for (const auto& refused : cases) {
        // Wrapped in a lambda because the matcher makes the call itself to catch the exception.
        EXPECT_THAT([&] { Load(refused.first); },
                    testing::ThrowsMessage<std::invalid_argument>(testing::HasSubstr(refused.second)));
    }
}

}  // namespace
}  // namespace ferrowind
