/*
 * Starts the engine's subsystems, drives them frame by frame and shuts them down. Step moves time
 * and input on first, then runs fixed steps, updates, tweens and late updates, and leaves starts,
 * destruction and scene loading to EndFrame.
 */
#include "engine/Engine.h"

#include <utility>

#include "engine/audio/AudioMixer.h"
#include "engine/base/Clock.h"
#include "engine/base/Time.h"
#include "engine/content/Localization.h"
#include "engine/content/Preferences.h"
#include "engine/input/Input.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Layout.h"

namespace ferrowind {

Engine::Engine(LaunchOptions options) {
    // Goes first, because the data folder and the language below are read from Application.
    Application::Launch(std::move(options));
    Time::Reset();
    Input::Reset();
    AudioMixer::Reset();
    Preferences::Open(Application::DataFolder() / "preferences.json");
    Localization::Start(Application::Options().systemLanguage);
}

Engine::~Engine() {
    Scene::ShutDown();
    Routines::StopAll();
    Tweens::KillAll();
    // Closed last, so the preferences are still open while the scene shuts down.
    if (const auto loss = Preferences::Close()) Application::Fail(*loss);
}

void Engine::Step(float seconds) {
    Clock::Advance(seconds);
    Time::BeginFrame(seconds);
    Input::Dispatch();
    RunFixedSteps();
    Scene::RunUpdate();
    Routines::Update();
    Canvas::FitAll();
    Tweens::Update();
    Scene::RunLateUpdate();
    Routines::EndFrame();
    EndFrame();
    Canvas::FitAll();
    Layout::SettleAll();
}

void Engine::RunFixedSteps() {
    // Catches up with the clock, so a frame may run no fixed step or several; the remainder waits
    // for later frames.
    while (_fixedTime + Time::kFixedStep <= Time::Now()) {
        _fixedTime += Time::kFixedStep;
        Scene::RunFixedUpdate();
    }
}

void Engine::EndFrame() {
    Scene::RunStarts();
    Scene::DestroyCondemned();
    Scene::LoadRequested();
    if (Application::Failure()) return;
    // Lets a scene loaded just above start within the same frame.
    Scene::RunStarts();
    Scene::DestroyCondemned();
    Preferences::SaveWhenDue();
}

void Engine::SetPaused(bool paused) {
    if (std::exchange(_paused, paused) == paused) return;
    Scene::NotifyPause(paused);
    if (paused) Preferences::Flush();
}

void Engine::SetFocused(bool focused) {
    if (std::exchange(_focused, focused) != focused) Scene::NotifyFocus(focused);
}

}  // namespace ferrowind
