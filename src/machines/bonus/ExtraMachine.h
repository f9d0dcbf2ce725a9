#pragma once

#include <vector>

#include "engine/content/Template.h"
#include "engine/input/PointerHandler.h"
#include "engine/scene/Component.h"

namespace ferrowind {

class Animator;
class InfoPanelOnPlace;
class Label;
class SpriteRenderer;
class TakeProductButton;

/// The look of the extra machine, which rises from its hatch while its bonus runs.
class ExtraMachine final : public Component, public PointerHandler {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void Start() override;
    void OnPointerDown(const PointerEvent& /*event*/) override {}
    void OnPointerUp(const PointerEvent& event) override;

    void ExtraMachineChangedHandler();
    void SetActiv(bool value);

    /// The file places it sunk; it works at a height of 0.
    Ref<Node> _graphic;
    Ref<Node> _button;
    /// Looping motions of any kind. A `DoMoveYoyo` swings in the world, so it would not rise with the graphic.
    std::vector<Ref<Component>> _littlePipeRibs;
    Ref<Animator> _animator;
    Ref<InfoPanelOnPlace> _infoPanelOnPlace;

    Vec2 _deactivatedPosition{};
    /// Local, so that the button can ride on the graphic.
    Vec2 _buttonInitialPosition{};
};

/// The work of the extra machine: product A every 1.1 s, while its bonus runs and its scene is on screen.
class ExtraMachineController final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Each of these two replaces what it started before.
    void StartMining();
    void UpdateTimer();
    /// The cycle under way still pays.
    void StopMining() { _isActive = false; }

private:
    void OnEnable() override;
    void Start() override;

    void ExtraMachineState();
    void ShowUI(bool value);
    void Take();
    void ShowSteps(int steps);

    Routine Mine();
    Routine ShowSecondsLeft();

    Template _productEffect;
    /// Where the flights start.
    Ref<Node> _takeButton;
    Ref<Label> _textMinedVolume;
    /// Kept up to date, but never shown: the HUD has the countdown.
    Ref<Label> _timer;
    Ref<Node> _slider;
    Ref<SpriteRenderer> slider_type_2_fill;
    Ref<TakeProductButton> _takeProductButton;

    bool _isActive = false;
    RoutineHandle _cycle;
    RoutineHandle _countdown;
    RoutineHandle _endWatch;
};

}  // namespace ferrowind
