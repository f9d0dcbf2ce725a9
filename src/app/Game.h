#pragma once

#include "engine/Engine.h"

namespace ferrowind {

/// The engine with the game in it, as both the desktop program and playtest start it. Destroying it is the orderly
/// quit.
class Game : public Engine {
public:
    /// Runs the frame that loads the first scene. Throws, with a sentence for the player, when the game cannot start.
    explicit Game(LaunchOptions options);
};

/// Throws what the game gave as its reason to stop, if it gave one.
void ThrowIfGameFailed();

}  // namespace ferrowind
