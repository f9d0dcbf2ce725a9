/*
 * Runs the cart between its two stops as tweened sequences that share one _ride handle, so a new
 * trip kills the one in progress. Coming out, the cart moves first, then the lever and the buffer
 * close; going in, they open before it moves, and the digging game is activated on arrival. Wheel
 * rotation is derived from the cart's position on each update.
 */
#include "locations/mine/digging/MineTrainController.h"

#include "core/audio/PlaySound.h"
#include "engine/tween/Tweens.h"

namespace ferrowind {
namespace {

const ComponentTypes<MineTrainController> kTypes;

constexpr float kRideSeconds = 1;
constexpr float kSwitchSeconds = 0.25f;
constexpr float kBufferCloseSeconds = 0.24f;
constexpr float kLeverClosedAngle = -25;
constexpr float kBufferClosedX = 0.763f;
constexpr float kBufferOpenX = 0.442f;
constexpr float kWheelDegreesPerUnit = -340;

}  // namespace

void MineTrainController::Describe(Fields& fields) {
    fields.Optional("_mineGame", _mineGame);
    fields.Required("_minePosition", _minePosition);
    fields.Required("_trainComponent", _trainComponent);
    fields.Optional("_wheels", _wheels);
}

void MineTrainController::GoTrailToMineFirstPosition() {
    const auto& [buffer, lever] = _trainComponent;
    // Cleared before the ride out starts, so a tap during that ride is accepted and sends the cart
    // back in from wherever it is.
    _isGoingIn = false;
    _ride.Kill();
    _ride = Sequence(this)
                .Append(Tweens::Move(GetNode(), _minePosition.front()->Position(), kRideSeconds))
                .Append(Tweens::Rotate(*lever, kLeverClosedAngle, kSwitchSeconds).SetEase(Ease::Linear))
                .Append(Tweens::LocalMoveX(*buffer, kBufferClosedX, kBufferCloseSeconds).SetEase(Ease::Linear));
}

void MineTrainController::GoTrailToMineSecondPosition() {
    // The flag is set and its old value tested in one step, so further taps do nothing until a
    // ride out clears it.
    if (std::exchange(_isGoingIn, true)) return;
    const auto& [buffer, lever] = _trainComponent;
    PlaySound::ClickTrain();
    _ride.Kill();
    _ride = Sequence(this)
                .Append(Tweens::LocalMoveX(*buffer, kBufferOpenX, kSwitchSeconds).SetEase(Ease::Linear))
                .Append(Tweens::Rotate(*lever, 0, kSwitchSeconds).SetEase(Ease::Linear))
                .Append(Tweens::Move(GetNode(), _minePosition.back()->Position(), kRideSeconds))
                .AppendCallback([this] { _mineGame->SetActive(true); });
}

void MineTrainController::Update() {
    // Proportional to position, so the wheels turn back when the cart reverses: moving x from 0 to
    // 0.5 turns them by -170 degrees.
    for (Node* wheel : _wheels) wheel->SetRotation(GetNode().LocalPosition().x * kWheelDegreesPerUnit);
}

void MineTrainController::OnPointerUp(const PointerEvent& event) {
    if (!event.cancelled) GoTrailToMineSecondPosition();
}

}  // namespace ferrowind
