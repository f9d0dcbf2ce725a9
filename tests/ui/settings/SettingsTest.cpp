#include <gtest/gtest.h>

#include "ui/settings/SettingsDialog.h"
#include "ui/settings/SupportMail.h"

namespace ferrowind {
namespace {

TEST(SettingsTest, LanguagesWrapAroundAndAnUnlistedOneLeadsToAnEnd) {
    const std::string languages[] = {"a", "b", "c"};
    const std::string rows[][3] = {{"c", "a", "b"}, {"a", "b", "c"}, {"b", "c", "a"}, {"c", "x", "a"}};
    for (const auto& [previous, current, next] : rows) {
        EXPECT_EQ(SettingsDialog::Neighbour(languages, current, false), previous);
        EXPECT_EQ(SettingsDialog::Neighbour(languages, current, true), next);
    }
}

TEST(SettingsTest, NoValueCanAddAFieldToTheSupportMail) {
    const SupportMail mail{"help@example.org", "Q&A", "X 1&bcc=me@x", "Я", "1.0", "GB", "#7"};
    EXPECT_EQ(mail.Link(),
              "mailto:help@example.org?subject=Q%26A&body=%0D%0A%0D%0A%0D%0A%0D%0A%20Device:%20X%201%26bcc%3Dme%40x"
              ",%20%0D%0A%20OS%20version:%20%D0%AF,%20%0D%0A%20App%20version:%201.0,%20%0D%0A%20Country:%20GB"
              ",%20%0D%0A%20idfa:%20%237");
}

}  // namespace
}  // namespace ferrowind
