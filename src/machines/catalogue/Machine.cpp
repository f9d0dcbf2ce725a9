/*
 * Derives the level shown to the player and the length of a cycle from a machine's fixed figures
 * and its current state.
 */
#include "machines/catalogue/Machine.h"

#include "core/config/Constants.h"
#include "engine/base/Numbers.h"
#include "state/energy/EnergyUtils.h"

namespace ferrowind {

int Machine::GetLevelOffset() const {
    constexpr int kFirstDisplayedLevels[] = {1, Constants::MaximumLevelFirstMachine,
                                             Constants::MaximumLevelSecondMachine};
    // The generation indexes the table, so it must be 0, 1 or 2. With an offset of 99, own level 1
    // is displayed as 100.
    return kFirstDisplayedLevels[GetGeneration()] - 1;
}

int Machine::GetDisplayedLVL() const {
    return SaturatingAdd(_LVL, GetLevelOffset());
}

float SecondaryMachine::GetFillingSpeed() const {
    constexpr float kLowEnergySlowdown = 3;
    const bool isLow = EnergyUtils::GetEnergyState() == ENERGY_STATE::LOW_ENERGY;
    // A cycle of 2 seconds takes 6 while energy is low.
    return Figures().fillingSpeed * (isLow ? kLowEnergySlowdown : 1);
}

}  // namespace ferrowind
