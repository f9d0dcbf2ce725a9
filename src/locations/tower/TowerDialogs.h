#pragma once

#include <array>

#include "engine/content/Template.h"
#include "ui/dialogs/Dialog.h"

namespace ferrowind {

class ButtonsViewController;
class Image;
class Label;

/// Keeps the tower's camera still while it is open, and closes with a click.
class TowerDialog : public Dialog {
public:
    void Hide() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// What the next floor costs and brings, and its purchase for money.
class AddFloorDialog final : public TowerDialog {
public:
    void Describe(Fields& fields) override;

private:
    void Start() override;

    void UpdateDialogView() const;
    void ViewBonusPerBuyNewFloor() const;
    void ViewBuildTime() const;
    void BuyFloor();
    static void SendAmplitudeEvent();

    Ref<Label> _currentCredit;
    Ref<Image> _floorIcon;
    Ref<Node> _lockIcon;
    Ref<Label> _numberFloor;
    Ref<Label> _nameFloor;
    Ref<Label> _priceFloor;
    Ref<Image> _rewardPerBuyNewFloorIcon;
    Ref<Label> _rewardPerBuyNewFloorText;
    Ref<Label> _textMaxEnergyFloor;
    Ref<Label> _textCountRobots;
    Ref<Label> _textPowerRobots;
    Ref<Label> _textTimerBuilding;
    Ref<Button> _buyFloor;
    Ref<ButtonsViewController> _buttonsViewController;
};

/// The bonus of each open floor, and on a second page their totals.
class TowerStatsDialog final : public TowerDialog {
public:
    void Describe(Fields& fields) override;

    void UpdateViewDialog(int indexFloor);

private:
    static constexpr std::size_t kBonusCount = 5;

    void Start() override;

    void UpdateViewDialog() const;
    void FloorLeft() { Browse(-1); }
    void FloorRight() { Browse(1); }
    void Browse(int step);
    void ShowTowerStatsDialog() const;
    void ShowFloorDialog() const { ShowPage(false); }
    void ShowPage(bool totals) const;

    Ref<Node> _floorDialog;
    Ref<Label> _currentFloorsText;
    Ref<Label> _nameFloor;
    Ref<Label> _currentBonusText;
    Ref<Label> _valueBonusText;
    Ref<Image> _floorIcon;
    Ref<Image> _bonusIcon;
    Ref<Button> _buttonLeft;
    Ref<Button> _buttonRigt;
    Ref<Button> _buttonTowerStats;

    Ref<Node> _towerStatsDialog;
    Ref<Label> _countFloorsText;
    /// Maximum energy, consumption, upgrade costs, sales and mining.
    std::array<Ref<Label>, kBonusCount> _bonusTexts;
    std::array<Ref<Label>, kBonusCount> _valueTexts;
    Ref<Button> _buttonBackToFloor;

    int _currentIndexFloor = 0;
};

/// Raises the level of all builder robots at once.
class UpgradeRobotDialog final : public TowerDialog {
public:
    /// One level more, already paid for. There is none beyond the top one.
    static void BuyUpgradeDrons();

    void Describe(Fields& fields) override;

private:
    void Start() override;

    void UpgradeViewDialog() const;
    void UpgradeRobots();
    static void CountUpgrade();
    static void SendFirebaseEvent();

    Ref<Button> _btnBuy;
    Ref<Image> _iconRobot;
    Ref<Label> _currentLevelRobots;
    Ref<Label> _powerRobots;
    Ref<Label> _countRobots;
    Ref<Label> _currentMoney;
    Ref<Label> _textCost;
    Ref<ButtonsViewController> _buttonsViewController;
    /// Takes the footer's place at the top level.
    Ref<Node> _topLevelNote;
    Template _upgradeEffect;
};

}  // namespace ferrowind
