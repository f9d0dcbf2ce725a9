#pragma once

#include <cstdint>

#include "engine/scene/Component.h"
#include "state/map/LocationTypes.h"

namespace ferrowind {

/// The one-second tick of a location scene: it drains energy, counts the time that other locations mine unseen, and
/// watches the bonus machines. Nothing of it runs while the game is closed.
class GameTimeController final : public Component {
public:
    /// The seconds of high energy that passed while one of the four base locations was off screen. Not saved.
    static std::int64_t GetPassiveMining(LOCATION_TYPE location);
    static void ClearTimePassiveMining(LOCATION_TYPE location);
    /// Every counter back to 0, and the extra machine's end not yet announced, as at the program's start.
    static void ResetRun();

private:
    void OnEnable() override;
    void Start() override;
};

}  // namespace ferrowind
