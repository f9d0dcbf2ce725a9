#include "platform/FrameLoop.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "platform/Desktop.h"
#include "platform/Window.h"
#include "platform/WindowEvents.h"

namespace ferrowind {
namespace {

using SteadyClock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;

/// Of a longer stall the game's own time sees only this much.
constexpr float kLongestFrame = 1.0f / 3;
/// A minimised game wakes this often, and then catches up in steps short enough to keep production at its rate.
constexpr float kMinimisedInterval = 0.2f;
constexpr float kMinimisedStep = 1.0f / 60;

/// Spaces frames evenly and measures them. The first frame is not held back.
class Pacer {
public:
    /// Sleeps out what is left of the interval, and gives the seconds since the last call.
    float Await(float interval) {
        _due = std::max(_due + std::chrono::round<SteadyClock::duration>(Seconds(interval)), SteadyClock::now());
        std::this_thread::sleep_until(_due);
        const auto now = SteadyClock::now();
        return std::min(Seconds(now - std::exchange(_last, now)).count(), kLongestFrame);
    }

private:
    SteadyClock::time_point _last = SteadyClock::now();
    SteadyClock::time_point _due = SteadyClock::time_point::min();
};

void CatchUp(Engine& engine, float seconds) {
    const float steps = std::ceil(seconds / kMinimisedStep);
    for (float step = 0; step < steps && !Application::QuitRequested(); ++step) engine.Step(seconds / steps);
}

void KeepScreenAwake(bool awake) {
    (awake ? SDL_DisableScreenSaver : SDL_EnableScreenSaver)();
}

}  // namespace

void RunFrameLoop(Engine& engine, Window& window, const std::function<void()>& presented) {
    Renderer renderer;
    Pacer pacer;
    while (!Application::QuitRequested() && !Desktop::QuitSignalled()) {
        const float frameInterval = 1.0f / static_cast<float>(Application::targetFrameRate);
        const float seconds = pacer.Await(window.Minimised() ? kMinimisedInterval : frameInterval);
        FeedWindowEvents(window);
        engine.SetFocused(window.Focused());
        engine.SetPaused(window.Minimised());
        KeepScreenAwake(Application::keepScreenAwake && !window.Minimised());
        if (window.Minimised()) {
            CatchUp(engine, seconds);
            continue;
        }
        Screen::SetWindowSize(window.PixelSize());
        engine.Step(seconds);
        renderer.Render();
        window.Present();
        if (presented) presented();
    }
}

}  // namespace ferrowind
