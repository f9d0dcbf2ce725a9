#pragma once

#include "machines/catalogue/Machine.h"

namespace ferrowind {

/// Levels of one machine at a price that was shown to the player. It is passed by value, because paying makes every
/// view price its offer anew.
struct MachineOrder {
    MACHINE_TYPE type = MACHINE_TYPE::NONE;
    /// Ignored for a machine that is not bought yet, and for a step of the main machine.
    int levels = 1;
    /// In the machine's own currency.
    double price = 0;

    explicit operator bool() const { return type != MACHINE_TYPE::NONE; }
};

/// What buying and upgrading machines does to the game. The views decide when, and add the sound and the sparkle.
namespace MachinePurchase {

inline constexpr MACHINE_TYPE kMainMachine = MACHINE_TYPE::MAIN_MACHINE_DESERT_001;
inline constexpr int kMaxMainLevel = 50;

/// Whether the wallet holds the order's price; changes nothing. `Buy` and `BuyQuickly` ask again before they charge.
bool CanAfford(MachineOrder order);

// From the list of secondary machines.
/// The displayed level of the slot's next milestone, or 0 when all are taken.
int NearestRewardLevel(const Machine& machine);
/// A last generation that has taken its last milestone.
bool IsFullyUpgraded(const Machine& machine);
/// Charges for an affordable order, and buys the machine or raises its level. An order that the wallet does not
/// hold changes nothing and is logged; says whether it was bought.
bool Buy(MachineOrder order);
/// Delivers an order that the no-money dialog has been paid for.
void UpgradeMachine(MachineOrder order);

// The main machine.
MachineOrder NextMainStep();
void FireMainStepSignals();

// The quick upgrade.
/// One level of the location's cheapest machine that is paid with money; empty when there is none.
MachineOrder FindCheapest(LOCATION_TYPE location);
/// Charges for an affordable order and delivers it, with `Buy`'s refusal.
bool BuyQuickly(MachineOrder order);

}  // namespace MachinePurchase
}  // namespace ferrowind
