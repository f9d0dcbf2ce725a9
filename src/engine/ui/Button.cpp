/*
 * Turns presses into clicks and shows the button's state by a squash and a face sprite. A press
 * squashes at once, a release only clears the flag, and the update then springs the scale back.
 * Pointer clicks and calls from code share one path: the global event, the subclass hook, then the
 * button's own event.
 */
#include "engine/ui/Button.h"

#include <algorithm>

#include "engine/base/Time.h"
#include "engine/render/Image.h"

namespace ferrowind {
namespace {

const ComponentTypes<Button> kTypes;

/// In scale per second.
constexpr float kSpringBackSpeed = 0.8f;
constexpr float kSmallestPressedScale = 0.1f;

}  // namespace

void Button::Describe(Fields& fields) {
    Control::Describe(fields);
    fields.Optional("target", _target);
    fields.Optional("pressedScale", _pressedScale);
    fields.Optional("face", _face);
    fields.Optional("normalSprite", _normalSprite);
    fields.Optional("disabledSprite", _disabledSprite);
    fields.Optional("greysOut", _greysOut);
}

void Button::OnCreate() {
    // `SetInteractable` reports only changes, so a button that is created switched off takes on
    // its look here.
    if (!Interactable()) OnInteractableChanged();
}

void Button::OnDisable() {
    _pressed = false;
    SetSquash(1);
}

void Button::Update() {
    // From 0.93 the way back takes 0.07 / 0.8, about 0.09 seconds. The cap lands on exactly 1,
    // which ends the springing.
    if (!_pressed && _squash != 1) SetSquash(std::min(1.0f, _squash + kSpringBackSpeed * Time::UnscaledDelta()));
}

void Button::Click() {
    if (!Usable() || GetNode().Doomed()) return;
    OnAnyClick(*this);
    OnClicked();
    OnClick();
}

void Button::OnPointerDown(const PointerEvent&) {
    _pressed = Usable();
    if (_pressed) SetSquash(std::max(_pressedScale, kSmallestPressedScale));
}

void Button::OnPointerUp(const PointerEvent&) {
    _pressed = false;
}

void Button::OnPointerClick(const PointerEvent&) {
    Click();
}

void Button::SetSquash(float squash) {
    _squash = squash;
    (_target ? *_target : GetNode()).SetSquash(squash);
}

void Button::SetFaceSprite(Sprite sprite) {
    // While the disabled sprite is showing, the new one is only remembered.
    _normalSprite = sprite;
    ShowFace();
}

void Button::OnInteractableChanged() {
    if (!Interactable()) _pressed = false;
    if (_face && _disabledSprite) {
        // Keeps a sprite that was set on the face directly, so that it comes back later. A face
        // already showing the disabled sprite leaves the remembered one alone.
        if (!Interactable() && _face->GetSprite() != _disabledSprite) _normalSprite = _face->GetSprite();
        ShowFace();
    }
    if (!_greysOut) return;
    for (Graphic* graphic : GetNode().GetAllInChildren<Graphic>(true)) graphic->SetGreyscale(Interactable() ? 0 : 1);
}

void Button::ShowFace() {
    const Sprite sprite = Interactable() || !_disabledSprite ? _normalSprite : _disabledSprite;
    if (_face && sprite) _face->SetSprite(sprite);
}

}  // namespace ferrowind
