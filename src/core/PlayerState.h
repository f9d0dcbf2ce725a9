#pragma once

#include <span>
#include <string_view>

namespace ferrowind {

/// The operations on the player's state as a whole.
class PlayerState {
public:
    static constexpr std::string_view MONEY_COUNT_PREF = "PlayerState.MONEY";

    /// One row of the list of the stores, which the start of every game, the wipe and the tests all walk. A new store
    /// is a new row, and its columns are where it is decided how each of them treats it.
    struct Store {
        /// What it holds, for a reader and for a failing test.
        std::string_view name;
        /// Loads it from the save, replacing what memory holds. Rows run in their order, so an initialiser may read
        /// the stores of the rows above it and none below. Null for a store that loading does not touch.
        void (*initialize)() = nullptr;
        /// Where the wipe reaches it, counted from 1, and what it calls there: it rewrites the store's keys with
        /// their start values. 0 and null when the wipe spares it.
        int wipeStep = 0;
        void (*clearProgress)() = nullptr;
        /// Why the wipe spares it; empty when it does not.
        std::string_view keptBecause;
        /// Puts back what memory holds of a game's run that no initialiser loads (a counter, a flag, the location
        /// on screen), as the program's start has it. It runs at the start of every game: the program's, a cloud
        /// load's and the wipe's, so that a game loaded in a running program begins as in a new one. Null when there
        /// is no such state.
        void (*resetRun)() = nullptr;
        /// Puts back the rest of what memory holds of it as the program's start has it, before any load: what the
        /// initialiser loads, and what lasts as long as the process. The game has no need of it, since every
        /// initialiser replaces all that it loads; a test, which shares its process with other tests, calls it
        /// first. Null only when `resetRun` covers it all; a row that holds nothing in memory says `HoldsNothing`.
        void (*forget)() = nullptr;
    };

    /// For `Store::forget`: the row keeps nothing in memory.
    static void HoldsNothing() {}

    /// Every store, in the order in which `InitializeGame` loads them.
    static std::span<const Store> Stores();

    /// Begins a game on the save as a new program does: puts back the state of the run before, then loads every store,
    /// replacing what memory holds. Runs at start-up, after a cloud load and after the debug panel's wipe.
    static void InitializeGame();

    /// Leaves memory as a new program holds it before the first load: every row's `resetRun` and `forget`.
    static void ForgetGame();

    /// Takes the game back to its beginning, in the wipe's own order. Packs, multipliers, the events' clocks and
    /// tasks, the tutorial's rewards and the session counters stay.
    static void ClearAllProgress();

    /// Makes the pointer hints of the refuel dialog and the black market show again.
    static void ClearLearFinger();
};

}  // namespace ferrowind
