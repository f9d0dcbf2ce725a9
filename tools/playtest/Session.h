#pragma once

#include <functional>
#include <mutex>
#include <optional>

#include "app/Game.h"
#include "engine/base/Log.h"
#include "platform/OffscreenView.h"

namespace ferrowind {

/// One run of the game under a script, from its start to its quit. A process can hold only one in its life, since the
/// game keeps its state in statics.
class Session {
public:
    static constexpr float kFrame = 1.0f / 60;

    explicit Session(LaunchOptions options) : _options(std::move(options)) {}

    const std::filesystem::path& DataFolder() const { return _options.dataFolder; }
    bool Started() const { return _game.has_value(); }
    /// Does nothing the second time.
    void Start();
    /// Quits in good order.
    void Finish();

    /// Throws when the game has failed or logged an error, in this frame or since the last. Once the game has asked to
    /// quit it stands still.
    void Step();
    void Wait(float seconds);
    /// Steps until the condition holds; false when it still does not after that long.
    bool WaitUntil(const std::function<bool()>& condition, float seconds);

    /// Pauses, moves the wall clock, and resumes. Before the start it only moves the clock.
    void Away(double seconds);
    void Shoot(const std::filesystem::path& file);

    void ThrowIfErrors();

private:
    LaunchOptions _options;
    /// The save's writer may log too.
    std::mutex _errorsLock;
    std::vector<std::string> _errors;
    Log::ErrorWatch _watch{[this](const std::string& message) {
        const std::scoped_lock lock(_errorsLock);
        _errors.push_back(message);
    }};
    std::optional<Game> _game;
    std::optional<OffscreenView> _view;
};

}  // namespace ferrowind
