/*
 * Parts shared by the upgrade screens: a button that buys on a tap or repeatedly on a hold, a
 * switch between one level and the most the money allows, the labels of a row's figures, and a
 * pulse for pictures. The button keeps the state of a press and leaves prices and checks to the
 * seller among its parents. The switch hands each change of mode to its row.
 */
#include "machines/upgrades/UpgradeControls.h"

#include "core/audio/PlaySound.h"
#include "core/bus/Messenger.h"
#include "engine/base/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "machines/catalogue/MachineUtils.h"
#include "machines/upgrades/UpgradeCheapMachine.h"
#include "machines/upgrades/UpgradeMachineElement.h"
#include "machines/upgrades/UpgradeMainMachineDialog.h"
#include "machines/upgrades/UpgradeTexts.h"

namespace ferrowind {
namespace {

const ComponentTypes<ButtonUpgradeMachines, ToggleUpgradeMachines, UpdateMachineParameters> kTypes;

// Both the wait before the first repeat and the gap between repeats, so a press released within it
// still counts as a tap.
constexpr float kRepeatSeconds = 0.25f;

constexpr float _toggleLocalPositionUp = 23;
constexpr float _toggleLocalPositionDown = -23;
constexpr float kIdleModeAlpha = 0.7f;

constexpr float kPulseScale = 1.22f;
constexpr float kPulseSeconds = 0.3f;

template <class Seller>
Ref<Seller> SellerOf(const Node& button) {
    return button.GetInParents<Seller>();
}

}  // namespace

void ButtonUpgradeMachines::Describe(Fields& fields) {
    fields.Optional("_upgradeMachineType", _upgradeMachineType);
}

// The quick upgrade takes no flag, so a tap and a repeat are the same to it. With NONE nothing is
// bought.
void ButtonUpgradeMachines::BuyUpgrade(bool isActivateButton) {
    using enum UPGRADE_MACHINE_TYPE;
    switch (_upgradeMachineType) {
        case UPGRADE_MAIN_MACHINE: return SellerOf<UpgradeMainMachineDialog>(GetNode())->BuyUpgrade(isActivateButton);
        case UPGRADE_SECONDARY_MACHINE: return SellerOf<UpgradeMachineElement>(GetNode())->BuyUpgrade(isActivateButton);
        case UPGRADE_CHEAP_MACHINE: return SellerOf<UpgradeCheapMachine>(GetNode())->BuyUpgrade();
        case NONE: return;
    }
}

void ButtonUpgradeMachines::Update() {
    if (!_isPressedButton) return;
    _timePressedButton += Time::Delta();
    // With frames of 0.1 s the time goes 0.1, 0.2, 0.3 and buys on the third frame, then starts
    // again from 0, so a long frame brings one purchase and not several. While the button is
    // unusable the time keeps growing, and the purchase comes on the first frame it is usable
    // again.
    if (_timePressedButton <= kRepeatSeconds || !Require<Button>().Usable()) return;
    _timePressedButton = 0;
    _isOnClickButton = false;
    BuyUpgrade(true);
}

void ButtonUpgradeMachines::OnPointerDown(const PointerEvent&) {
    _isPressedButton = true;
}

void ButtonUpgradeMachines::OnPointerUp(const PointerEvent& event) {
    // Worked out before EndPress, which resets the very flags it reads. A press ended by OnDisable
    // has cleared _isPressedButton, so the later release buys nothing.
    const bool isTap = _isPressedButton && _isOnClickButton && !event.cancelled;
    EndPress();
    if (isTap && Require<Button>().Usable()) BuyUpgrade(false);
}

void ButtonUpgradeMachines::EndPress() {
    _isPressedButton = false;
    _isOnClickButton = true;
    _timePressedButton = 0;
}

void ToggleUpgradeMachines::Describe(Fields& fields) {
    fields.Required("_upgradeMachineElement", _upgradeMachineElement);
    fields.Required("_toggleButton", _toggleButton);
    fields.Required("_checkmark", _checkmark);
    fields.Required("_textXOneUpgrade", _textXOneUpgrade);
    fields.Required("_textMaxUpgrade", _textMaxUpgrade);
}

void ToggleUpgradeMachines::OnEnable() {
    for (const auto key : {MessengerKeys::MACHINE_REFRESH_LVL, MessengerKeys::CHANGE_TOGGLE_UPGRADE}) {
        Messenger::AddListener(key, WhileEnabled(), [this] { ReturnButtonBack(); });
    }
}

void ToggleUpgradeMachines::Start() {
    MoveButton();
    _toggleButton->OnClick.Add(this, [this] {
        PlaySound::CommonClick();
        ChooseModeUpgrade();
    });
}

// The flip comes first, as both the drawing and the row work from the new mode. The row then
// reprices its offer.
void ToggleUpgradeMachines::ChooseModeUpgrade() {
    _modeMaxUpgrade = !_modeMaxUpgrade;
    MoveButton();
    _upgradeMachineElement->CheckUpgradeMode(_modeMaxUpgrade);
}

void ToggleUpgradeMachines::ReturnButtonBack() {
    if (_modeMaxUpgrade) ChooseModeUpgrade();
}

void ToggleUpgradeMachines::MoveButton() {
    _textMaxUpgrade->SetAlpha(_modeMaxUpgrade ? 1 : kIdleModeAlpha);
    _textXOneUpgrade->SetAlpha(_modeMaxUpgrade ? kIdleModeAlpha : 1);
    const float height = _modeMaxUpgrade ? _toggleLocalPositionDown : _toggleLocalPositionUp;
    _checkmark->SetLocalPosition({_checkmark->LocalPosition().x, height});
}

void UpdateMachineParameters::Describe(Fields& fields) {
    fields.Required("_volumeText", _volumeText);
    fields.Required("_speedText", _speedText);
    fields.Required("_consumptionText", _consumptionText);
    fields.Required("_volumeTextFinal", _volumeTextFinal);
    fields.Required("_speedTextFinal", _speedTextFinal);
    fields.Required("_consumptionTextFinal", _consumptionTextFinal);
    fields.Required("_levelTextFinal", _levelTextFinal);
    fields.Required("_nameMachine", _nameMachine);
}

void UpdateMachineParameters::OnAnimationUpdateVolume(const SecondaryMachine& secondaryMachine, int appendLevels) {
    // Under [=] the reference would be captured as a copy of the whole machine. The pointer makes
    // the texts read the live one, which therefore has to outlive these bindings.
    const SecondaryMachine* machine = &secondaryMachine;
    _volumeText->Bind([=] { return UpgradeTexts::Volume(*machine, appendLevels); });
    _speedText->Bind([=] { return UpgradeTexts::Speed(*machine, appendLevels); });
    _consumptionText->Bind([=] { return UpgradeTexts::Consumption(*machine, appendLevels); });
}

void UpdateMachineParameters::UpdateFinalParameters(const SecondaryMachine& machine) {
    _nameMachine->Bind([type = machine.GetMachineType()] { return MachineUtils::GetMachineName(type); });
    _volumeTextFinal->SetText(UpgradeTexts::FinalVolume(machine));
    _speedTextFinal->SetText(UpgradeTexts::FinalSpeed(machine));
    _consumptionTextFinal->SetText(UpgradeTexts::FinalConsumption(machine));
    _levelTextFinal->SetText(std::to_string(machine.GetDisplayedLVL()));
}

void PulseOnUpgrade(Node& picture) {
    // An earlier pulse still running would fight over the scale. As the scale is set and not
    // multiplied, a fast series of purchases starts each time from 1.22 and can't grow beyond it.
    Tweens::Kill(&picture);
    picture.SetScale(kPulseScale);
    Tweens::Scale(picture, 1, kPulseSeconds).SetEase(Ease::OutBack);
}

}  // namespace ferrowind
