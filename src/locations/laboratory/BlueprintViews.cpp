/*
 * Draws the laboratory's blueprints and moves the data sticks that stand for their parts. A new
 * part travels in two stages: the flying stick swerves to the slot its dialog names, then wakes
 * the stick waiting there, which comes down and tells the dialog that it has landed. Browsing
 * takes a shorter path, in which sticks sink and rise without that report. Sticks climb the node
 * tree to find their dialog, so they must sit beneath one.
 */
#include "locations/laboratory/BlueprintViews.h"

#include "core/config/Constants.h"
#include "engine/animation/Animator.h"
#include "engine/tween/Tweens.h"
#include "locations/laboratory/ConstructorDialog.h"
#include "locations/laboratory/ConstructorItemUtils.h"
#include "ui/flights/SwervingFlight.h"

namespace ferrowind {
namespace {

const ComponentTypes<ConstructorPart, ConstructorItem, DataStickFly, LightHologram> kTypes;

/// In canvas pixels.
constexpr float kSlotDepth = 50;
constexpr float kSlideSeconds = 0.5f;
constexpr float kLandingSeconds = 1;
constexpr float kFlightSeconds = 0.6f;
constexpr float kLandedScale = 0.33f;
constexpr float kSlowestFlicker = 0.8f;
constexpr float kFastestFlicker = 1.2f;

ConstructorDialog& DialogOf(const Component& view) {
    return *Ref(view.GetNode().GetInParents<ConstructorDialog>());
}

}  // namespace

void ConstructorPart::SetPartState(CONSTRUCTOR_PART_STATE state) {
    _partState = state;
    GetNode().SetActive(state == CONSTRUCTOR_PART_STATE::FOUND);
}

void ConstructorItem::Describe(Fields& fields) {
    fields.Required("_constructorItemType", _constructorItemType);
    fields.Required("_constructorParts", _constructorParts);
    fields.Required("_completeItem", _completeItem);
}

void ConstructorItem::UpdateParts() {
    for (ConstructorPart* part : _constructorParts) {
        part->SetPartState(ConstructorItemUtils::GetPartState(_constructorItemType, part->GetPartType()));
    }
}

void ConstructorItem::StartAnimation(bool animated) {
    _completeItem->GetNode().SetActive(true);
    if (animated) _completeItem->Play("CompleteItem");
}

void DataStickFly::Describe(Fields& fields) {
    fields.Optional("_positionDataStick", _positionDataStick);
    fields.Optional("_light", _light);
    fields.Optional("_isFly", _isFly);
}

void DataStickFly::Start() {
    if (_isFly) FlyDisk(kFlightSeconds);
}

void DataStickFly::OnDisable() {
    Tweens::Kill(&GetNode());
}

void DataStickFly::FlyDisk(float time) {
    const Ref target = DialogOf(*this).GetDiskPointPosition();
    SwervingFlight(GetNode(), target->GetNode().Position(), time, kLandedScale, Ease::Flash).OnComplete([this, target] {
        // The slot's stick has to be active before it moves, and takes over as the flying one is
        // hidden.
        target->GetNode().SetActive(true);
        target->MoveDown(true);
        GetNode().SetActive(false);
    });
}

// The marker stays put while the stick moves, so the seat can be read even halfway through a
// slide.
float DataStickFly::SeatHeight() const {
    return (_positionDataStick ? *_positionDataStick : GetNode()).LocalPosition().y;
}

void DataStickFly::SetLight(bool lit) {
    if (_light) _light->SetActive(lit);
}

void DataStickFly::MoveDown(bool anim) {
    Node& stick = GetNode();
    const float seat = SeatHeight();
    Tweens::Kill(&stick);
    // With a seat at 120 the stick jumps to 70, then rises to 120 in half a second.
    if (!anim) stick.SetLocalPosition({stick.LocalPosition().x, seat - kSlotDepth});
    Tweens::LocalMoveY(stick, seat, anim ? kLandingSeconds : kSlideSeconds)
        .SetEase(Ease::Flash)
        .OnComplete([this, anim] {
            SetLight(true);
            if (anim) DialogOf(*this).ShowLandedPart();
        });
}

void DataStickFly::ChangeItemDown() {
    SetLight(false);
    // Without a marker the seat is the stick's own current height, so repeated calls would sink it
    // 50 pixels further each time.
    if (!_positionDataStick) return;
    Tweens::Kill(&GetNode());
    Tweens::LocalMoveY(GetNode(), SeatHeight() - kSlotDepth, kSlideSeconds).SetEase(Ease::Flash);
}

void LightHologram::OnEnable() {
    Require<Animator>().SetSpeed(Constants::GetRandomValue(kSlowestFlicker, kFastestFlicker));
}

void LightHologram::StartComplete() {
    auto& animator = Require<Animator>();
    // Drops the random speed, so that beams started together also finish in step.
    animator.SetSpeed(1);
    animator.SetTrigger("Complete");
}

}  // namespace ferrowind
