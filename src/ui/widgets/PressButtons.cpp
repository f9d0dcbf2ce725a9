/*
 * Gives nodes a held look and, in some classes, a click event. Pointer events set a pressed flag
 * in the shared base, which then calls ShowLook, where each look sets its scale, sprite or colour
 * from that flag. The normal look is stored or fixed beforehand, so that a release can restore it.
 */
#include "ui/widgets/PressButtons.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"

namespace ferrowind {
namespace {

const ComponentTypes<ScaleTouuchBtnObj, ScaleTouchButton, SpriteScaleButton, SpriteSwap2DButton, Tint2DButton,
                     Physics2DClickDetector>
    kTypes;

constexpr float kPressedSpriteScale = 0.9f;

}  // namespace

void PressFeedback::OnDisable() {
    // A node disabled while held goes back to its normal look here, without waiting for a release.
    if (_pressed) SetPressed(false);
}

void PressFeedback::SetPressed(bool pressed) {
    // The flag has to change first, as ShowLook reads it through Pressed().
    _pressed = pressed;
    ShowLook();
}

void ScaleTouchButton::Describe(Fields& fields) {
    ScaleTouuchBtnObj::Describe(fields);
    fields.Optional("_touchOnlyInteractible", _touchOnlyInteractible);
}

void ScaleTouchButton::OnPointerDown(const PointerEvent& event) {
    const auto* button = Get<Button>();
    // Only the press is held back. A release still goes through, so a button that turns
    // non-interactable while held returns to its scale.
    if (!_touchOnlyInteractible || (button && button->Interactable())) PressFeedback::OnPointerDown(event);
}

void SpriteScaleButton::Describe(Fields& fields) {
    fields.Optional("Interactable", Interactable);
    fields.Optional("_disableScale", _disableScale);
}

void SpriteScaleButton::ShowLook() {
    if (!_disableScale) GetNode().SetScale(Pressed() ? kPressedSpriteScale : 1);
}

void SpriteScaleButton::OnPointerDown(const PointerEvent& event) {
    if (Interactable) ClickFeedback::OnPointerDown(event);
}

void SpriteScaleButton::OnPointerUp(const PointerEvent& event) {
    // A press that began while this was interactable must still be released after it is switched
    // off, or the node would stay shrunk.
    if (Interactable || Pressed()) ClickFeedback::OnPointerUp(event);
}

void SpriteScaleButton::OnPointerClick(const PointerEvent& event) {
    if (Interactable) ClickFeedback::OnPointerClick(event);
}

void SpriteSwap2DButton::OnCreate() {
    _normalSprite = Require<SpriteRenderer>().GetSprite();
}

void SpriteSwap2DButton::SetNormalSprite(Sprite sprite) {
    _normalSprite = sprite;
    // The look is chosen anew rather than the sprite set directly, so a button that is being held
    // keeps its pressed sprite until release.
    ShowLook();
}

void SpriteSwap2DButton::SetPressedSprite(Sprite sprite) {
    _pressedSprite = sprite;
    ShowLook();
}

void SpriteSwap2DButton::ShowLook() {
    Require<SpriteRenderer>().SetSprite(Pressed() ? _pressedSprite : _normalSprite);
}

void Tint2DButton::OnCreate() {
    _normalColor = Require<SpriteRenderer>().GetColor();
}

void Tint2DButton::SetNormalColor(const Color& color) {
    _normalColor = color;
    ShowLook();
}

void Tint2DButton::SetPressedColor(const Color& color) {
    _pressedColor = color;
    ShowLook();
}

void Tint2DButton::ShowLook() {
    Require<SpriteRenderer>().SetColor(Pressed() ? _pressedColor : _normalColor);
}

}  // namespace ferrowind
