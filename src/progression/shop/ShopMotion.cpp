/*
 * Moves the pictures of the shop and lets a finger drag a window. PremiumDialogAnimation starts
 * one endless tween in Start and then leaves it alone. SwipeWindow works frame by frame: Drag
 * records the finger's movement and the node's step, Release glides on from that step, and
 * ReturnToBounds brings the node back inside its limits. IsReturning decides from the recorded
 * movement when the finger loses its hold, so Drag must update that movement between its two
 * checks.
 */
#include "progression/shop/ShopMotion.h"

#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Graphic.h"
#include "engine/tween/Tweens.h"

namespace ferrowind {
namespace {

const ComponentTypes<PremiumDialogAnimation, SwipeWindow> kTypes;

constexpr float kHoverDepth = 20;
constexpr float kRockDegrees = -6;

constexpr float kShortestWait = 1;
constexpr float kLongestWait = 3;
constexpr float kFallDepth = 30;
constexpr float kSwingDegrees = 30;
constexpr int kFullSwings = 2;
/// A fall is this many swings long: four whole ones, and a half at each end.
constexpr float kSwingsPerFall = 5;

constexpr float kTopMargin = 0.1f;
constexpr float kPullBackSeconds = 0.15f;
constexpr float kGlideSeconds = 0.25f;
constexpr float kGlideSteps = 2;

// Yoyo plays each second loop backwards, so the node returns to where it began without a jump.
void GoBackAndForth(const Tween& tween) {
    tween.SetEase(Ease::Linear).SetLoops(kForever, Loop::Yoyo);
}

}  // namespace

void PremiumDialogAnimation::Describe(Fields& fields) {
    fields.Required("_animationPremiumShop", _animationPremiumShop);
    fields.Required("_time", _time);
    fields.Required("_moveObject", _moveObject);
    fields.Optional("_flyMoney", _flyMoney);
    fields.Optional("leftRightFly", leftRightFly);
}

void PremiumDialogAnimation::Start() {
    using enum ANIMATION_PREMIUM_SHOP;
    Node& node = *_moveObject;
    switch (_animationPremiumShop) {
        case FLY_MONEY: return FlyMoney();
        case GOLD_DRONE: return GoBackAndForth(Tweens::LocalMoveY(node, node.LocalPosition().y - kHoverDepth, _time));
        case VIP_MAN: return GoBackAndForth(Tweens::Rotate(node, kRockDegrees, _time));
    }
}

// Builds one fall out of half and whole swings. With a time of 5, a swing lasts 1 second, a half
// swing 0.5 and a fade 0.25, and the parts add up to 0.5 + 4 × 1 + 0.5 = 5. With a width of 60,
// the note passes the sideways offsets 30, -60, 60, -60, 60 and -60.
void PremiumDialogAnimation::FlyMoney() {
    Node& note = *_moveObject;
    auto& picture = note.Require<Graphic>();
    // Has to be stored before the first Swing, which measures its offsets from here.
    _startPositionMoney = note.LocalPosition();
    const float swing = _time / kSwingsPerFall;
    const float halfSwing = swing / 2;
    const float fade = halfSwing / 2;

    const Sequence fall(this);
    fall.Append(Swing(leftRightFly / 2, kSwingDegrees, halfSwing));
    fall.Join(Tweens::Fade(picture, 1, fade).SetEase(Ease::Linear));
    for (int count = 0; count < kFullSwings; ++count) {
        fall.Append(Swing(-leftRightFly, -kSwingDegrees, swing)).Append(Swing(leftRightFly, kSwingDegrees, swing));
    }
    // The fade takes half as long as the swing it joins, so the note is already invisible when the
    // fall ends.
    fall.Append(Swing(-leftRightFly, 0, halfSwing)).Join(Tweens::Fade(picture, 0, fade).SetEase(Ease::Linear));
    // Inserted at 0 to run alongside all the swings. Appended, it would begin only after them.
    fall.Insert(0, Tweens::LocalMoveY(note, _startPositionMoney.y - kFallDepth, _time).SetEase(Ease::Linear));
    // Puts the note back while it is faded out, so that the jump to the top is not seen.
    fall.AppendCallback([this] { _moveObject->SetLocalPosition(_startPositionMoney); });
    // The wait is drawn once for each component, so several notes do not fall in step.
    fall.SetDelay(Random::Range(kShortestWait, kLongestWait)).SetLoops(kForever);
}

// The offset counts from the stored start position and not from where the last swing ended, so
// errors do not add up over the loops.
Tween PremiumDialogAnimation::Swing(float offset, float degrees, float seconds) const {
    return Sequence(this)
        .Append(Tweens::LocalMoveX(*_moveObject, _startPositionMoney.x + offset, seconds).SetEase(_flyMoney))
        .Join(Tweens::Rotate(*_moveObject, degrees, seconds).SetEase(_flyMoney));
}

void SwipeWindow::Describe(Fields& fields) {
    fields.Required("_maxPositionY", _maxPositionY);
    fields.Required("_speed", _speed);
}

void SwipeWindow::Update() {
    // One phase is handled per frame. The frame in which a touch begins or ends does not drag.
    const TouchState& touch = Input::Touch();
    if (touch.began) return Tweens::Kill(&GetNode());
    if (touch.ended) return Release();
    if (touch.pressed && touch.delta != Vec2{}) Drag(touch.delta.y);
}

// The first check uses the previous movement and ignores the finger while the node is on its way
// back. The second uses the new one and starts that way back. At a height of -5 with a last
// movement of -3, a new movement of 4 passes the first check, meets the second and sends the node
// to 0.
void SwipeWindow::Drag(float fingerMovement) {
    if (IsReturning()) return;
    delta = fingerMovement;
    if (IsReturning()) return ReturnToBounds(kPullBackSeconds, Ease::OutQuad);
    positionY = delta * _speed * Time::Delta();
    GetNode().SetPosition(GetNode().Position() + Vec2{0, positionY});
}

void SwipeWindow::Release() {
    // Glides on by two more of the last steps: after a step of 3 the node moves another 6. The
    // bounds are checked only when the glide is over, so it may overshoot them for a moment.
    Tweens::MoveY(GetNode(), GetNode().Position().y + kGlideSteps * positionY, kGlideSeconds)
        .SetOwner(this)
        .OnComplete([this] { ReturnToBounds(kGlideSeconds, Ease::OutCubic); });
}

bool SwipeWindow::IsReturning() const {
    const float y = GetNode().Position().y;
    return (y < 0 && delta > 0) || (y > _maxPositionY && delta < 0);
}

void SwipeWindow::ReturnToBounds(float seconds, Ease ease) {
    const float y = GetNode().Position().y;
    if (y >= 0 && y <= _maxPositionY) return;
    // The upper target lies a little inside the limit: with a limit of 12 the node comes to rest
    // at 11.9. The lower target is 0 itself, which counts as inside.
    Tweens::MoveY(GetNode(), y < 0 ? 0 : _maxPositionY - kTopMargin, seconds).SetEase(ease).SetOwner(this);
}

}  // namespace ferrowind
