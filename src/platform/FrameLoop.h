#pragma once

#include <functional>

namespace ferrowind {

class Engine;
class Window;

/// Runs the game in the window, in real time, until it is asked to quit. While the window is minimised the game is told
/// of a pause, so that it saves; it goes on producing, and nothing is drawn. `presented` hears of every frame shown.
void RunFrameLoop(Engine& engine, Window& window, const std::function<void()>& presented = {});

}  // namespace ferrowind
