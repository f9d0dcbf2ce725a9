#pragma once

#include <string_view>

namespace ferrowind {

/// The operations on the player's state as a whole.
class PlayerState {
public:
    static constexpr std::string_view MONEY_COUNT_PREF = "PlayerState.MONEY";

    /// Loads every store from the save, replacing what memory holds. Runs at start-up and after a cloud load.
    static void InitializeGame();

    /// Takes the game back to its beginning. Packs, multipliers, the events' clocks and tasks, the tutorial's rewards
    /// and the session counters stay.
    static void ClearAllProgress();

    /// Makes the pointer hints of the refuel dialog and the black market show again.
    static void ClearLearFinger();
};

}  // namespace ferrowind
