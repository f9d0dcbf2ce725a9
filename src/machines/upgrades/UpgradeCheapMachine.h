#pragma once

#include <vector>

#include "engine/content/Setup.h"
#include "engine/scene/Component.h"
#include "machines/upgrades/MachinePurchase.h"
#include "state/setups/MachineSetup.h"
#include "state/setups/MainMachineSetup.h"

namespace ferrowind {

class Image;
class Label;
class ParticleSystem;

/// The HUD's quick upgrade: one level of the location's cheapest machine. The button is the node's first child, and
/// shows only while the money is more than enough.
class UpgradeCheapMachine final : public Component {
public:
    void Describe(Fields& fields) override;

    void BuyUpgrade();

private:
    void OnEnable() override;
    void Start() override { UpdateViewButton(); }

    void UpdateViewButton();
    void FindFirstCheapMachine();
    void ShowBurst(const Machine& machine) const;

    Setup<MainMachineSetup> _mainMachineSetup;
    Setup<MachineSetup> _secondaryMachineSetup;
    Ref<Image> _currentMachineIcon;
    Ref<Label> _priceText;
    Ref<Label> _lvlMachine;
    Template _effect;

    MachineOrder _choice;
};

/// The burst around a machine that was upgraded quickly. It lasts a second.
class EffectUpgradeMachines final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Sorts its parts before and behind a machine of this order.
    void SetSortingLayout(int layout);

private:
    void Start() override;

    Ref<ParticleSystem> _wave;
    std::vector<Ref<ParticleSystem>> _front;
    std::vector<Ref<ParticleSystem>> _back;
};

}  // namespace ferrowind
