/*
 * Computes a cycle's yield, stores it as a whole number in the slot's count and reads back the
 * amount to credit. OfTake does not clear the count; that is left to the caller.
 */
#include "machines/production/MachineOutput.h"

#include <algorithm>

#include "engine/base/Numbers.h"
#include "machines/catalogue/MachineUtils.h"

namespace ferrowind::MachineOutput {

double OfCycle(const SecondaryMachine& machine) {
    return MachineUtils::GetMachineFilling(machine.GetMachineType(), machine.GetLVL(),
                                           machine.GetInitialFillingVolume());
}

std::int64_t Waiting(MACHINE_SUB_TYPE slot) {
    return std::max<std::int64_t>(MachineUtils::GetCountMining(slot), 0);
}

void AddWaiting(MACHINE_SUB_TYPE slot, double amount) {
    const auto whole = Saturate<std::int64_t>(amount);
    // An amount of 0.9 has no whole part and leaves the count untouched.
    if (whole > 0) MachineUtils::SetCountMining(slot, SaturatingAdd(Waiting(slot), whole));
}

double OfTake(const SecondaryMachine& machine) {
    const std::int64_t waiting = Waiting(machine.GetSubType());
    if (waiting == 0) return OfCycle(machine);
    // A count at the type's maximum may have been cut off, so the cycle's own double is used if
    // larger. Any other count stands: 40 waiting gives 40, even if a cycle now yields 60.
    const bool isSaturated = waiting == std::numeric_limits<std::int64_t>::max();
    return std::max(static_cast<double>(waiting), isSaturated ? OfCycle(machine) : 0);
}

}  // namespace ferrowind::MachineOutput
