#pragma once

#include <vector>

#include "engine/input/PointerHandler.h"
#include "engine/scene/Component.h"
#include "state/boosts/BoostTypes.h"

namespace ferrowind {

class Button;
class CanvasGroup;
class CountdownTimer;
class Image;
class Label;

/// The x2 button: free the first time, and for a video afterwards. It counts down whichever multiplier runs.
class MultiplierMainController final : public Component {
public:
    void Describe(Fields& fields) override;

    static void X2MiningActivate();
    /// Starts x2 now, with no video.
    static void MultiplierActive();

private:
    void OnEnable() override;
    void Start() override;
    void CheckX2Button();

    Ref<Button> _buttonActivateX2Multiplier;
    Ref<CountdownTimer> _textTimer;
    Ref<Image> _imageFill;
    /// Shown while no multiplier runs, despite the name.
    std::vector<Ref<Node>> _iconActivBonus;
    Ref<Node> _objAdsIcon;
    /// Shown while one runs, with its factor.
    Ref<Node> _runningView;
    Ref<Label> _runningFactor;
};

/// The drawer of owned multipliers, which opens in place of the quick-upgrade button.
class DropdownController final : public Component, public PointerHandler {
public:
    void Describe(Fields& fields) override;

    /// Opens it, or closes it.
    void EnabledDropdown();
    /// At once, unless the finger is on it.
    void CloseDropdown();

    static void AddX4();
    static void AddX6();
    static void AddX10();

private:
    void OnEnable() override;
    void Start() override;
    void OnPointerEnter(const PointerEvent&) override { IsClickButton = true; }
    void OnPointerExit(const PointerEvent&) override { IsClickButton = false; }

    void ShowPanel(bool shown);

    Ref<Button> _switchDropdown;
    Ref<CanvasGroup> _canvasGroupDropdown;
    Ref<Node> _buttonUpgradeCheapMachine;
    bool _isActivateDropdown = true;
    bool IsClickButton = false;
};

/// A button of the drawer, which spends one multiplier of its type.
class MultiplierController final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Does nothing without stock, or while any multiplier runs.
    void ActivateMultiplier();

private:
    void OnEnable() override;
    void Start() override;
    void CheckBlockPanel();

    MULTIPLIERS_TYPE _multipliersType = MULTIPLIERS_TYPE::NONE;
    Ref<Button> _buttonActivateMultiplier;
    Ref<Label> _textAmountMultiplier;
    Ref<CountdownTimer> _textTimerMultiplier;
    /// Usable, the time left, and blocked.
    Ref<Node> _imageBlueBackground;
    Ref<Image> _imageRedBackground;
    Ref<Node> _imageGrayBackground;
};

}  // namespace ferrowind
