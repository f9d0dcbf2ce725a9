/*
 * Writes small language folders to disk and switches between them, to show that a locale's files
 * are merged into one table which replaces the former one as a whole.
 */
#include "core/text/TextHelper.h"

#include <gmock/gmock.h>

#include "engine/base/Files.h"

namespace ferrowind {
namespace {

TEST(TextHelperTest, ALocaleReplacesTheTableUnlessItFailsToLoad) {
    const TemporaryFolder resources;
    const std::pair<const char*, const char*> files[] = {
        {"en/a.txt", "YES=Yes"}, {"en/b.txt", "NO=No"}, {"ru/a.txt", "YES=Да"}, {"bad/a.txt", "YES=1\nYES=2"}};
    for (const auto& [file, text] : files) ASSERT_TRUE(ReplaceFile(resources.Path() / "Languages" / file, text));
    const std::vector<std::string> keys = {"YES", "NO"};

    TextHelper texts(resources.Path());
    texts.SetLocale("en");
    // The failed switch must leave the English table in use.
    EXPECT_THROW(texts.SetLocale("bad"), std::invalid_argument);
    EXPECT_THAT(texts.GetText(keys), testing::ElementsAre("Yes", "No"));
    texts.SetLocale("ru");
    // The Russian folder has no NO, so the key itself comes back and not the English "No".
    EXPECT_THAT(texts.GetText(keys), testing::ElementsAre("Да", "NO"));
}

}  // namespace
}  // namespace ferrowind
