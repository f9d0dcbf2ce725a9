#pragma once

#include "tutorials/runtime/BaseTutorial.h"

namespace ferrowind {

/// The greetings, and the first five lumps of uranium.
class TutorDesertCollectUranus final : public BaseTutorial {
    std::optional<Routine> GetStateTask(int state) override;
    Routine ShowFirstBankir();
    Routine ShowCollectUranus();
    Routine Collect5ProductA();
};

/// Brings the main machine to level 2 and buys the first of the others. A replay repeats its gifts.
class TutorDesertUpgradeMachine final : public BaseTutorial {
    std::optional<Routine> GetStateTask(int state) override;
    Routine UpgradeMachine();
    Routine UpgradeMachineToLevel2();
    Routine WaitBuyMachine();
    Routine AwaitMachinePurchase();
};

/// The new machine's product, the x2 boost and its first upgrade. Ends with the tower open on the map.
class TutorUpgradeSecondaryMachine final : public BaseTutorial {
    std::optional<Routine> GetStateTask(int state) override;
    Routine UpgradeMachine();
    Routine ActivateBusterX2();
    Routine UpgradeMachine2();
    Routine AwaitMachineUpgrade();
};

}  // namespace ferrowind
