#pragma once

#include "machines/production/MiningMachine.h"

namespace ferrowind {

/// A machine on a place. It stands still while energy is low, and catches up on the time that its scene was away.
class SecondaryMachineController final : public MiningMachine {
public:
    void TakeProduct() override;
    void UpgradeMachine() override;
    void CheckMiningState() override;
    void CheckMiningMachine() override;
    void MachineProductMined() override;

    void UpdateTextMined();
    /// Adds what an event's machine has mined since its scene was last on screen.
    void SetQuantityProductByTime();

private:
    void OnEnable() override;
    void Start() override;

    void StartAutomaticCycle();
    void ResumeHandCycle();
    /// Adds the output of the high-energy seconds that the player has just spent elsewhere.
    void AddPassiveMining() const;
    bool IsHolding() const;
    bool CollectsItself() const;
};

}  // namespace ferrowind
