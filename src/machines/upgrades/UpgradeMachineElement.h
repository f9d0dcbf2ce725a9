#pragma once

#include <array>

#include "engine/content/Setup.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "machines/upgrades/MachinePurchase.h"
#include "state/setups/MachineSetup.h"

namespace ferrowind {

class Button;
class CanvasGroup;
class Image;
class Label;
class PrizeSliderController;
class UpdateMachineParameters;

/// One slot's row in the list of secondary machines: locked, for sale, upgrading, or fully upgraded.
class UpgradeMachineElement final : public Component {
public:
    void Describe(Fields& fields) override;

    void SetSecondaryMachine(const SecondaryMachine& secondaryMachine);
    MACHINE_TYPE GetCurrentMachineType() const { return _secondaryMachine->GetMachineType(); }

    void CheckUpgradeMode(bool upgradeMaxMode);
    /// After a tap (`isActivateButton` false) the button rests for a second.
    void BuyUpgrade(bool isActivateButton);

    void AnimateFrame();
    void DisableLine() { _bottomLine->SetActive(false); }

private:
    void OnEnable() override;
    void Start() override;
    void DescribePictures(Fields& fields);
    void DescribeButton(Fields& fields);
    void DescribePanels(Fields& fields);

    MACHINE_PLACE_STATE PlaceState() const;
    MachineOrder Order() const { return {GetCurrentMachineType(), _appendLevels, _dealPrice}; }

    void Refresh(bool animateSlider);
    void InitializeLevelRewards();
    void ShowMachine();
    void UpgradeViewElement();
    void UpdatePriceUpgrade();
    void PreviewLevels(bool animate);
    void RefreshButton();
    void OnBalanceChanged();

    void OfferDiamonds();
    void Celebrate(bool isMilestone);
    void ActivateButton();
    /// Shows a hint for a moment, bobbing about the height `positionY`.
    void Play(CanvasGroup& infoPanel, float positionY);

    Setup<MachineSetup> machineSetup;
    Ref<Image> _card;
    /// Open, then locked.
    std::array<Sprite, 2> _cardSprites;
    Ref<Image> _machineIcon;
    Ref<Image> _machineIconFinaly;
    Ref<Image> _machineShadow;
    Ref<Node> _lockIcon;
    Ref<Image> _iconMachineBackground;
    Sprite _iconMachineBackgroundBlue;
    Sprite _iconMachineBackgroundGray;
    Ref<Node> _mainIconAutoCollect;
    Ref<Image> _frame;
    Ref<Node> _bottomLine;
    Template _levelEffect;
    Template _milestoneEffect;

    Ref<Button> _buttonUpgrade;
    Sprite _buttonGray;
    Sprite _buttonGreen;
    Sprite _buttonBlue;
    Ref<Label> _txtButtonCaption;
    Ref<Label> _txtCostBuyMachine;
    Ref<Image> _currencyImage;
    /// By `MONEY_TYPE`, from `MONEY` on.
    std::array<Sprite, 4> _moneySprites;

    Ref<Label> _txtMachineName;
    Ref<Label> _txtMachineLvl;
    Ref<Label> _nameOpenMachine;
    Ref<Node> _infoPanel;
    Ref<Node> _forSalePanel;
    Ref<Node> _currentInfoPanel;
    Ref<Node> _finalInfoPanel;
    Ref<Node> toggleUpgradeMachine;
    Ref<PrizeSliderController> _prizeSlider;
    Ref<UpdateMachineParameters> _updateMachineParameters;
    Ref<CanvasGroup> _infoBonusPanel;
    Ref<Label> _txtInfoBonus;
    Ref<CanvasGroup> _infoBonusPanelMaximumLevel;
    Ref<Button> _playInfoBonusPanel;
    Ref<Button> _playInfoBonusPanelMaximumLevel;

    const SecondaryMachine* _secondaryMachine = nullptr;
    /// The displayed level of the next milestone; 0 when all are taken.
    int _nearestLVLUpdate = 0;
    bool _modeMaxUpgrade = false;
    /// The offer on the button.
    int _appendLevels = 1;
    double _dealPrice = 0;
    Tween _sequence;
};

/// Marks a row's picture of its machine, whose movements end with this component.
class MachineModelIconEffect final : public Component {
private:
    void OnDestroy() override;
};

}  // namespace ferrowind
