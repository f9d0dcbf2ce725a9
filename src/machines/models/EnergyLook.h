#pragma once

#include "state/energy/EnergyTypes.h"

namespace ferrowind {

/// How fast the model of a machine that is running moves.
constexpr float ModelSpeed(ENERGY_STATE state) {
    return state == ENERGY_STATE::HI_ENERGY ? 1.5f : 1;
}

}  // namespace ferrowind
