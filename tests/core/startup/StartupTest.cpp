/*
 * Starts the engine as a device would and follows the logo scene through consent, service creation
 * and the move to the next scene. Tests put preferences and setup files in place before launching,
 * because the logo acts on them in its first frames. After that they click nodes by name, advance
 * frames and look at the scene, the stored consent and the recorded notifications. The remaining
 * tests cover reminder times, the frame rate for small devices and the back key.
 */
#include <gmock/gmock.h>

#include "core/Context.h"
#include "core/ads/AdsHelper.h"
#include "core/consent/GdprService.h"
#include "core/session/SessionUtils.h"
#include "core/startup/CommonScene.h"
#include "core/startup/ExternalServices.h"
#include "engine/content/Content.h"
#include "engine/content/Preferences.h"
#include "engine/services/Notifications.h"
#include "engine/services/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "support/EngineTest.h"

namespace ferrowind {
namespace {

using testing::ElementsAre;

// Stored answer: 1 lets the start go on, 2 is written on declining, and other values lead to the
// question again.
constexpr char kConsentKey[] = "GdprService.GDPR:0.0.1";

struct FakeNotifications final : Notifications {
    void Initialize(const NotificationChannel&) override {}
    void Schedule(const Notification& notification) override { pending.push_back(notification.deliveryTime); }
    void CancelAll() override { pending.clear(); }

    // Shared by all instances, so tests can read it without a pointer to the fake that Services
    // owns. Only CancelAll empties it, and it outlasts a single test.
    static inline std::vector<Ticks> pending;
};

class StartupTest : public EngineTest {
protected:
    StartupTest() {
        // Gives the logo an empty scene to move on to, so no real game content is loaded.
        Content::Supply("scenes/desert.xml", "<scene/>");
        Services::notifications = std::make_unique<FakeNotifications>();
    }

    /// Runs the logo's first frame and the one after it.
    void Launch() {
        // Preferences survive this restart, which is how a second launch finds the consent given
        // in the first.
        RestartEngine();
        Scene::Load(0);
        Step(2);
    }

    static Node& Named(std::string_view name) { return *Ref(Scene::Root().Find(name)); }
    static void Click(std::string_view name) { Named(name).Require<Button>().Click(); }
};

TEST_F(StartupTest, TheFirstStartWaitsForConsentAndTheNextDoesNot) {
    Launch();
    // Twice the delay after which a reloaded logo moves on, so it is the missing answer that holds
    // the scene here.
    RunFor(3);
    EXPECT_EQ(Scene::Name(), "logo");
    EXPECT_FALSE(Context::AdsHelper->HasVideo());
    EXPECT_EQ(Named("version").Require<Label>().Text(), "V." + Application::Version() + "(1)");

    Click("accept");
    // The first answer counts: a decline right after an accept, before another frame has run, must
    // not quit.
    Click("decline");
    Step();
    EXPECT_EQ(Scene::Name(), "desert");
    EXPECT_TRUE(Context::AdsHelper->HasVideo());
    EXPECT_FALSE(Application::QuitRequested());

    Launch();
    EXPECT_EQ(Scene::Name(), "desert");
}

TEST_F(StartupTest, DecliningQuitsAndAnyAnswerButYesIsAskedAgain) {
    // A former refusal, an unknown number and a negative one. Finding the decline button proves
    // that the question was shown again, and each value is replaced by 2.
    for (const int stored : {2, 7, -1}) {
        Preferences::SetInt(kConsentKey, stored);
        Launch();
        Click("decline");
        EXPECT_TRUE(Application::QuitRequested());
        EXPECT_EQ(Preferences::GetInt(kConsentKey), 2);
    }
}

TEST_F(StartupTest, ConsentNeedsAParentOnACanvasAndIsNotAskedTwice) {
    GdprService& consent = GdprService::Instance();
    EXPECT_THROW(consent.ShowGdpr(nullptr), std::invalid_argument);
    EXPECT_THROW(consent.ShowGdpr(&Make("<node/>")), std::invalid_argument);

    Node& canvas = Make("<node><Canvas/></node>");
    bool accepted = false;
    // Must be added before ShowGdpr: with consent already stored, Accepted fires inside that call
    // and a later listener would miss it. No dialog is added to the canvas in that case.
    consent.Accepted.Add(&canvas, [&] { accepted = true; });
    Preferences::SetInt(kConsentKey, 1);
    consent.ShowGdpr(&canvas);
    EXPECT_TRUE(accepted);
    EXPECT_EQ(canvas.ChildCount(), 0);
}

TEST_F(StartupTest, TheConsentConfigurationChoosesTheTitleTheTextAndTheAnswers) {
    // The keys are deliberately crossed, so each label shows which setting it reads. The title
    // takes the accept text, and the accept button takes the decline text.
    Content::Supply("setups/GdprConfigs/GdprTranslationConfig.xml",
                    R"(<setup TitleTranslationKey="GDPR_ACCEPT" PrivacyFullText="GDPR_TITLE"
                              AcceptButtonTranslationKey="GDPR_DECLINE" TermsOfUseTranslationKey="GDPR_ACCEPT"/>)");
    Launch();
    // Searches below a parent because names such as "caption" occur under more than one button.
    const auto text = [](std::string_view parent, std::string_view name) {
        return Ref(Named(parent).Find(name))->Require<Label>().Text();
    };
    EXPECT_EQ(text("ribbon", "title"), "Accept");
    EXPECT_EQ(text("text", "full"), "Welcome!");
    EXPECT_EQ(text("accept", "caption"), "Decline");
    EXPECT_EQ(text("decline", "caption"), "Decline");
    // The terms label keeps its own text although the configuration names another key for it.
    EXPECT_EQ(Named("terms").Require<Label>().Text(), "Terms of Use");
}

TEST_F(StartupTest, OnlyAConfiguredLinkIsOffered) {
    // Only the privacy address is set, so the terms node has to be inactive.
    Content::Supply("setups/services.xml", R"(<setup PrivacyPolicyLink="https://example.org/privacy"/>)");
    std::vector<std::string> opened;
    // Records the address instead of opening it.
    Services::linkOpener = [&](const std::string& address) { opened.push_back(address); };
    Launch();
    EXPECT_FALSE(Named("terms").Active());
    Click("privacy");
    EXPECT_THAT(opened, ElementsAre("https://example.org/privacy"));
}

TEST_F(StartupTest, AReloadedLogoKeepsTheFirstServicesAndMovesOnByItself) {
    Preferences::SetInt(kConsentKey, 1);
    Launch();
    const Context* context = Context::Instance;
    const Ref<ExternalServices> services = ExternalServices::instance;
    // Counted after the first logo has gone, so nodes that survive scene changes are included. An
    // equal count later shows that the second logo left no duplicates behind.
    const int keptNodes = Scene::Root().ChildCount();

    Scene::Load(0);
    // The wait is about 1.5 seconds: still on the logo at 1.4, gone by 1.6.
    RunFor(1.4f);
    EXPECT_EQ(Scene::Name(), "logo");
    RunFor(0.2f);
    EXPECT_EQ(Scene::Name(), "desert");
    EXPECT_EQ(Context::Instance, context);
    // Also tested for being set, since two empty references would compare equal.
    EXPECT_TRUE(services && services == ExternalServices::instance);
    EXPECT_EQ(Scene::Root().ChildCount(), keptNodes);
    // Loading the logo again within one run is not a new session.
    EXPECT_EQ(SessionUtils::GetCountGameSession(), 1);
    EXPECT_EQ(SessionUtils::GetSessionsCount(), 1);
}

TEST_F(StartupTest, APreloaderGoesOnWithoutConsent) {
    Content::Supply("scenes/Loader.xml", "<scene/>");
    // No consent is stored here and nobody answers, yet one frame is enough to move on.
    Make(R"(<node><Label/><LogoController _versionText="." IsPreloader="true"/></node>)");
    Step();
    EXPECT_EQ(Scene::Name(), "Loader");
}

TEST_F(StartupTest, ASmallDeviceRunsAtHalfTheFrameRate) {
    for (const auto& [megabytes, frameRate] : {std::pair{2500, 30}, {2501, 60}}) {
        // The memory size is a launch option, so each case needs a new engine. The limit is
        // inclusive: 2500 still gets 30 frames, 2501 gets 60.
        _engine.emplace(LaunchOptions{.dataFolder = _dataFolder.Path(), .systemMemoryMegabytes = megabytes});
        Scene::Load(0);
        Step();
        EXPECT_EQ(Application::targetFrameRate, frameRate);
    }
}

TEST_F(StartupTest, RemindersKeepOutOfTheComingNightAndAreCancelledByAStart) {
    const auto at = [](int day, int hour, int minute) { return DateTime{2030, 1, day, hour, minute}.ToTicks(); };
    // The coming night runs from 23:00 on the 15th to 08:00 on the 16th, both included, and times
    // within it move to 08:30. 03:00 on the 15th belongs to the night before and stays, as do
    // 22:59 and 08:01.
    for (const Ticks time : {at(15, 3, 0), at(15, 22, 59), at(15, 23, 0), at(16, 8, 0), at(16, 8, 1)}) {
        Context::CreateNotification("title", "body", time);
    }
    EXPECT_THAT(FakeNotifications::pending,
                ElementsAre(at(15, 3, 0), at(15, 22, 59), at(16, 8, 30), at(16, 8, 30), at(16, 8, 1)));
    Launch();
    EXPECT_TRUE(FakeNotifications::pending.empty());
}

TEST_F(StartupTest, NoReminderIsScheduledWhileTheyAreSwitchedOff) {
    Preferences::SetInt("notification_value", 0);
    Context::CreateNotification("title", "body", Clock::LocalNow() + kTicksPerHour);
    EXPECT_TRUE(FakeNotifications::pending.empty());
}

TEST_F(StartupTest, ASceneControllerHearsTheBackKey) {
    struct QuittingScene final : CommonScene {
        void OnBackKey() override { Quit(); }
    };
    Make("<node/>").Add<QuittingScene>();
    // A frame without the key comes first, to show that the scene does not quit by itself.
    Step();
    EXPECT_FALSE(Application::QuitRequested());
    Input::Back();
    Step();
    EXPECT_TRUE(Application::QuitRequested());
}

}  // namespace
}  // namespace ferrowind
