// Only tests run this: no scene places it (see README.md beside it). The running game's machines run on
// `SecondaryMachineController` and `MainMachineController`, in machines/production/.

#pragma once

#include "engine/base/Clock.h"
#include "engine/content/Template.h"
#include "engine/input/PointerHandler.h"
#include "engine/scene/Component.h"
#include "machines/catalogue/MachineTypes.h"

namespace ferrowind {

class Label;
class LowEnergyIcon;
class ProductSlider;
class SecondaryMachine;
class Skeleton;
class TakeProductButton;
class TreasureMove;
class UnsaturatedEffect;

/// The older controller of one machine, which runs the whole cycle itself. It finds its bar, ring and low-energy look
/// anywhere below its parent, and shares its slot's saved state with `MiningMachine`.
class PassiveMachineController final : public Component, public PointerHandler {
public:
    void Describe(Fields& fields) override;

    Event<> OnTakeProduct;
    Event<> OnProductIsReady;

private:
    void OnEnable() override;
    void Start() override;
    void OnPointerDown(const PointerEvent& event) override;

    void FindParts();
    void BeginWork();
    void RefreshSpeedUpEffects();
    void ShowLowEnergy(bool isLow) const;

    void CheckMiningMachine();
    void CheckAutomatic();
    void CheckHand();
    void StartMining(double currentValue);
    void StopMining();
    void OfferProduct();
    void TakeProduct();

    bool IsWorking() const;
    bool IsAutomatic() const;
    double CycleOutput() const;
    double Stored() const;
    /// The main machine's limit in automatic operation, if what is stored exceeds it.
    std::optional<double> ExceededCap() const;
    /// Saves its whole part, and makes that the amount that the next take credits.
    void Store(double amount);
    void ShowAmount(double amount) const;

    MACHINE_TYPE _machineType{};
    MACHINE_SUB_TYPE _machineSubType{};
    Template _productEffect;
    Ref<TreasureMove> _treasureMove;
    Ref<Label> _textMinedVolume;
    Ref<Skeleton> _objSkeletonAnim;
    Ref<Node> _speedupEffect;

    /// The catalogue's own record; null until the start.
    SecondaryMachine* _currentMachine = nullptr;
    Ref<ProductSlider> _productSlider;
    Ref<LowEnergyIcon> _lowEnergyIcon;
    Ref<TakeProductButton> _takeProductButton;
    Ref<UnsaturatedEffect> _unsaturateEffect;
    Ref<Node> _graphic;
    Ticks _timeStartMining = 0;
    /// The cycles that passed while the scene was away, until they have been added.
    float countFilling = 0;
};

}  // namespace ferrowind
