#pragma once

#include <cstdint>

#include "machines/catalogue/MachineTypes.h"

namespace ferrowind {

class SecondaryMachine;

/// What a machine yields, and the amount that waits in its slot between the end of a cycle and the take.
namespace MachineOutput {

/// With every bonus that holds now.
double OfCycle(const SecondaryMachine& machine);

/// Never negative.
std::int64_t Waiting(MACHINE_SUB_TYPE slot);
/// Adds the whole part of a positive amount. The sum stops at the largest number that the save can hold.
void AddWaiting(MACHINE_SUB_TYPE slot, double amount);

/// What a take credits: the waiting amount, or a cycle's output when nothing waits or the output is too large to wait.
double OfTake(const SecondaryMachine& machine);

}  // namespace MachineOutput
}  // namespace ferrowind
