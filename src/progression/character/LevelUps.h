#pragma once

#include <optional>

namespace ferrowind {

/// What one step of the level-up loop did, for a bar to play back.
struct ExperienceStep {
    /// The level that was being filled; after a level-up, the one just completed.
    int level = 0;
    int gained = 0;
    /// Where the step ends on that level's bar.
    int reached = 0;
    bool levelUp = false;

    bool operator==(const ExperienceStep&) const = default;
};

/// Moves accumulated experience into the level, up to the level's end at most. A full level pays its rewards and is
/// raised within this call, so nothing is lost or paid twice when the animation is cut short. Empty when no experience
/// waits.
///
/// A view plays the step back, and after a level-up opens the level-up dialog, whose closing asks for the next step.
std::optional<ExperienceStep> TakeExperienceStep();

}  // namespace ferrowind
