#pragma once

#include "engine/scene/Component.h"
#include "progression/rewards/RewardTypes.h"

namespace ferrowind {

/// A lone reward icon in the world. It pops out from the origin to where it was made, swings to a counter of the HUD,
/// and is gone. No scene places it, so only tests run it: the game's rewards fly to the HUD by `FlyReward`.
class RewardItem final : public Component {
public:
    void Describe(Fields& fields) override;

    REWARD_TYPE RewardType() const { return rewardType; }
    void MoveToTarget(Vec2 target);

private:
    void OnCreate() override;

    /// How far the swing goes past the target, sideways.
    float RollOvershoot(Vec2 target) const;
    void Arrive();

    REWARD_TYPE rewardType = REWARD_TYPE::NONE;
    Vec2 initPosition{};
};

}  // namespace ferrowind
