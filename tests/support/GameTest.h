#pragma once

#include "core/PlayerState.h"
#include "support/SaveTest.h"

namespace ferrowind {

/// A new game with every store loaded, and no scene.
class GameTest : public SaveTest {
protected:
    GameTest() { PlayerState::InitializeGame(); }

    /// Quits in good order and starts the game again on the same save. To begin from a given state, write its keys
    /// through `Save()` and restart.
    void Restart() {
        RestartOnSameSave();
        PlayerState::InitializeGame();
    }

    /// Moves the wall clock on, and a millisecond more. Each read of the clock takes a tick, so a bare
    /// `Clock::Advance` falls just short of the whole second that a rule waits for.
    static void PassTime(double seconds) { Clock::Advance(seconds + 0.001); }
};

}  // namespace ferrowind
