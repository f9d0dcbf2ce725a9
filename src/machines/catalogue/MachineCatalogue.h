#pragma once

#include <array>

#include "machines/catalogue/Machine.h"

namespace ferrowind {

inline constexpr int kSlotsPerLocation = 9;
inline constexpr int kGenerationsPerSlot = 3;

/// The main machine, then location by location, slot by slot, the generations a, b and c.
using MachineCatalogue = std::array<SecondaryMachine, 187>;

/// Every machine as a new game has it.
MachineCatalogue DefaultMachineCatalogue();

/// The slot with this number, from 1 to 9; NONE for a location without machines.
MACHINE_SUB_TYPE MachineSlot(LOCATION_TYPE location, int slotNumber);

/// Generation 0 to 2 of that slot, whether or not the catalogue has it; NONE for a location without machines.
MACHINE_TYPE MachineOfSlot(LOCATION_TYPE location, int slotNumber, int generation = 0);

}  // namespace ferrowind
