/*
 * Plays a reward icon's flight as one tween sequence. `OnCreate` keeps the placed position and
 * moves the node to zero, so `MoveToTarget` has a place to pop out to. The sequence ends in
 * `Arrive`, which pulses the money or product counter and destroys the node.
 */
#include "progression/rewards/RewardItem.h"

#include <cmath>

#include "engine/base/Random.h"
#include "engine/tween/Tweens.h"
#include "ui/flights/FlyReward.h"
#include "ui/widgets/IconEffects.h"

namespace ferrowind {
namespace {

const ComponentTypes<RewardItem> kTypes;

constexpr float kPopSeconds = 0.25f;
constexpr float kShrinkSeconds = 0.1f;
constexpr float kFlightSeconds = 1;
constexpr float kFlightScale = 0.35f;
constexpr int kShortestReach = 7;
constexpr int kLongestReach = 8;

}  // namespace

void RewardItem::Describe(Fields& fields) {
    fields.Required("rewardType", rewardType);
}

void RewardItem::OnCreate() {
    initPosition = GetNode().Position();
    GetNode().SetPosition({});
}

void RewardItem::MoveToTarget(Vec2 target) {
    Node& node = GetNode();
    constexpr float kHalf = kFlightSeconds / 2;
    // Pop and shrink take 0.35 s before the flight. X passes the target in the first half, and the
    // insert at 0.25 + 0.1 + 0.5 = 0.85 s brings it back while Y is still moving.
    Sequence(this)
        .Append(Tweens::Move(node, initPosition, kPopSeconds))
        .Append(Tweens::Scale(node, kFlightScale, kShrinkSeconds))
        .Append(Tweens::MoveY(node, target.y, kFlightSeconds).SetEase(Ease::Linear))
        .Join(Tweens::MoveX(node, target.x + RollOvershoot(target), kHalf).SetEase(Ease::OutCubic))
        .Insert(kPopSeconds + kShrinkSeconds + kHalf, Tweens::MoveX(node, target.x, kHalf).SetEase(Ease::InCubic))
        .OnComplete([this] { Arrive(); });
}

float RewardItem::RollOvershoot(Vec2 target) const {
    const Vec2 way = target - GetNode().Position();
    const float distance = std::hypot(way.x, way.y);
    const auto reach = static_cast<float>(Random::Range(kShortestReach, kLongestReach + 1));
    // At distance 30 with a reach of 7, 30 / 3 exceeds 7, so money overshoots by 7 / 5 = 1.4.
    return (distance / 3 > reach ? reach : distance) / (rewardType == REWARD_TYPE::MONEY ? 5.0f : 3.0f);
}

void RewardItem::Arrive() {
    const std::string_view target = HudTargetOf(rewardType);
    if (target == "moneyTarget" || target == "productTarget") ScaleIconEffect::PulseTagged(target);
    GetNode().Destroy();
}

}  // namespace ferrowind
