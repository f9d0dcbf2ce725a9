#pragma once

#include "core/ads/VideoPlace.h"
#include "core/analytics/AnalyticsUtils.h"
#include "core/bus/MessengerKeys.h"
#include "locations/mine/MineTypes.h"
#include "progression/tasks/TaskTypes.h"

namespace ferrowind {

/// What tells one tool plant from another.
struct ToolPlant {
    MineGameToolType tool;
    /// Broadcast when a level is bought.
    MessengerKeys upgradeKey;
    TASK_TYPE makeTask;
    TASK_TYPE upgradeTask;
    AnalyticsUtils::EVENT_TYPE purchaseEvent;
    VideoPlace videoPlace;

    /// Throws for a tool that no plant makes.
    static const ToolPlant& Making(MineGameToolType tool);
    /// None for a tool that no plant makes.
    static const ToolPlant* Find(MineGameToolType tool);
};

}  // namespace ferrowind
