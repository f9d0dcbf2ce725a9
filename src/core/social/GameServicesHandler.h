#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/social/SocialContainer.h"
#include "engine/scene/Component.h"
#include "engine/services/GameServices.h"

namespace ferrowind {

/// The game's side of the platform's sign-in, achievements and leaderboards. No failure reaches the caller.
class GameServicesHandler final : public Component {
public:
    /// Only the first call in a run does anything.
    void ConnectToServices();
    void SignOut();
    bool IsConnectedToGooglePlayServices() const { return IsAvailable && Loggined; }

    /// Reports the achievement as complete. Needs the player's achievements, which arrive after signing in.
    void SendAchievement(Achievement achievement);
    void SendLeaderboard(Leaderboard leaderboard, std::int64_t progress);

    void OpenLeaderboard();
    void OpenAchievement();

    bool IsAvailable = false;
    /// Signing out leaves it set; the reports ask the platform again.
    bool Loggined = false;
    GameServices::AuthStatus AuthStatus = GameServices::AuthStatus::NotAvailable;
    bool RequestToConnectIsDone = false;

private:
    void OnEnable() override;
    void OnAuthStatusChange(GameServices::AuthStatus status, const GameServices::Error& error);
    void Load(GameServices::Catalogue catalogue, const char* title);
    bool CanReport() const;

    std::vector<std::string> _achievements;
};

}  // namespace ferrowind
