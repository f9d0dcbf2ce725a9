#pragma once

#include <array>

#include "engine/content/Template.h"
#include "engine/input/PointerHandler.h"
#include "engine/scene/Component.h"

namespace ferrowind {

class Animator;
class InfoPanelOnPlace;
class Label;
class SpriteRenderer;
class TakeDiamondButton;

/// Presses one diamond in twenty minutes of the wall clock, and then waits until it is taken. A diamond that is under
/// way is finished even after the bonus has ended.
class DiamondMachine final : public Component, public PointerHandler {
public:
    void Describe(Fields& fields) override;

    /// Credits the waiting diamonds, and begins the next one if the bonus still runs.
    void TakeProduct();
    /// Abandons the diamond that is under way.
    static void ResetParametersDiamondMachine();

private:
    void Start() override;
    void OnPointerDown(const PointerEvent& /*event*/) override {}
    void OnPointerUp(const PointerEvent& event) override;

    void CheckWorkDiamondMachine();
    void UpdateView();
    void ShowProgress(float ring, float barWidth);

    /// At work, and idle.
    std::array<Ref<Node>, 2> _stateDiamondMachine;
    Ref<Node> backgroundProgressBar;
    Template _diamondMoveEffect;
    Ref<InfoPanelOnPlace> _infoPanelOnPlace;
    Ref<SpriteRenderer> _sliderFill;
    Ref<TakeDiamondButton> _takeDiamondButton;
    Ref<Label> _textContDiamond;
    /// Fills radially.
    Ref<SpriteRenderer> _diamondIcon;
    Ref<Node> _lightDiamond;
    /// Has the clips "Idle" and "Work", with the triggers "End" and "Start".
    Ref<Animator> _animatorMachine;
    float _oneStepSlider = 0.109f;
};

/// Takes the waiting diamonds when a finger reaches it.
class TakeDiamondButton final : public Component, public PointerHandler {
public:
    void Describe(Fields& fields) override { fields.Required("_diamondMachine", _diamondMachine); }

    void Take() { _diamondMachine->TakeProduct(); }

private:
    void OnPointerEnter(const PointerEvent& /*event*/) override { Take(); }
    /// These keep the press from the machine behind it.
    void OnPointerDown(const PointerEvent& /*event*/) override {}
    void OnPointerUp(const PointerEvent& /*event*/) override {}

    Ref<DiamondMachine> _diamondMachine;
};

/// A taken diamond on its way to the HUD. It credits nothing: it rolls the counter and destroys its node.
class DiamondMoveEffect final : public Component {
public:
    void Describe(Fields& fields) override { fields.Optional("_time", _time); }

    /// Given the diamonds before and after the take.
    void Move(double oldMoney, double newMoney);

private:
    void Arrive(double oldMoney, double newMoney);

    float _time = 1;
};

}  // namespace ferrowind
