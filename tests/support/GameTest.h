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
};

}  // namespace ferrowind
