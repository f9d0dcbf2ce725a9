/*
 * Offers the cheapest next level in the current location on one button and buys it when asked.
 * Messages about purchases, money and levels lead to UpdateViewButton, which searches anew and
 * stores the offer in _choice. BuyUpgrade pays for that stored offer, after starting the sound,
 * the burst and the pulse. The burst is a component of its own that sorts its parts around a
 * machine and removes itself.
 */
#include "machines/upgrades/UpgradeCheapMachine.h"

#include "core/audio/PlaySound.h"
#include "core/bus/Messenger.h"
#include "engine/base/Numbers.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/Image.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "machines/catalogue/MachineUtils.h"
#include "machines/production/MiningMachine.h"
#include "machines/upgrades/UpgradeControls.h"
#include "state/gates/GameExtensionsUtils.h"
#include "state/text/TextUtils.h"
#include "state/wallet/GameUtils.h"

namespace ferrowind {
namespace {

const ComponentTypes<UpgradeCheapMachine, EffectUpgradeMachines> kTypes;

constexpr float kBurstSeconds = 1;
constexpr float kBurstScaleAbroad = 1.5f;

}  // namespace

void UpgradeCheapMachine::Describe(Fields& fields) {
    fields.Required("_currentMachineIcon", _currentMachineIcon);
    fields.Required("_priceText", _priceText);
    fields.Required("_lvlMachine", _lvlMachine);
    fields.Optional("_effect", _effect);
}

void UpgradeCheapMachine::OnEnable() {
    using enum MessengerKeys;
    for (const auto key : {BUY_MACHINE, MONEY_CHANGED, MACHINE_REFRESH_LVL}) {
        Messenger::AddListener(key, WhileEnabled(), [this] { UpdateViewButton(); });
    }
    // The offer may have changed while the multipliers' list had the button hidden.
    if (_choice) UpdateViewButton();
}

void UpgradeCheapMachine::UpdateViewButton() {
    FindFirstCheapMachine();
    // Hides the child and not the node itself, because the listeners last only while this
    // component is enabled. The price must be below the money held: with 100 in the wallet, an
    // offer at 99 shows and one at 100 does not.
    GetNode().Child(0).SetActive(_choice && _choice.price < GameUtils::GetMoney() &&
                                 GameExtensionsUtils::GetExtensionState(EXTENSION_TYPE::BTN_BLACKMARKET));
}

void UpgradeCheapMachine::FindFirstCheapMachine() {
    _choice = MachinePurchase::FindCheapest(GameUtils::CurrentLocation);
    // Icon and texts keep their old values here, as UpdateViewButton hides the button for an empty
    // choice.
    if (!_choice) return;
    const Machine& machine = MachineUtils::GetSecondaryMachine(_choice.type);
    const int nextLevel = machine.GetDisplayedLVL() + 1;
    _currentMachineIcon->SetSprite(machine.IsMain() ? _mainMachineSetup->GetMachineIconMain(nextLevel)
                                                    : _secondaryMachineSetup->GetMachineIconMain(machine.GetSubType()));
    _lvlMachine->SetText(std::to_string(nextLevel));
    // Only the text is rounded, with halves going to the even number, so 2.5 becomes 2. The order
    // keeps its exact price.
    _priceText->SetText(TextUtils::FormatShort(RoundHalfEven(_choice.price)));
}

void UpgradeCheapMachine::BuyUpgrade() {
    if (MachinePurchase::CanAfford(_choice)) {
        const Machine& machine = MachineUtils::GetSecondaryMachine(_choice.type);
        if (!machine.IsMain()) PlaySound::MachineUpgrade();
        // The effects come before the purchase, whose broadcasts can run UpdateViewButton and put
        // another machine's offer and icon on the button.
        ShowBurst(machine);
        PulseOnUpgrade(_currentMachineIcon->GetNode());
        MachinePurchase::BuyQuickly(_choice);
    }
    // Also runs when the order was not affordable, so that the button matches the wallet again.
    UpdateViewButton();
}

void UpgradeCheapMachine::ShowBurst(const Machine& machine) const {
    if (!_effect) return;
    if (machine.IsMain()) {
        // For the main machine the effect appears where its template puts it, with no scaling or
        // sorting here.
        Instantiate(_effect);
        return;
    }
    for (const MiningMachine* inScene : Scene::FindAll<MiningMachine>()) {
        // Finds the machine in the scene by its slot. If it is not there, no burst appears.
        if (inScene->MachineSubType() != machine.GetSubType()) continue;
        auto& burst = Instantiate<EffectUpgradeMachines>(_effect, nullptr, inScene->PositionMachine());
        burst.SetSortingLayout(inScene->SortingLayerGraphic());
        burst.GetNode().SetScale(machine.GetLocation() == LOCATION_TYPE::DESERT ? 1 : kBurstScaleAbroad);
    }
}

void EffectUpgradeMachines::Describe(Fields& fields) {
    fields.Required("_wave", _wave);
    fields.Required("_front", _front);
    fields.Required("_back", _back);
}

void EffectUpgradeMachines::Start() {
    GetNode().Destroy(kBurstSeconds);
}

void EffectUpgradeMachines::SetSortingLayout(int layout) {
    // The machine's own layer stays free between the parts: for layer 10, wave and back go to 9
    // and front to 11.
    _wave->SetOrder(layout - 1);
    for (ParticleSystem* particles : _front) particles->SetOrder(layout + 1);
    for (ParticleSystem* particles : _back) particles->SetOrder(layout - 1);
}

}  // namespace ferrowind
