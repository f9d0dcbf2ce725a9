/*
 * Turns button clicks into digit and delete calls on a single callback, and slides the pad between
 * two world positions. Showing and hiding both go through Slide, which keeps the visible flag,
 * starts the mover and tells the callback. The shown position is wherever the node stands when it
 * is created.
 */
#include "ui/widgets/Keyboard.h"

#include "engine/base/Log.h"
#include "ui/widgets/ProgressSceneObject.h"

namespace ferrowind {
namespace {

const ComponentTypes<Keyboard> kTypes;

/// World units a second, along x.
constexpr float kSlideSpeed = 40;

}  // namespace

void Keyboard::Describe(Fields& fields) {
    fields.Required("_numberButtons", _numberButtons);
    fields.Required("_delButton", _delButton);
    fields.Required("_hideButton", _hideButton);
    fields.Required("_hiddenPosition", _hiddenPosition);
}

void Keyboard::OnCreate() {
    _visiblePosition = GetNode().Position();
}

void Keyboard::Start() {
    // The position in the list is the digit, and each handler keeps its own copy of it, so
    // reordering the buttons changes what they type.
    for (int digit = 0; const Ref<Button>& button : _numberButtons) {
        button->OnClick.Add(this, [this, digit] { InputNumber(digit); });
        ++digit;
    }
    _delButton->OnClick.Add(this, [this] { DeleteNumber(); });
    _hideButton->OnClick.Add(this, [this] { Hide(); });
}

void Keyboard::SetCallback(Lifetime owner, ICallback& callback) {
    _callbackOwner = owner;
    _callback = &callback;
}

void Keyboard::Show() {
    Slide(true, SecondsTo(_visiblePosition));
}

void Keyboard::Hide() {
    Slide(false, SecondsTo(_hiddenPosition));
}

float Keyboard::SecondsTo(Vec2 position) const {
    // A pad 20 units away takes 20 / 40 = 0.5 seconds. One caught halfway needs only the rest of
    // the way, so the speed stays the same.
    return std::abs(GetNode().Position().x - position.x) / kSlideSpeed;
}

void Keyboard::Slide(bool visible, float duration) {
    // Asking for the present state does nothing: the slide is not restarted and the callback hears
    // nothing.
    if (visible == _visible) return;
    _visible = visible;
    auto& mover = Require<GameMovingObject>();
    mover.Duration = duration;
    mover.Move(GetNode().Position(), visible ? _visiblePosition : _hiddenPosition);
    if (ICallback* callback = Callback()) callback->OnVisibilityChanged(visible);
}

void Keyboard::InputNumber(int digit) {
    if (ICallback* listener = KeyListener()) listener->OnNumberInput(digit);
}

void Keyboard::DeleteNumber() {
    if (ICallback* listener = KeyListener()) listener->OnDeleteNumber();
}

Keyboard::ICallback* Keyboard::KeyListener() const {
    if (!Callback()) Log::Error("Nothing listens to the number pad {}", GetNode().Path());
    return Callback();
}

}  // namespace ferrowind
