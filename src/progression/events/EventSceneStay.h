#pragma once

#include "engine/base/Clock.h"

namespace ferrowind {

/// When the player was last in an event's scene, from which its machines catch up at the next visit.
class EventSceneStay {
public:
    /// UTC, or 0 when there is nothing to catch up on.
    static Ticks GetLastActiveEventSceneTime();
    static void SetLastActiveEventSceneTime(Ticks ticks);
    static void ClearActualEventTimeForIncome() { SetLastActiveEventSceneTime(0); }
};

}  // namespace ferrowind
