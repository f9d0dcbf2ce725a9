/*
 * Animates the tower's surroundings and shows the banner for a newly opened floor. The trucks run
 * on an endless routine, the flags on tween sequences that start themselves again, and the crane
 * is refitted to its moving parts in LateUpdate. The banner fills its labels once through
 * TowerRules and leaves when its animation finishes. The four components share no state.
 */
#include "locations/tower/TowerScenery.h"

#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"
#include "locations/tower/TowerRules.h"
#include "progression/rewards/RewardController.h"
#include "state/setups/PrizeIconsSetup.h"

namespace ferrowind {
namespace {

const ComponentTypes<TruckController, FloorEvilTower, CraneRigging, FloorOpenedBanner> kTypes;

constexpr float kDriveSeconds = 20;

constexpr int kSwayDegrees = 2;
constexpr int kLongestSwaySeconds = 3;
constexpr float kSecondFlagLag = 0.2f;

float RandomWhole(int lowest, int highest) {
    // The bound passed on is one higher so that highest itself can be drawn.
    return static_cast<float>(Random::Range(lowest, highest + 1));
}

Sequence Sway(Node& flag, float first, float firstSeconds, float second, float secondSeconds) {
    return Sequence(&flag)
        .Append(Tweens::Rotate(flag, first, firstSeconds).SetEase(Ease::Linear))
        .Append(Tweens::Rotate(flag, second, secondSeconds).SetEase(Ease::Linear));
}

void Drive(Node& truck, Vec2 from, Vec2 to) {
    // The truck jumps back to its own start on arrival, so the next round can use the same two
    // places again.
    Tweens::Move(truck, to, kDriveSeconds).SetEase(Ease::Linear).OnComplete([&truck, from] {
        truck.SetPosition(from);
    });
}

/// Spans the heights of two nodes, under the upper one.
void Stretch(SpriteRenderer& strip, const Node& lower, const Node& upper) {
    const Vec2 top = upper.Position();
    const float length = top.y - lower.Position().y;
    strip.SetSize({strip.Size().x, length});
    // The strip is placed by its middle: with the upper node at height 5 and the lower at 1, it is
    // 4 long and centred at 3.
    strip.GetNode().SetPosition({top.x, top.y - length / 2});
}

}  // namespace

void TruckController::Describe(Fields& fields) {
    fields.Required("_truckOne", _truckOne);
    fields.Required("_truckTwo", _truckTwo);
}

void TruckController::OnDisable() {
    // The drives are tweens on the trucks, apart from the routine, so they are killed here by
    // truck.
    Tweens::Kill(_truckOne);
    Tweens::Kill(_truckTwo);
}

Routine TruckController::MoveTruck() {
    const Vec2 startOne = _truckOne->Position();
    const Vec2 startTwo = _truckTwo->Position();
    for (;;) {
        Drive(*_truckTwo, startTwo, startOne);
        // The wait equals the drive, so one truck has arrived before the other sets off; a full
        // round takes 40 seconds.
        co_await Seconds(kDriveSeconds);
        Drive(*_truckOne, startOne, startTwo);
        co_await Seconds(kDriveSeconds);
    }
}

void FloorEvilTower::FlagsMove() {
    const float seconds = RandomWhole(1, kLongestSwaySeconds);
    Sway(*_flags[0], RandomWhole(-kSwayDegrees, 0), seconds, kSwayDegrees, seconds);
    // Only the second flag's sequence starts the next round. Its extra lag makes it finish last:
    // with 2 seconds drawn, the first flag is done after 4 seconds and the second after 4.2, so no
    // flag gets a new sway while the old one runs.
    Sway(*_flags[1], RandomWhole(0, kSwayDegrees), seconds + kSecondFlagLag, -kSwayDegrees, seconds)
        .SetOwner(this)
        .OnComplete([this] { FlagsMove(); });
}

void CraneRigging::Describe(Fields& fields) {
    fields.Required("_mast", _mast);
    fields.Required("_foot", _foot);
    fields.Required("_cab", _cab);
    fields.Required("_rope", _rope);
    fields.Required("_trolley", _trolley);
    fields.Required("_block", _block);
}

void CraneRigging::LateUpdate() {
    // The trolley must move first, because the rope is then hung at the trolley's position. It
    // takes only the block's x and keeps its own height.
    _trolley->SetPosition({_block->Position().x, _trolley->Position().y});
    Stretch(*_rope, *_block, *_trolley);
    Stretch(*_mast, *_foot, *_cab);
}

void FloorOpenedBanner::Describe(Fields& fields) {
    fields.Required("_name", _name);
    fields.Required("_bonus", _bonus);
    fields.Required("_icon", _icon);
}

void FloorOpenedBanner::Start() {
    // NextFloor returns the count of open floors, so the latest one is one less: a count of 5
    // names floor 4.
    const int floor = TowerRules::NextFloor() - 1;
    const REWARD_TYPE bonus = RewardController::GetRewardPerBuyNewFloor(floor).RewardType;
    _name->SetTerm(TowerRules::FloorName(floor));
    // The floor is captured by value, so the text stays with this floor even if it is built again
    // after the count has moved on.
    _bonus->Bind([floor] {
        return Localization::Translate(TowerRules::BonusName(floor)) + " " + TowerRules::BonusAmount(floor);
    });
    _icon->SetSprite(Setup<PrizeIconsSetup>::Get().GetPrizeSmallIcon(bonus));
    Require<Animator>().OnFinished.Add(this, [this] { GetNode().Destroy(); });
}

}  // namespace ferrowind
