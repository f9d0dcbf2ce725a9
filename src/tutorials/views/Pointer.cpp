/*
 * Shows, places and removes the arrow, the hand and the black-out that guide the player's next
 * touch. A caller either switches pieces on directly, and may tie them to a node with `Follow`, or
 * hands a step to `Setup`, which picks the piece, moves the whole pointer and arranges its end.
 * `LateUpdate` puts directly placed or following pieces back on their spots, while a step's piece
 * just moves with the pointer. An offset has to be set before the call that uses it. The two
 * smaller classes animate the hand and fade a separate black-out.
 */
#include "tutorials/views/Pointer.h"

#include "core/Context.h"
#include "core/bus/Messenger.h"
#include "core/delay/DelayedCallback.h"
#include "engine/render/Canvas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "tutorials/progress/FAQ.h"

namespace ferrowind {
namespace {

const ComponentTypes<Pointer, FingerAnimCollection, OnScenePointerSimpleController> kTypes;

// `LateUpdate` takes a rotation other than 0 to mean that the arrow points up.
constexpr float kUpsideDown = 180;
constexpr float kBlackOutAlpha = 0.7f;
constexpr float kBlackOutFadeSeconds = 0.25f;
/// A target may still be moving into place when its pointer is made.
constexpr float kSettleSeconds = 0.1f;
constexpr float kTapSeconds = 0.6f;

// Accepts a missing piece and does nothing. Scale and position are set before the piece becomes
// active, so it does not appear at its old place first.
void Show(Node* piece, Vec2 position, Vec2 scale) {
    if (!piece) return;
    piece->SetScale(scale);
    piece->SetPosition(position);
    piece->SetActive(true);
}

void Hide(Node* piece) {
    if (piece) piece->SetActive(false);
}

}  // namespace

void Pointer::Describe(Fields& fields) {
    fields.Required("_pointer", _pointer);
    fields.Required("_hand", _hand);
    fields.Required("_blackOut", _blackOut);
}

void Pointer::OnEnable() {
    Messenger::AddListener(MessengerKeys::POINTER_FORCE_CLOSE_WITHOUT_TUTOR, WhileEnabled(), [this] { ForceClose(); });
}

void Pointer::LateUpdate() {
    if (_followed) {
        // Transparency hides the pointer without switching its node off, so this method can go on
        // checking the target and show the pointer again.
        Require<CanvasGroup>().alpha = _followed->Active() ? 1 : 0;
        const Rect target = _followed->WorldRect();
        _handSpot = _blackOutSpot = target.Centre();
        // The arrow goes to the middle of the top edge, or of the bottom edge once turned. For a
        // target from y = 2 to y = 6, that is y = 6 unturned and y = 2 turned.
        if (_pointer) _pointer->SetPosition(target.At({0.5f, _pointer->Rotation() == 0 ? 1 : 0}));
    }
    // The spots are filled by the direct calls and by `Follow`, but not by `Setup`, so a step's
    // hand or black-out keeps its place within the pointer.
    if (_hand && _handSpot) _hand->SetPosition(*_handSpot);
    if (_blackOut && _blackOutSpot) _blackOut->SetPosition(*_blackOutSpot);
}

void Pointer::ActivatePointer(Vec2 position, bool isRotate) {
    if (!_pointer) return;
    if (isRotate) _pointer->SetRotation(kUpsideDown);
    Show(_pointer, position, _pointer->Scale());
}

void Pointer::DeactivatePointer() {
    Hide(_pointer);
}

void Pointer::ActivateFinger(Vec2 position, Vec2 scale) {
    _handSpot = position;
    Show(_hand, position, scale);
}

void Pointer::DeactivateFinger() {
    Hide(_hand);
}

void Pointer::ActivateBlackOut(Vec2 position, Vec2 scale) {
    if (!_blackOut) return;
    _blackOutSpot = position;
    Show(_blackOut, position, scale);
    auto& shade = _blackOut->Require<CanvasGroup>();
    // Starts from clear at each call, so a black-out shown again fades in again instead of jumping
    // to its last alpha.
    shade.alpha = 0;
    Tweens::Fade(shade, kBlackOutAlpha, kBlackOutFadeSeconds);
}

void Pointer::DeactivateBlackOut() {
    Hide(_blackOut);
}

void Pointer::Follow(Node& target) {
    _followed = target;
    // Places the pieces at once, without waiting for the next update.
    LateUpdate();
}

void Pointer::SetParentPointer(Node& parent) {
    if (_pointer) _pointer->SetParent(&parent);
}

void Pointer::Setup(std::shared_ptr<FAQ> tutor, bool noTutor, Vec2 scale) {
    _tutor = std::move(tutor);
    ShowPieceOf(*_tutor, scale);
    // The parent changes before `PlaceFor`, so that the position set there is the final one under
    // the upper canvas.
    if (_tutor->Options.UpperUI) GetNode().SetParent(Scene::FindByTag("CanvasUpperAll"));
    PlaceFor(*_tutor);
    ScheduleEnd(*_tutor, noTutor);
}

// `scale` reaches only the black-out; the arrow and the hand keep theirs. Types other than `None`,
// `Arrow` and the two black-outs show the hand.
void Pointer::ShowPieceOf(const FAQ& tutor, Vec2 scale) {
    using enum PointerType;
    const PointerType type = tutor.GetPointerType();
    if (type == None) return;
    if (type == BLACK_OUT || type == BLACK_OUT_SHOW) return Show(_blackOut, GetNode().Position(), scale);
    _pointer->SetActive(type == Arrow);
    _hand->SetActive(type != Arrow);
    if (type == HandLeft) Ref(_hand->GetInChildren<FingerAnimCollection>())->FlipX();
}

// A tag takes precedence over the step's own position, and a node with that tag must exist. With
// the target at (3, 2) and an offset of (0, 1), the pointer goes to (3, 3), now and again after
// the settling time.
void Pointer::PlaceFor(const FAQ& tutor) {
    Vec2 position = tutor.PointerPosition();
    if (tutor.GetGameTag() != GameTag::NONE) {
        const Ref<Node> target = Scene::FindByTag(EnumName(tutor.GetGameTag()));
        position = target->Position();
        StartRoutine(SetPosDelayed(target));
    }
    GetNode().SetPosition(position + _offsetPointerPosition);
    GetNode().SetRotation(tutor.PointerRotation());
}

Routine Pointer::SetPosDelayed(Ref<Node> target) {
    co_await Seconds(kSettleSeconds);
    // The target may be gone after the wait; the pointer then stays at its first position.
    if (target) GetNode().SetPosition(target->Position() + _offsetPointerPosition);
}

// Several endings can be armed together, and the first to come removes the pointer. With
// `noTutor`, a `MONEY` step with a time of 5 ends on the money or after 5 seconds; with a time of
// 0 no timer is set.
void Pointer::ScheduleEnd(const FAQ& tutor, bool noTutor) {
    if (noTutor && tutor.ProductType() == TaskProductType::NONE) {
        Context::DelayedCallback->Invoke(this, tutor.PointerTime(), [this] { DestroyPointer(); });
    }
    if (noTutor && tutor.ProductType() == TaskProductType::MONEY) {
        Messenger::AddListener(MessengerKeys::MONEY_CHANGED, WhileEnabled(),
                               [this](const Bundle& bundle) { CheckProgress(bundle); });
    }
    if (tutor.PointerTime() > 0) After(tutor.PointerTime(), [this] { DestroyPointer(); });
}

void Pointer::SetLocalPosition(const FAQ& tutor, Vec2 position) {
    using enum PointerType;
    const PointerType type = tutor.GetPointerType();
    if (type == None) return;
    position += _offsetPointerPosition;
    if (type == Arrow) _pointer->SetLocalPosition(position);
    (type == BLACK_OUT || type == BLACK_OUT_SHOW ? _blackOut : _hand)->SetLocalPosition(position);
}

void Pointer::SetupShowingBlackPointer(Vec2 position, Vec2 scale, float durationEffect, float startAlpha) {
    DeactivatePointer();
    DeactivateFinger();
    Show(_blackOut, position + _offsetPointerPosition, scale);
    auto& shade = _blackOut->Require<CanvasGroup>();
    shade.alpha = startAlpha;
    Tweens::Fade(shade, 0, durationEffect).SetEase(Ease::InOutSine).OnComplete([this] { GetNode().SetActive(false); });
    After(durationEffect, [this] { DestroyPointerBlackOut(); });
}

void Pointer::DestroyPointer() {
    // `SetParentPointer` may have moved the arrow under another node, so destroying this node
    // alone would leave it behind. It may also have ended with that node already, hence the check.
    if (_pointer) _pointer->Destroy();
    GetNode().Destroy();
}

void Pointer::DestroyPointerBlackOut() {
    Messenger::Broadcast(MessengerKeys::TUTOR_CURRENT_CLOSE);
    DestroyPointer();
}

// A pointer made through the direct calls has no step and simply goes. The message carries the
// step itself, so listeners can finish it after the pointer is destroyed.
void Pointer::Close() {
    if (_tutor && _tutor->Options.CompleteWithDialog) {
        Messenger::Broadcast(MessengerKeys::POINTER_TUTOR_COMPLETED, Bundle().Set(BundleKeys::TUTOR, _tutor));
    }
    DestroyPointer();
}

void Pointer::CheckProgress(const Bundle& bundle) {
    const auto reached = static_cast<double>(bundle.Get<std::int64_t>(BundleKeys::CHANGE_VALUE));
    // Reaching the count exactly is enough: for a count of 500, a value of 499 keeps the pointer
    // and 500 removes it.
    if (_tutor->GetFinishCount() <= reached) DestroyPointer();
}

void Pointer::CheckDialog(const Bundle& bundle) {
    const auto opened = bundle.Get<std::string>(BundleKeys::CLASS_NAME);
    if (_tutor && opened == _tutor->Options.TargetDialogClassName) DestroyPointer();
}

void FingerAnimCollection::Describe(Fields& fields) {
    fields.Required("spriteRenderer", spriteRenderer);
    fields.Required("pressed", pressed);
    fields.Required("unpressed", unpressed);
}

void FingerAnimCollection::FlipX() {
    spriteRenderer->SetFlipX(true);
}

void FingerAnimCollection::OnEnable() {
    StartRoutine(Tap());
}

// Waits before the first swap, so the starting picture stays for 0.6 seconds. Pressed and
// unpressed then alternate, which makes a full tap 1.2 seconds long. The loop has no end of its
// own.
Routine FingerAnimCollection::Tap() {
    for (bool isPressed = true;; isPressed = !isPressed) {
        co_await Seconds(kTapSeconds);
        spriteRenderer->SetSprite(isPressed ? pressed : unpressed);
    }
}

void OnScenePointerSimpleController::Describe(Fields& fields) {
    fields.Required("_blackOut", _blackOut);
}

void OnScenePointerSimpleController::Setup(TYPE_ANIMATION show, Vec2 position, Vec2 scale, float durationEffect,
                                           float startColor) {
    Show(&_blackOut->GetNode(), position, scale);
    const bool isHiding = show == TYPE_ANIMATION::HIDE;
    // `HIDE` starts tinted and fades to clear, while the others start as clear black, which `SHOW`
    // then fades to full alpha.
    _blackOut->SetColor(isHiding ? Color{} * startColor : Color{0, 0, 0, 0});
    if (show == TYPE_ANIMATION::SHOW_HIDE) return;
    Tweens::Fade(*_blackOut, isHiding ? 0 : 1, durationEffect)
        .SetEase(isHiding ? Ease::Flash : Ease::OutQuad)
        .SetOwner(this)
        .OnComplete([this, isHiding] { GetNode().SetActive(!isHiding); });
}

void OnScenePointerSimpleController::Test() {
    Setup(TYPE_ANIMATION::HIDE, {-2.1f, -1.64f}, {0.5f, 0.75f}, 2, kBlackOutAlpha);
}

}  // namespace ferrowind
