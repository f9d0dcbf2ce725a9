/*
 * Turns waiting experience into progress on one level per call. The step is recorded from the
 * values before the change, then the state is updated at once, so a view can play back the old
 * level while the stored one has moved on. Experience beyond the level's end stays waiting for the
 * next call.
 */
#include "progression/character/LevelUps.h"

#include <algorithm>

#include "core/analytics/AnalyticsUtils.h"
#include "progression/rewards/RewardController.h"
#include "state/character/CharacterUtils.h"
#include "state/wallet/GameUtils.h"

namespace ferrowind {
namespace {

void CompleteLevel(int level) {
    const RewardLevelUP reward = RewardController::GetRewardLevelUP(level);
    RewardController::ApplyRewardLevelUP(reward.RewardType1, reward.CountReward1);
    RewardController::ApplyRewardLevelUP(reward.RewardType2, reward.CountReward2);
    CharacterUtils::SetExp(0);
    GameUtils::AppendLVL();
    AnalyticsUtils::SendEvent(FirebaseEvents::PlayerLvlUp, {{EventParameters::Lvl, std::to_string(level + 1)}});
}

}  // namespace

std::optional<ExperienceStep> TakeExperienceStep() {
    const int accumulated = CharacterUtils::GetAccumulatedExperience();
    if (accumulated < 1) return std::nullopt;

    const int level = CharacterUtils::GetLVL();
    const int expForNewLevel = std::max(0, CharacterUtils::GetLVLMaxEXP(level) - CharacterUtils::GetExp());
    // With 80 of 100 reached and 50 waiting, 20 are gained, the level is completed and 30 remain.
    // If the level is already full, the step gains 0 and still completes it.
    const int gained = std::min(accumulated, expForNewLevel);
    const ExperienceStep step{level, gained, CharacterUtils::GetExp() + gained, gained == expForNewLevel};

    CharacterUtils::SetAccumulatedExperience(-gained);
    if (step.levelUp) {
        CompleteLevel(level);
    } else {
        CharacterUtils::AppendExperience(gained);
    }
    return step;
}

}  // namespace ferrowind
