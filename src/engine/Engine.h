#pragma once

#include "engine/scene/Application.h"

namespace ferrowind {

/// Runs the frames. One exists at a time; destroying it is the orderly quit. It needs no window or graphics context.
class Engine {
public:
    explicit Engine(LaunchOptions options);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// One frame of this many real seconds. A simulated wall clock moves with it.
    void Step(float seconds);

    void SetPaused(bool paused);
    void SetFocused(bool focused);

private:
    void RunFixedSteps();
    static void EndFrame();

    double _fixedTime = 0;
    bool _paused = false;
    bool _focused = true;
};

}  // namespace ferrowind
