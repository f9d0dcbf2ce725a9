#pragma once

#include "machines/catalogue/MachineUtils.h"

namespace ferrowind {

/// Has a machine work at a level of its own generation, free of charge.
inline void OwnMachine(MACHINE_TYPE type, int level = 1) {
    MachineUtils::SetMachineLVL(type, level);
    MachineUtils::SetSecondaryMachineOnPlace(type, MACHINE_STATE::ACTIVE);
}

}  // namespace ferrowind
