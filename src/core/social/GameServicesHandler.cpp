/*
 * Signs the player in to the platform's game services and passes achievements and scores on to
 * them. ConnectToServices starts the sign-in; its outcome arrives through AuthStatusChanged, whose
 * handler fetches the catalogues once the status is Authenticated. SendAchievement checks against
 * the identifiers kept from that fetch, so it reports nothing until they have arrived. A failed
 * request ends in a log warning.
 */
#include "core/social/GameServicesHandler.h"

#include <algorithm>
#include <utility>

#include "engine/base/Log.h"
#include "engine/services/Services.h"

namespace ferrowind {
namespace {

const ComponentTypes<GameServicesHandler> kTypes;

using Catalogue = GameServices::Catalogue;
using Error = GameServices::Error;

constexpr double kCompletePercent = 100;

}  // namespace

void GameServicesHandler::OnEnable() {
    Services::gameServices->AuthStatusChanged.Add(
        WhileEnabled(), [this](auto status, const Error& error) { OnAuthStatusChange(status, error); });
}

void GameServicesHandler::ConnectToServices() {
    // The flag is set before the outcome is known, so a failed sign-in does not let a later call
    // through.
    if (std::exchange(RequestToConnectIsDone, true)) return;
    Services::gameServices->Authenticate();
    IsAvailable = Services::gameServices->IsAvailable();
}

void GameServicesHandler::SignOut() {
    Services::gameServices->SignOut();
}

void GameServicesHandler::OnAuthStatusChange(GameServices::AuthStatus status, const Error& error) {
    if (error) {
        Loggined = false;
        // A warning, not an error: where the platform has no game services every sign-in ends here, and that is
        // the normal state of such a build rather than a fault of the game.
        return Log::Warning("Failed login with error : {}", *error);
    }
    if (status == GameServices::AuthStatus::Authenticated) {
        // Read again, because ConnectToServices took its value right after asking, when the answer
        // could still be on its way.
        IsAvailable = Services::gameServices->IsAvailable();
        if (IsAvailable) Loggined = true;
        Load(Catalogue::AchievementDescriptions, "achievement descriptions");
        Load(Catalogue::Achievements, "achievements");
        Load(Catalogue::Leaderboards, "leaderboards");
    }
    AuthStatus = status;
}

void GameServicesHandler::Load(Catalogue catalogue, const char* title) {
    // The answer may come after this component is gone, hence the Ref that is tested before use.
    // The title is kept as a bare pointer, which holds because the callers pass string literals.
    Services::gameServices->Load(catalogue, [=, self = Ref(this)](const auto& identifiers, const Error& error) {
        if (error) return Log::Warning("Request to load {} failed with error. Error: {}", title, *error);
        Log::Info("Total {} fetched: {}", title, identifiers.size());
        // Only the achievements are kept; the other two catalogues are just counted in the log.
        if (self && catalogue == Catalogue::Achievements) self->_achievements = identifiers;
    });
}

bool GameServicesHandler::CanReport() const {
    return IsAvailable && Services::gameServices->IsAuthenticated();
}

void GameServicesHandler::SendAchievement(Achievement achievement) {
    if (!CanReport()) return;
    const std::string identifier = SocialContainer::IdentifierOf(achievement);
    if (std::ranges::find(_achievements, identifier) == _achievements.end()) {
        return Log::Warning("The achievement {} has not been loaded", EnumName(achievement));
    }
    Services::gameServices->ReportProgress(identifier, kCompletePercent, [](const Error& error) {
        if (error) return Log::Warning("Request to submit progress failed with error. Error: {}", *error);
        Log::Info("Request to submit progress finished successfully.");
    });
}

// Unlike an achievement, a leaderboard is not checked against what was fetched, since Load keeps
// no list of them.
void GameServicesHandler::SendLeaderboard(Leaderboard leaderboard, std::int64_t progress) {
    if (!CanReport()) return;
    Services::gameServices->ReportScore(SocialContainer::IdentifierOf(leaderboard), progress, [](const Error& error) {
        if (error) return Log::Warning("Request to submit score failed with error: {}", *error);
        Log::Info("Request to submit score finished successfully.");
    });
}

void GameServicesHandler::OpenLeaderboard() {
    Services::gameServices->ShowAllTimeLeaderboards();
}

void GameServicesHandler::OpenAchievement() {
    Services::gameServices->ShowAchievements();
}

}  // namespace ferrowind
