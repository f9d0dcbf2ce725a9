#pragma once

#include "engine/input/PointerHandler.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "progression/rewards/RewardTypes.h"

namespace ferrowind {

class Label;
class SpriteRenderer;

/// What the main machine has found. A touch credits it and sends it to the counter, which does not roll for it.
class TreasureMove final : public Component, public PointerHandler {
public:
    void Describe(Fields& fields) override;

    /// The caller shows the node first.
    void InitializeTreasure(REWARD_TYPE rewardType, std::int64_t countReward);
    /// Does nothing while it flies.
    void MoveTreasure();

private:
    void OnCreate() override;
    void OnPointerEnter(const PointerEvent& /*event*/) override { MoveTreasure(); }
    /// Keeps the tap from the machine behind it.
    void OnPointerClick(const PointerEvent& /*event*/) override {}

    void Land();

    Ref<SpriteRenderer> _spriteTreasure;
    Ref<Label> _textCountPrize;
    Vec2 _startPosition{};
    Vec2 _startScale{};
    /// Each flight is timed from the one before.
    float _timeMove = 0.75f;
    REWARD_TYPE _rewardType = REWARD_TYPE::PRODUCT_D;
    std::int64_t _countReward = 0;
    Tween _flight;
};

}  // namespace ferrowind
