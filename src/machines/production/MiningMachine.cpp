/*
 * Holds the part of the production cycle that machine slots share, while subclasses decide when a
 * cycle starts and what a take does. InitializeMachine binds the working record to the button,
 * text and bar, and has to run before the methods that read `_currentMachine`. Two events then
 * drive the loop: ProductMined leads to MachineProductMined, and ProductTake to a credit and the
 * next cycle.
 */
#include "machines/production/MiningMachine.h"

#include "core/bus/Messenger.h"
#include "machines/catalogue/MachineUtils.h"
#include "machines/models/MachineAnimationController.h"
#include "machines/production/MachineOutput.h"
#include "machines/production/MachineSliderController.h"
#include "machines/production/MachineTextController.h"
#include "machines/production/ProductMoveEffect.h"
#include "machines/production/TakeProductButton.h"
#include "state/wallet/GameUtils.h"
#include "ui/hub/FerrowindDialogsContainer.h"

namespace ferrowind {

void MiningMachine::Describe(Fields& fields) {
    fields.Required("_machineSubType", _machineSubType);
    fields.Optional("_productEffect", _productEffect);
    fields.Required("_takeProductButton", _takeProductButton);
    fields.Required("_machineTextController", _machineTextController);
    fields.Required("_machineSliderController", _machineSliderController);
    fields.Optional("_machineAnimationController", _machineAnimationController);
}

int MiningMachine::SortingLayerGraphic() const {
    return _machineAnimationController ? _machineAnimationController->GetSortingLayerGraphic() : 0;
}

void MiningMachine::OnEnable() {
    ProductMined.Add(WhileEnabled(), [this] { MachineProductMined(); });
    // The order matters. ResetSlided stops the old bar, which could otherwise finish and store
    // another output, and CheckMiningState comes last because a reset after it would stop the new
    // cycle.
    ProductTake.Add(WhileEnabled(), [this] {
        TakeProduct();
        _machineSliderController->ResetSlided();
        CheckMiningState();
    });
    for (const MessengerKeys key : {MessengerKeys::MULTIPLIERS_ACTIVATE, MessengerKeys::MACHINE_REFRESH_LVL}) {
        Messenger::AddListener(key, WhileEnabled(), [this] { UpgradeMachine(); });
    }
}

void MiningMachine::OnPointerClick(const PointerEvent& /*event*/) {
    const auto hub = FerrowindDialogsContainer::InScene();
    if (hub && _currentMachine) hub->ShowUpgradeMachinesDialog(_currentMachine->GetMachineType());
}

void MiningMachine::InitializeMachine() {
    _currentMachine = &WorkingGeneration();
    _takeProductButton->Initialize(*this);
    _machineTextController->SetMachine(*_currentMachine);
    _machineSliderController->InitializeSlider(*this, *_currentMachine);
    // Comes last because an override may use the record and the bar bound above, and may even
    // raise a take.
    UpgradeMachine();
}

SecondaryMachine& MiningMachine::WorkingGeneration() const {
    // Looked up anew on each call, whereas `_currentMachine` keeps the record it was given until
    // it is assigned again.
    return MachineUtils::GetSecondaryMachine(MachineUtils::GetCurrentMachineTypeBySubType(_machineSubType));
}

float MiningMachine::CycleSeconds() const {
    // Always that of level 1, although the main machine's dialog promises shorter cycles.
    return static_cast<float>(MachineUtils::GetFillingSpeed(_currentMachine->GetMachineType(), 1));
}

void MiningMachine::RefreshOutput() {
    // This is a snapshot: a changed bonus has no effect on GetCurrentMaxFilling until the next
    // call.
    _currentMaxFilling = MachineOutput::OfCycle(*_currentMachine);
}

void MiningMachine::FlyAndCredit(double amount) const {
    const PRODUCT_TYPE product = _currentMachine->GetProductType();
    // The effect is only for show. Without a template the credit below still happens, and only the
    // displayed amount is truncated here.
    if (_productEffect) {
        Instantiate<ProductMoveEffect>(_productEffect, nullptr, _takeProductButton->GetNode().Position())
            .MoveProduct(product, std::trunc(amount), _takeProductButton->GetProductIconScale());
    }
    GameUtils::AppendProduct(product, amount, false);
}

void MiningMachine::TakeNow() {
    // The button goes first, because listeners of ProductTake may start its ring for the next
    // cycle, and deactivating afterwards would hit the new one.
    _takeProductButton->Deactivate();
    ProductTake();
}

}  // namespace ferrowind
