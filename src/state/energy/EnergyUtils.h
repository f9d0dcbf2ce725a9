#pragma once

#include <cstdint>

#include "state/energy/EnergyTypes.h"

namespace ferrowind {

/// The energy that machines run on. Every change of the amount is announced with `ENERGY_CHANGED`; the state and the
/// maximum follow only when they are asked to.
class EnergyUtils {
public:
    /// Needs the buildings and the tower loaded.
    static void Initialize();
    static void ClearProgress();
    static void Forget();

    /// -1 once it is drained.
    static double GetEnergy();
    /// Unbounded.
    static void SetEnergy(double energy);
    /// Stops at the maximum, though the task counts all of it.
    static void AppendEnergy(double energy);
    static void DecreaseEnergy(double energy);

    static double GetMaxEnergy();
    /// Recomputes the maximum from the storage level, the buildings and the tower's floors.
    static void RefreshMaxEnergy();
    static int GetLVLEnergyStorage();
    static void IncreaseLVLEnergyStorage(std::int64_t countLVL);

    /// 1 when full.
    static double GetPercentEnergyStorageFilling();
    /// 100 when full.
    static float GetPercentEnergyFilling();

    /// As last evaluated; `NORM` after a load.
    static ENERGY_STATE GetEnergyState();
    /// On a change of state, switches the machines between hand and automatic and sends `ENERGY_STATE_CHANGE`.
    static void CheckChangeEnergyState();

    /// The energy to give back when the energy machine stops; 0 when none is waiting.
    static double GetEnergyBeforeEnergyMachine();
    static void SetEnergyBeforeEnergyMachine(double energy);
};

}  // namespace ferrowind
