#pragma once

#include "engine/base/Geometry.h"
#include "state/map/LocationScenes.h"
#include "tutorials/progress/TutorialTypes.h"

namespace ferrowind {

struct RewardsTutorial;

/// Where a step of the tutorial is played; `NONE` once it is over.
LOCATION_TYPE TutorPlace(TutorStep step, int subStep);

/// Credits the reward, and flies it to the HUD from a point in the world.
void AppendRewardTutor(const RewardsTutorial& reward, Vec2 from);

}  // namespace ferrowind
