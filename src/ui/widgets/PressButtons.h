#pragma once

#include "engine/input/PointerHandler.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace ferrowind {

/// Looks different while it is held. In the world its node needs a `BoxCollider`.
class PressFeedback : public Component, public PointerHandler {
protected:
    virtual void ShowLook() = 0;
    bool Pressed() const { return _pressed; }

    void OnDisable() override;
    void OnPointerDown(const PointerEvent&) override { SetPressed(true); }
    void OnPointerUp(const PointerEvent&) override { SetPressed(false); }

private:
    void SetPressed(bool pressed);

    bool _pressed = false;
};

/// Shrinks a little from the scale that it started with. The click is left to others.
class ScaleTouuchBtnObj : public PressFeedback {
public:
    void Describe(Fields& fields) override { fields.Optional("_touchedScale", _touchedScale); }

protected:
    void Start() override { _initialScale = GetNode().Scale(); }
    void ShowLook() override { GetNode().SetScale(Pressed() ? _initialScale * _touchedScale : _initialScale); }

    float _touchedScale = 0.97f;

private:
    Vec2 _initialScale{1, 1};
};

/// The same, a little deeper, beside a `Button`.
class ScaleTouchButton final : public ScaleTouuchBtnObj {
public:
    ScaleTouchButton() { _touchedScale = 0.91f; }

    void Describe(Fields& fields) override;

private:
    void OnPointerDown(const PointerEvent& event) override;

    bool _touchOnlyInteractible = false;
};

/// One that also clicks.
class ClickFeedback : public PressFeedback {
public:
    Event<> OnClick;

protected:
    void OnPointerClick(const PointerEvent&) override { OnClick(); }
};

/// Scale 0.9 while it is held and 1 afterwards, whatever it was before.
class SpriteScaleButton final : public ClickFeedback {
public:
    void Describe(Fields& fields) override;

    bool Interactable = true;

private:
    void ShowLook() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

    bool _disableScale = false;
};

/// Swaps the sprite of its `SpriteRenderer`.
class SpriteSwap2DButton final : public ClickFeedback {
public:
    void Describe(Fields& fields) override { fields.Required("PressedSprite", _pressedSprite); }

    Sprite NormalSprite() const { return _normalSprite; }
    Sprite PressedSprite() const { return _pressedSprite; }
    void SetNormalSprite(Sprite sprite);
    void SetPressedSprite(Sprite sprite);

private:
    void OnCreate() override;
    void ShowLook() override;

    Sprite _normalSprite;
    Sprite _pressedSprite;
};

/// Tints its `SpriteRenderer`.
class Tint2DButton final : public ClickFeedback {
public:
    void Describe(Fields& fields) override { fields.Required("PressedColor", _pressedColor); }

    const Color& NormalColor() const { return _normalColor; }
    const Color& PressedColor() const { return _pressedColor; }
    void SetNormalColor(const Color& color);
    void SetPressedColor(const Color& color);

private:
    void OnCreate() override;
    void ShowLook() override;

    Color _normalColor;
    Color _pressedColor;
};

/// A click on the node's `BoxCollider`, with no look of its own.
class Physics2DClickDetector final : public Component, public PointerHandler {
public:
    Event<> OnClick;

private:
    void OnPointerClick(const PointerEvent&) override { OnClick(); }
};

}  // namespace ferrowind
