#pragma once

#include "machines/production/MiningMachine.h"

namespace ferrowind {

class TreasureMove;

/// What the main machine finds from level 15.
namespace MainTreasure {

/// Tries for one more, and tells whether it was found.
bool Roll();
/// Shows those that wait, if there are any and there is a view.
void Show(TreasureMove* view);

}  // namespace MainTreasure

/// The desert's rig. It yields every second whatever the energy, and from level 15 finds treasures.
class MainMachineController final : public MiningMachine {
public:
    void Describe(Fields& fields) override;

    void TakeProduct() override;
    void UpgradeMachine() override;
    void CheckMiningState() override { CheckMiningMachine(); }
    void CheckMiningMachine() override;
    void MachineProductMined() override;

    void UpdateTextMined();
    /// Rolls for one more treasure.
    void AppendTreasure();
    void RefreshTreasure();

private:
    void OnEnable() override;
    void Start() override;

    bool CollectsItself() const;

    Ref<TreasureMove> _treasureMove;
};

}  // namespace ferrowind
