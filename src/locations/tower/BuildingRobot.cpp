/*
 * Flies a robot between tiles and its home, with its sparks, hovering and flames. The dome gives
 * the orders, and each change of duty goes through TakeUp, which kills the running tweens first.
 * The duty then tells the dome whether the robot can be sent to another tile. SetRobotType changes
 * only the looks, so it may come in the middle of work.
 */
#include "locations/tower/BuildingRobot.h"

#include "core/bus/Messenger.h"
#include "engine/base/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "locations/tower/BuildingDome.h"
#include "locations/tower/MoveCamera.h"
#include "state/setups/RobotsSetup.h"
#include "ui/hub/FerrowindDialogsContainer.h"

namespace ferrowind {
namespace {

const ComponentTypes<BuildingRobot> kTypes;

struct Approach {
    /// Where the robot hovers, so that its torch meets the tile.
    Vec2 fromTile;
    float exitX;
};

constexpr Approach ApproachOf(SIDE side) {
    return side == SIDE::FRONT ? Approach{{-0.4f, -0.3f}, 5} : Approach{{0.5f, -0.1f}, -5};
}

// Matches _flameEffect entry by entry, so the two orders must agree: FAST lights flames 1 and 2.
constexpr ROBOT_TYPE kFlameOwners[] = {ROBOT_TYPE::NORMAL, ROBOT_TYPE::FAST, ROBOT_TYPE::FAST, ROBOT_TYPE::PREMIUM};

constexpr float kHoverHeight = 0.1f;
constexpr float kQuickestHover = 0.9f;
constexpr float kSlowestHover = 1.1f;
constexpr float kClimbHeight = 3;
constexpr float kClimbSeconds = 2;
constexpr float kExitHeight = 5;
constexpr float kExitSeconds = 4;

}  // namespace

void BuildingRobot::Describe(Fields& fields) {
    fields.Required("_robotSide", _robotSide);
    fields.Required("_robotSpriteFont", _robotSpriteFont);
    fields.Required("_flameEffect", _flameEffect);
    fields.Required("_sparklesEffect", _sparklesEffect);
}

void BuildingRobot::SetRobotType(ROBOT_TYPE value) {
    _robotType = value;
    ActivEffect(true);
}

// The tile's position is read once and copied into the callback. A FRONT robot sent to a tile at
// (2, 3) stops at (1.6, 2.7).
void BuildingRobot::FlyToTile(const Tile& tile, float duration) {
    TakeUp(Duty::Working);
    const Vec2 positionTile = tile.GetNode().Position() + ApproachOf(_robotSide).fromTile;
    Tweens::Move(GetNode(), positionTile, duration).SetEase(Ease::Linear).OnComplete([this, positionTile] {
        ActivSpark(true);
        MoveRobotY(positionTile.y);
    });
}

void BuildingRobot::StopWork() {
    if (IsWork()) TakeUp(Duty::Free);
}

// Both heights count from where it starts: from y 10 it climbs to 13 in two seconds, then leaves
// for x 5 or -5 at y 15 in four more.
void BuildingRobot::GoBack() {
    if (IsHome() || _duty == Duty::Returning) return;
    TakeUp(Duty::Returning);
    Node& node = GetNode();
    const float y = node.Position().y;
    Sequence(&node)
        .Append(Tweens::MoveY(node, y + kClimbHeight, kClimbSeconds))
        .Append(Tweens::Move(node, {ApproachOf(_robotSide).exitX, y + kExitHeight}, kExitSeconds))
        .OnComplete([this] { ResetPosition(); });
}

void BuildingRobot::ResetPosition() {
    // This comes before the move, or a flight still running would pull the robot away from its
    // start.
    TakeUp(Duty::Home);
    GetNode().SetPosition(_startPosition);
}

void BuildingRobot::OnCreate() {
    _duration = Random::Range(kQuickestHover, kSlowestHover);
    // Home is wherever the robot stands now, so it must be recorded before the first flight.
    _startPosition = GetNode().Position();
}

void BuildingRobot::OnEnable() {
    Messenger::AddListener(MessengerKeys::ROBOTS_LEVEL_UPGRADE, WhileEnabled(), [this] { UpdateLevelRobot(); });
}

void BuildingRobot::OnPointerUp(const PointerEvent& event) {
    if (!event.cancelled && !MoveCamera::IsDragging()) FerrowindDialogsContainer::InScene()->ShowUpgradeRobotDialog();
}

void BuildingRobot::TakeUp(Duty duty) {
    _duty = duty;
    Tweens::Kill(&GetNode());
    ActivSpark(false);
}

void BuildingRobot::MoveRobotY(float positionY) const {
    Tweens::MoveY(GetNode(), positionY + kHoverHeight, _duration).SetEase(Ease::Linear).SetLoops(kForever, Loop::Yoyo);
}

void BuildingRobot::ActivEffect(bool state) const {
    _robotSpriteFont->SetSprite(Setup<RobotsSetup>::Get().GetSpriteRobot(_robotSide, _robotType));
    for (std::size_t flame = 0; flame < _flameEffect.size(); ++flame) {
        _flameEffect[flame]->SetActive(state && kFlameOwners[flame] == _robotType);
    }
}

}  // namespace ferrowind
