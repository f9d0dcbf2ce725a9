#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Event.h"

namespace ferrowind {

/// The platform's sign-in, achievements and leaderboards. Answers arrive on the main thread.
class GameServices {
public:
    enum class AuthStatus { NotAvailable, Authenticating, Authenticated };
    enum class Catalogue { AchievementDescriptions, Achievements, Leaderboards };

    /// Why a request failed; nothing when it did not.
    using Error = std::optional<std::string>;
    using Answer = std::function<void(const Error&)>;
    using ListAnswer = std::function<void(const std::vector<std::string>& identifiers, const Error&)>;

    virtual ~GameServices() = default;

    virtual bool IsAvailable() const = 0;
    virtual bool IsAuthenticated() const = 0;

    /// May show the platform's sign-in screen.
    virtual void Authenticate() = 0;
    virtual void SignOut() = 0;

    virtual void Load(Catalogue catalogue, ListAnswer answer) = 0;
    virtual void ReportProgress(std::string_view achievement, double percent, Answer answer) = 0;
    virtual void ReportScore(std::string_view leaderboard, std::int64_t score, Answer answer) = 0;

    virtual void ShowAchievements() = 0;
    virtual void ShowAllTimeLeaderboards() = 0;

    Event<AuthStatus, const Error&> AuthStatusChanged;
};

/// For a platform that has none: every request is answered with an error.
class NoGameServices : public GameServices {
public:
    bool IsAvailable() const override { return false; }
    bool IsAuthenticated() const override { return false; }
    void Authenticate() override { AuthStatusChanged(AuthStatus::NotAvailable, kReason); }
    void SignOut() override {}
    void Load(Catalogue, ListAnswer answer) override { answer({}, kReason); }
    void ReportProgress(std::string_view, double, Answer answer) override { answer(kReason); }
    void ReportScore(std::string_view, std::int64_t, Answer answer) override { answer(kReason); }
    void ShowAchievements() override {}
    void ShowAllTimeLeaderboards() override {}

private:
    static constexpr char kReason[] = "game services are not available on this platform";
};

}  // namespace ferrowind
