#include "locations/tower/MoveCamera.h"

#include <algorithm>
#include <cmath>

#include "core/audio/PlaySound.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "locations/tower/FloorBuilderController.h"

namespace ferrowind {
namespace {

const ComponentTypes<MoveCamera> kTypes;

constexpr float kRiseDelay = 0.5f;
constexpr float kRiseSeconds = 1.2f;

constexpr float kLongestTapTravel = 0.2f;
/// What is left of the last step after each frame in which the finger rests.
constexpr float kRestDamping = 0.5f;

constexpr float kGlideSteps = 12;
constexpr float kGlideSeconds = 0.7f;
/// There is no glide when this many steps would leave the range below.
constexpr float kLookAheadSteps = 10;
constexpr float kLowestGlide = 0;
constexpr float kHighestGlide = 25;

}  // namespace

void MoveCamera::AllowDragging(bool allowed) {
    if (auto* camera = Scene::Find<MoveCamera>()) camera->SetMoveCamera(allowed);
}

bool MoveCamera::IsDragging() {
    const auto* camera = Scene::Find<MoveCamera>();
    return camera && camera->_travel > kLongestTapTravel;
}

void MoveCamera::Describe(Fields& fields) {
    fields.Optional("_speed", _speed);
    fields.Required("_minPositionY", _minPositionY);
    fields.Required("_maxPositionY", _maxPositionY);
    fields.Required("_targetPoint", _targetPoint);
}

void MoveCamera::Start() {
    GetNode().SetPosition({0, _targetPoint->Position().y});
    PlaySound::MoveCamera();
    const float top = FloorBuilderController::InScene()->GetPositionYLastFloor();
    Tweens::MoveY(GetNode(), top, kRiseSeconds).SetDelay(kRiseDelay);
}

void MoveCamera::Update() {
    const TouchState& touch = Input::Touch();
    if (isMove && !touch.onInterface) {
        if (touch.began) Tweens::Kill(&GetNode());
        if (touch.pressed || touch.ended) Follow(touch.delta.y);
        if (touch.ended) Glide();
    }
    if (!touch.pressed) positionY = _travel = 0;
}

void MoveCamera::Follow(float delta) {
    if (delta == 0) {
        if (Input::Touch().pressed) positionY *= kRestDamping;
        return;
    }
    _travel += std::abs(delta);
    // The finger's step is already in world units, so the view keeps under it at any frame rate.
    positionY = -delta * _speed;

    // A camera that is already out of bounds may only come back.
    const float y = GetNode().Position().y;
    GetNode().SetPosition({0, std::clamp(y + positionY, std::min(y, _minPositionY), std::max(y, _maxPositionY))});
}

void MoveCamera::Glide() {
    const float y = GetNode().Position().y;
    const float ahead = y + kLookAheadSteps * positionY;
    if (ahead < kLowestGlide || ahead > kHighestGlide) return;
    Tweens::MoveY(GetNode(), y + kGlideSteps * positionY, kGlideSeconds);
}

}  // namespace ferrowind
