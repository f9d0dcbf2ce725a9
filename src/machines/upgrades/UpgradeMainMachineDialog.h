#pragma once

#include <array>
#include <vector>

#include "engine/content/Template.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "machines/upgrades/UpgradeTexts.h"
#include "ui/dialogs/Dialog.h"

namespace ferrowind {

class Image;
class Label;

/// Sells the steps of the main machine. Each fills a part of the next level's picture, which then takes the place of
/// the present one.
class UpgradeMainMachineDialog final : public Dialog {
public:
    void Describe(Fields& fields) override;
    void Hide() override;

    /// After a tap (`isActivateButton` false) the button rests until the step is drawn.
    void BuyUpgrade(bool isActivateButton);

private:
    using MainProgress = UpgradeTexts::MainProgress;

    /// Delivers a step that the no-money dialog has been paid for.
    static void UpgradeMachine();

    void Start() override;
    void DescribePictures(Fields& fields);
    void DescribeFigures(Fields& fields);

    void UpdateViewDialog();
    void ShowPrice();
    void ShowFigures(MainProgress progress);
    void ShowBonuses(int level);
    void ShowFutureMachine(MainProgress progress);

    void SetPaidSteps(float paid, int steps);
    /// Draws the step that is about to be applied.
    void UpdateViewBackgroundFutureMachine();
    void OnStepDrawn(bool completedLevel);
    /// Makes a picture of the present level in its place.
    void AddFlyEffect();
    void FlyInNewLevel();
    /// In an arc to the middle of its parent.
    static void Move(Action action, Node& currentMachine, float time);

    Ref<Button> _buttonBuyUpgrade;
    /// Affordable, then not.
    std::array<Sprite, 2> _spritesButton;
    Ref<Label> _currentMoneyText;
    Ref<Label> _priceUpgradeMachine;
    Ref<Node> _menuFutureMachine;
    Ref<Image> _futureMachineIcon;
    Ref<Image> _futureMachineDraft;
    /// As high as the share of its parent that is paid for.
    Ref<Node> _maskBackground;
    /// Enough dividers for the level with the most steps.
    std::vector<Ref<Node>> _lineObjects;
    Template _effectFlyFutureMachine;
    Ref<Node> _positionCurrentMachine;
    Template _stepEffect;
    Template _levelEffect;

    Ref<Label> _currentLevelMachine;
    Ref<Label> _currentLevelMachine2;
    Ref<Label> _futureLevelMachine;
    Ref<Label> _valueVolumeText;
    Ref<Label> _valueMiningSpeedText;
    Ref<Label> _valueBonus1Text;
    Ref<Label> _valueBonus2Text;
    Ref<Label> _futureVolumeText;
    Ref<Label> _futureMiningSpeedText;
    Ref<Label> _futureBonus1Text;
    Ref<Label> _futureBonus2Text;
    Ref<Node> _blockPanelBonus1;
    Ref<Node> _infoPanelBonus1;
    Ref<Node> _futureInfoPanelBonus1;
    Ref<Node> _blockPanelBonus2;
    Ref<Node> _infoPanelBonus2;
    Ref<Node> _futureInfoPanelBonus2;
    Ref<Label> _txt_block_skill_3;
    Ref<Label> _txt_block_skill_4;

    Ref<Image> _effectFly;
    Tween _moveBackground;
};

}  // namespace ferrowind
