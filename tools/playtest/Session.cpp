/*
 * Drives one game frame by frame and turns the errors it logs into exceptions. Both waits count
 * frames of kFrame and go through Step, which needs Start to have been called and checks for
 * errors even when the game stands still.
 */
#include "Session.h"

#include <fmt/format.h>

#include <stdexcept>
#include <utility>

#include "engine/base/Clock.h"

namespace ferrowind {

void Session::Start() {
    if (_game) return;
    _game.emplace(_options);
    ThrowIfErrors();
}

void Session::Finish() {
    // The view goes before the game, and errors logged during the shutdown are still thrown below.
    _view.reset();
    _game.reset();
    ThrowIfErrors();
}

void Session::Step() {
    if (!Application::QuitRequested()) _game->Step(kFrame);
    ThrowIfErrors();
}

void Session::Wait(float seconds) {
    for (auto frames = Saturate<std::int64_t>(std::round(seconds / kFrame)); frames > 0; --frames) Step();
}

bool Session::WaitUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before the first frame and again after the last, so 0 seconds tests
    // once without stepping.
    for (auto frames = Saturate<std::int64_t>(std::round(seconds / kFrame)); !condition(); --frames) {
        if (frames <= 0) return false;
        Step();
    }
    return true;
}

void Session::Away(double seconds) {
    if (!_game) return Clock::Advance(seconds);
    _game->SetFocused(false);
    _game->SetPaused(true);
    Clock::Advance(seconds);
    _game->SetPaused(false);
    _game->SetFocused(true);
    Step();
}

void Session::Shoot(const std::filesystem::path& file) {
    if (!_view) _view.emplace();
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    _view->Shoot(file);
}

void Session::ThrowIfErrors() {
    ThrowIfGameFailed();
    const std::scoped_lock lock(_errorsLock);
    if (_errors.empty()) return;
    // Emptying the list makes each error throw only once.
    const auto errors = std::exchange(_errors, {});
    throw std::runtime_error(fmt::format("the game logged an error: {}", fmt::join(errors, "\n  and: ")));
}

}  // namespace ferrowind
