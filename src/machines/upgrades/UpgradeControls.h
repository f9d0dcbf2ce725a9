#pragma once

#include "engine/input/PointerHandler.h"
#include "engine/scene/Component.h"

namespace ferrowind {

class Button;
class Label;
class SecondaryMachine;
class UpgradeMachineElement;

NAMED_ENUM(UPGRADE_MACHINE_TYPE, NONE = 0, UPGRADE_MAIN_MACHINE = 5, UPGRADE_SECONDARY_MACHINE = 10,
           UPGRADE_CHEAP_MACHINE = 15)

/// Makes the `Button` beside it buy: once on the release of a short press, and again and again while it is held. What
/// it buys from is the dialog, row or quick-upgrade button further up that its type names.
class ButtonUpgradeMachines final : public Component, public PointerHandler {
public:
    void Describe(Fields& fields) override;

    /// `isActivateButton` is true for a repeat, after which the seller leaves the button interactable.
    void BuyUpgrade(bool isActivateButton);

private:
    void OnDisable() override { EndPress(); }
    void Update() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void EndPress();

    UPGRADE_MACHINE_TYPE _upgradeMachineType = UPGRADE_MACHINE_TYPE::NONE;
    bool _isPressedButton = false;
    /// No repeat has happened in this press.
    bool _isOnClickButton = true;
    /// Since the press or the last repeat.
    float _timePressedButton = 0;
};

/// A row's switch between one level and as many as the wallet pays for. Any upgrade sets it back to one.
class ToggleUpgradeMachines final : public Component {
public:
    void Describe(Fields& fields) override;

    void ChooseModeUpgrade();
    void ReturnButtonBack();

private:
    void OnEnable() override;
    void Start() override;
    void MoveButton();

    Ref<UpgradeMachineElement> _upgradeMachineElement;
    Ref<Button> _toggleButton;
    Ref<Node> _checkmark;
    Ref<Label> _textXOneUpgrade;
    Ref<Label> _textMaxUpgrade;
    bool _modeMaxUpgrade = false;
};

/// A row's figures: output per cycle, output per second and energy consumption.
class UpdateMachineParameters final : public Component {
public:
    void Describe(Fields& fields) override;

    void OnAnimationUpdateVolume(const SecondaryMachine& secondaryMachine, int appendLevels);
    void UpdateFinalParameters(const SecondaryMachine& machine);

private:
    Ref<Label> _volumeText;
    Ref<Label> _speedText;
    Ref<Label> _consumptionText;
    Ref<Label> _volumeTextFinal;
    Ref<Label> _speedTextFinal;
    Ref<Label> _consumptionTextFinal;
    Ref<Label> _levelTextFinal;
    Ref<Label> _nameMachine;
};

/// Makes a picture swell and settle at full size, however quickly the purchases follow each other.
void PulseOnUpgrade(Node& picture);

}  // namespace ferrowind
