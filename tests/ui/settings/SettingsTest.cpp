/*
 * Covers three parts of the settings: stepping through the languages, building the support mail
 * link and saving the volume. The first two are plain calls with expected results. The third sends
 * pointer events through the real input to a slider in an instantiated dialog, then compares the
 * preferences file with the slider.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "engine/content/Preferences.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Slider.h"
#include "support/FileReplacements.h"
#include "support/HubTest.h"
#include "ui/settings/SettingsDialog.h"
#include "ui/settings/SupportMail.h"

namespace ferrowind {
namespace {

TEST(SettingsTest, LanguagesWrapAroundAndAnUnlistedOneLeadsToAnEnd) {
    const std::string languages[] = {"a", "b", "c"};
    // Each row is previous, current, next. The unlisted x goes back to the last language and on to
    // the first.
    const std::string rows[][3] = {{"c", "a", "b"}, {"a", "b", "c"}, {"b", "c", "a"}, {"c", "x", "a"}};
    for (const auto& [previous, current, next] : rows) {
        EXPECT_EQ(SettingsDialog::Neighbour(languages, current, false), previous);
        EXPECT_EQ(SettingsDialog::Neighbour(languages, current, true), next);
    }
}

TEST(SettingsTest, NoValueCanAddAFieldToTheSupportMail) {
    // Values are percent-encoded, so the & and = inside the device name cannot start a new field:
    // they become %26 and %3D. The Cyrillic letter is encoded by its two UTF-8 bytes, D0 AF.
    const SupportMail mail{"help@example.org", "Q&A", "X 1&bcc=me@x", "Я", "1.0", "GB", "#7"};
    EXPECT_EQ(mail.Link(),
              "mailto:help@example.org?subject=Q%26A&body=%0D%0A%0D%0A%0D%0A%0D%0A%20Device:%20X%201%26bcc%3Dme%40x"
              ",%20%0D%0A%20OS%20version:%20%D0%AF,%20%0D%0A%20App%20version:%201.0,%20%0D%0A%20Country:%20GB"
              ",%20%0D%0A%20idfa:%20%237");
}

class SettingsDialogTest : public HubTest {
protected:
    void Feed(void (*action)(Vec2), Vec2 world) {
        // Input takes window points, while the test reckons in world positions. The frame after
        // each event lets it be handled before the next.
        action(Camera::WorldToWindow(world));
        Step();
    }
};

/// A drag of the music slider for a second and a half, a move a frame, through the real input: the preferences are
/// written once or twice, not once a frame, and the last volume reaches the file without a quit.
TEST_F(SettingsDialogTest, ADragOfASliderWritesThePreferencesOnceOrTwice) {
    const Node& page = Instantiate(Template("settings/dialog"), &DialogPool());
    RunFor(1);
    const Slider& slider = Ref(Ref(page.Find("music"))->Find("slider"))->Require<Slider>();
    // Measured after the dialog has run for a second, because both ends of the drag are computed
    // once from this rectangle.
    const Rect track = slider.GetNode().WorldRect();
    const Vec2 from{track.min.x, track.Centre().y};
    const Vec2 to{Lerp(track.min.x, track.max.x, 0.6f), from.y};
    const auto file = _dataFolder.Path() / "preferences.json";
    // Created after the dialog has opened, so the count covers the drag and not the opening.
    FileReplacements writes(file);

    Feed(Input::PointerDown, from);
    constexpr int kMoves = 90;
    for (int move = 1; move <= kMoves; ++move)
        Feed(Input::PointerMove, Lerp(from, to, static_cast<float>(move) / kMoves));
    Feed(Input::PointerUp, to);
    // Guards the rest: a drag that missed the slider would also write little.
    ASSERT_NEAR(slider.Value(), 0.6f, 0.05f);
    RunFor(Preferences::kGatherSeconds);
    // Once the gathering time is over, the write itself must finish before the file is read.
    Preferences::AwaitSaved();

    EXPECT_THAT(writes.Count(), testing::AllOf(testing::Ge(1), testing::Le(2)));
    const auto written = nlohmann::json::parse(ReadFile(file).value_or("{}"));
    // Exact equality is fine, since a float survives the trip through the JSON number. A missing
    // entry reads as 0 and fails.
    EXPECT_EQ(written.value("music_volume", 0.0f), slider.Value());
}

}  // namespace
}  // namespace ferrowind
