#pragma once

#include "engine/base/Event.h"
#include "engine/content/Template.h"
#include "engine/input/PointerHandler.h"
#include "engine/scene/Component.h"
#include "machines/catalogue/MachineTypes.h"

namespace ferrowind {

class MachineAnimationController;
class MachineSliderController;
class MachineTextController;
class SecondaryMachine;
class TakeProductButton;

/// Runs the production cycle of one machine slot in its scene, and opens the slot's upgrade dialog on a tap.
///
/// A cycle is timed twice. The end of the bar adds the output to the slot's waiting amount, and the end of the ring
/// takes it. Whichever comes first, the output is credited once.
class MiningMachine : public Component, public PointerHandler {
public:
    void Describe(Fields& fields) override;

    MACHINE_SUB_TYPE MachineSubType() const { return _machineSubType; }
    /// The output of one cycle as of the last `UpgradeMachine`.
    double GetCurrentMaxFilling() const { return _currentMaxFilling; }
    Vec2 PositionMachine() const { return GetNode().Position(); }
    int SortingLayerGraphic() const;

    /// Credits the wallet and launches the flight.
    virtual void TakeProduct() = 0;
    /// Follows a change of the level, the generation or a multiplier.
    virtual void UpgradeMachine() = 0;
    /// Starts a cycle if the energy allows it.
    virtual void CheckMiningState() = 0;
    virtual void CheckMiningMachine() = 0;
    virtual void MachineProductMined() = 0;

    /// Takes the product and begins the next cycle.
    Event<> ProductTake;
    /// Raised when the bar is full.
    Event<> ProductMined;

protected:
    void OnEnable() override;
    void OnPointerClick(const PointerEvent& event) override;

    void InitializeMachine();
    SecondaryMachine& WorkingGeneration() const;
    float CycleSeconds() const;
    void RefreshOutput();
    void FlyAndCredit(double amount) const;
    /// Without waiting for the ring.
    void TakeNow();

    MACHINE_SUB_TYPE _machineSubType{};
    Template _productEffect;
    Ref<TakeProductButton> _takeProductButton;
    Ref<MachineTextController> _machineTextController;
    Ref<MachineSliderController> _machineSliderController;
    Ref<MachineAnimationController> _machineAnimationController;
    /// The catalogue's own record; null until the start.
    SecondaryMachine* _currentMachine = nullptr;

private:
    double _currentMaxFilling = 0;
};

}  // namespace ferrowind
