/*
 * Drives the handler against a fake platform that records each report as text, so one ordered list
 * shows what got through and what was dropped. The fake signs in at once but holds back the
 * achievement list until the test delivers it, which opens the gap between being connected and
 * being able to report. A second test runs without the fake and expects signing in to end without
 * an exception or a connection.
 */
#include "core/social/GameServicesHandler.h"

#include <gmock/gmock.h>

#include "engine/services/Services.h"
#include "support/EngineTest.h"

namespace ferrowind {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct FakeGameServices final : NoGameServices {
    bool IsAvailable() const override { return true; }
    bool IsAuthenticated() const override { return signedIn; }
    void SignOut() override { signedIn = false; }

    void Authenticate() override {
        signedIn = true;
        // Raised inside the call, so the handler is connected by the time ConnectToServices
        // returns.
        AuthStatusChanged(AuthStatus::Authenticated, {});
    }

    void Load(Catalogue catalogue, ListAnswer answer) override {
        // Keeps the callback instead of answering. Requests for other catalogues get no answer.
        if (catalogue == Catalogue::Achievements) giveAchievements = answer;
    }

    void ReportProgress(std::string_view id, double percent, Answer) override {
        reports.push_back(fmt::format("{} {}", id, percent));
    }

    void ReportScore(std::string_view id, std::int64_t score, Answer) override {
        reports.push_back(fmt::format("{} {}", id, score));
    }

    bool signedIn = false;
    ListAnswer giveAchievements;
    std::vector<std::string> reports;
};

using GameServicesHandlerTest = EngineTest;

TEST_F(GameServicesHandlerTest, ReportsOnlyWhatIsLoadedAndOnlyWhileSignedIn) {
    Services::gameServices = std::make_unique<FakeGameServices>();
    // Services owns the fake; this reference only borrows it and is valid while that object stays
    // installed.
    auto& platform = static_cast<FakeGameServices&>(*Services::gameServices);
    auto& handler = Make<GameServicesHandler>("<node><GameServicesHandler/></node>");

    // Sent before signing in, so it is dropped and not queued: score 1 does not turn up after the
    // connection.
    handler.SendLeaderboard(Leaderboard::COLLECTOR, 1);
    handler.ConnectToServices();
    // Connected, but the list has not arrived, so this one is dropped too.
    handler.SendAchievement(Achievement::MECHANIC);
    EXPECT_TRUE(handler.IsConnectedToGooglePlayServices());
    EXPECT_THAT(platform.reports, IsEmpty());

    platform.giveAchievements({"achievement_mechanic"}, {});
    handler.SendAchievement(Achievement::MECHANIC);
    // COLLECTOR is not in the delivered list and leaves no report, while the score on the next
    // line needs no list from the fake.
    handler.SendAchievement(Achievement::COLLECTOR);
    handler.SendLeaderboard(Leaderboard::COLLECTOR, 7);

    handler.SignOut();
    // Connecting after an explicit sign-out does not bring reporting back: neither the second
    // achievement nor score 8 reaches the platform.
    handler.ConnectToServices();
    handler.SendAchievement(Achievement::MECHANIC);
    handler.SendLeaderboard(Leaderboard::COLLECTOR, 8);
    EXPECT_THAT(platform.reports, ElementsAre("achievement_mechanic 100", "leaderboard_collector 7"));

    platform.AuthStatusChanged(GameServices::AuthStatus::NotAvailable, "expired");
    EXPECT_FALSE(handler.IsConnectedToGooglePlayServices());
    // The public status still holds the last success although the connection is reported as lost,
    // so callers must ask IsConnectedToGooglePlayServices.
    EXPECT_EQ(handler.AuthStatus, GameServices::AuthStatus::Authenticated);
}

TEST_F(GameServicesHandlerTest, WithoutGameServicesSigningInFailsQuietly) {
    auto& handler = Make<GameServicesHandler>("<node><GameServicesHandler/></node>");
    handler.ConnectToServices();
    EXPECT_FALSE(handler.IsConnectedToGooglePlayServices());
}

}  // namespace
}  // namespace ferrowind
