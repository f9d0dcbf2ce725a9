/*
 * Pins the exact text that TextUtils makes of numbers, templates and words. The two number formats
 * are driven by tables of a number and its expected text, and a failing row prints its number.
 * Most rows sit just on either side of a rounding step or a change of suffix, so a row that fails
 * points to the limit that moved.
 */
#include "state/text/TextUtils.h"

#include <gtest/gtest.h>

#include <limits>

#include "support/EngineTest.h"

namespace ferrowind {
namespace {

using TextUtilsTest = EngineTest;
using Limits = std::numeric_limits<double>;

struct Case {
    double number;
    std::string_view text;
};

// Thousands below ten keep up to two decimals and at least one, larger ones at most one: 9995
// gives 10.0K but 10,000 gives 10K. Halves go up, as 12,250 gives 12.3K. Rounding alone does not
// change the suffix: 999,950 is already 1000K, and 1M comes only from 999,999.5. The two values
// near 3.4028e38 are neighbouring doubles on either side of the point where a conversion to float
// overflows, and there the style of suffix changes too.
TEST_F(TextUtilsTest, ShortFormatRoundsAndChangesSuffixAtTheRightPlaces) {
    const Case cases[] = {
        {0, "0"},
        {-2500, "-2500"},
        {999.5, "999.5"},
        {0.1 + 0.2, "0.3"},
        {116.399999946356, "116.4"},
        {1000, "1.0K"},
        {1005, "1.01K"},
        {1234, "1.23K"},
        {1995, "2.0K"},
        {9994, "9.99K"},
        {9995, "10.0K"},
        {10'000, "10K"},
        {12'250, "12.3K"},
        {99'950, "100K"},
        {999'949, "999.9K"},
        {999'950, "1000K"},
        {999'999.4, "1000K"},
        {999'999.5, "1M"},
        {123'456'789, "123.5M"},
        {999'998'800, "1000M"},
        {999'998'950, "1B"},
        {1e36, "1U"},
        {3.4e38, "340U"},
        {3.4028235677973362e38, "340.3U"},
        {3.4028235677973366e38, "340 Aa"},
        {1e39, "1 Ba"},
        {1e63, "1 b"},
        {1e303, "1 "},
        {Limits::max(), "180 A"},
    };
    for (const auto& [number, text] : cases) EXPECT_EQ(TextUtils::FormatShort(number), text) << number;
}

// Infinity reads like the largest double, and negative zero loses its sign.
TEST_F(TextUtilsTest, ShortFormatHasATextForWhatIsNoNumber) {
    EXPECT_EQ(TextUtils::FormatShort(Limits::infinity()), "180 A");
    EXPECT_EQ(TextUtils::FormatShort(Limits::quiet_NaN()), "0");
    EXPECT_EQ(TextUtils::FormatShort(-0.0), "0");
}

// Halves round away from zero, so -2.5 gives -3, while -0.4 gives 0 without a minus. A decimal
// appears for 1500 but not for 1.5e6, which becomes 2 M.
TEST_F(TextUtilsTest, BigFormatCoversEveryMagnitude) {
    const Case cases[] = {
        {-1e16, "-10000000000000000"},
        {-2.5, "-3"},
        {-0.4, "0"},
        {0.04, "0"},
        {0.5, "1"},
        {1500, "1.5 K"},
        {150'400, "150 K"},
        {1.5e6, "2 M"},
        {2e30, "2 N"},
        {2e33, "2 a"},
        {2e300, "2 Ii"},
    };
    for (const auto& [number, text] : cases) EXPECT_EQ(TextUtils::ShortVeryBigNumber(number), text) << number;
}

TEST_F(TextUtilsTest, NumbersUseTheDevicesDecimalSeparator) {
    TextUtils::SetDecimalSeparator(",");
    EXPECT_EQ(TextUtils::FormatShort(1234), "1,23K");
    EXPECT_EQ(TextUtils::FormatShort(2.5), "2,5");
    // The separator is shared by the whole process, so it is put back for later tests. The checks
    // above are EXPECTs, which let the test run on to this line even when they fail.
    TextUtils::SetDecimalSeparator(".");
}

TEST_F(TextUtilsTest, FillingReplacesOnlyThePlaceholdersSupplied) {
    EXPECT_EQ(TextUtils::Fill("{1} of {0}, {0}", {"a", "b"}), "b of a, a");
    EXPECT_EQ(TextUtils::Fill("{0} {1} {x} {", {"a"}), "a {1} {x} {");
    // Inserted text is not searched again: the {1} that comes in as a value stays, and only the
    // template's own {1} becomes b.
    EXPECT_EQ(TextUtils::Fill("{0} {1}", {"{1}", "b"}), "{1} b");
    // Without a {0} in the text, {1} stays as written although two values are given.
    EXPECT_EQ(TextUtils::Fill("only {1}", {"a", "b"}), "only {1}");
}

// Only a space starts a new word, so 3D-RIG becomes 3d-rig, and runs of spaces are kept. Bytes
// that form no valid UTF-8 pass through unchanged, and the word after them is still capitalised.
TEST_F(TextUtilsTest, WordsAreCapitalisedByCharacterNotByByte) {
    EXPECT_EQ(TextUtils::FirstUpper(" dRILL  a 3D-RIG "), " Drill  A 3d-rig ");
    EXPECT_EQ(TextUtils::FirstUpper("ёМКОСТЬ я ÉCLAIR 日本"), "Ёмкость Я Éclair 日本");
    EXPECT_EQ(TextUtils::FirstUpper("\x90\xd0 a"), "\x90\xd0 A");
}

}  // namespace
}  // namespace ferrowind
