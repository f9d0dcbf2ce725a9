#pragma once

#include "progression/events/GameEventTypes.h"
#include "progression/rewards/RewardTypes.h"

namespace ferrowind {

class EventUtils {
public:
    /// Whether the event's start popup has been seen in this saved game.
    static bool IsShown(GAME_EVENT_TYPE event);
    static void MarkShown(GAME_EVENT_TYPE event);
    static void SetAsNonShown(GAME_EVENT_TYPE event);

    /// Credits a step of the ladder or an asteroid task. A kind that neither of them pays is ignored.
    static void AppendReward(REWARD_TYPE type, double amount);
};

}  // namespace ferrowind
