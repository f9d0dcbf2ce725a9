/*
 * Checks the energy store: its states and their announcements, draining, refilling and the
 * maximum. SetEnergy only changes the amount, and CheckChangeEnergyState then compares it with the
 * last known state, switches the machines and broadcasts. The maximum is 15'000 in a new game, and
 * the limits used here follow from it.
 */
#include "state/energy/EnergyUtils.h"

#include "progression/tasks/TasksUtils.h"
#include "state/buildings/BuildingUtils.h"
#include "state/tower/TowerUtils.h"
#include "support/BusLog.h"
#include "support/GameTest.h"
#include "support/Machines.h"

namespace ferrowind {
namespace {

using EnergyUtilsTest = GameTest;

constexpr MACHINE_TYPE kMachine = MACHINE_TYPE::MACHINE_DESERT_1a;

TEST_F(EnergyUtilsTest, EachChangeOfStateSwitchesTheMachinesAndIsAnnouncedOnce) {
    using enum ENERGY_STATE;
    using enum STATE_PASSIVE_MACHINE;
    const struct {
        double energy;
        ENERGY_STATE state;
        STATE_PASSIVE_MACHINE mode;
        // A running total, so a step that repeats the number stayed in its state and announced
        // nothing. HI_ENERGY begins at 12'750, which is 85 per cent of 15'000, and LOW_ENERGY
        // covers 0 and below.
        std::size_t broadcasts;
    } steps[] = {
        {12'750, HI_ENERGY, AUTOMATIC, 1},
        {15'000, HI_ENERGY, AUTOMATIC, 1},
        {12'749.85, NORM, HAND, 2},
        {15'000, HI_ENERGY, AUTOMATIC, 3},
        {0, LOW_ENERGY, HAND, 4},
        {-1, LOW_ENERGY, HAND, 4},
        {0.5, NORM, HAND, 5},
    };
    OwnMachine(kMachine);
    const BusLog bus{MessengerKeys::ENERGY_STATE_CHANGE};
    for (const auto& [energy, state, mode, broadcasts] : steps) {
        SCOPED_TRACE(energy);
        EnergyUtils::SetEnergy(energy);
        EnergyUtils::CheckChangeEnergyState();
        EXPECT_EQ(EnergyUtils::GetEnergyState(), state);
        EXPECT_EQ(MachineUtils::GetMachineMiningState(kMachine), mode);
        EXPECT_EQ(bus.Heard().size(), broadcasts);
    }
    // Going from 0 to -1 stays within LOW_ENERGY, so low energy is counted once.
    EXPECT_EQ(Save().GetLong("STATS_LOW_ENERGY_COUNT"), 1);
}

TEST_F(EnergyUtilsTest, ALoadedGameIsEvaluatedAfresh) {
    EnergyUtils::SetEnergy(15'000);
    EnergyUtils::CheckChangeEnergyState();
    // Loading forgets the last known state, so the same amount of energy is announced again. The
    // log starts after the load and therefore hears only the second check.
    PlayerState::InitializeGame();
    const BusLog bus{MessengerKeys::ENERGY_STATE_CHANGE};
    EnergyUtils::CheckChangeEnergyState();
    EXPECT_EQ(bus.Heard().size(), 1);
}

TEST_F(EnergyUtilsTest, TheDrainEndsAtMinusOneAndCutsAnExcess) {
    // A drain that reaches 0 stores -1, and -1 stays there. 20'000 less 1 is still above the
    // maximum and is cut to 15'000.
    const double cases[][3] = {{10, 3, 7}, {10, 10, -1}, {-1, 5, -1}, {20'000, 1, 15'000}};
    for (const auto& [before, drain, after] : cases) {
        EnergyUtils::SetEnergy(before);
        EnergyUtils::DecreaseEnergy(drain);
        EXPECT_EQ(Save().GetDouble("ENERGY_CURRENT"), after) << before;
    }
}

TEST_F(EnergyUtilsTest, ARefillIsCappedButCountsInFull) {
    EnergyUtils::SetEnergy(14'000);
    EnergyUtils::AppendEnergy(5000);
    EXPECT_EQ(EnergyUtils::GetEnergy(), 15'000);
    // Only 1000 fitted into the store, but the task is credited with the whole refill.
    EXPECT_EQ(TasksUtils::GetTaskProgress(TASK_TYPE::GET_ENERGY), 5000);
}

TEST_F(EnergyUtilsTest, TheMaximumAddsStorageAndBuildingsAndThenTheFloorBonus) {
    EnergyUtils::IncreaseLVLEnergyStorage(2);
    BuildingUtils::BuyBuilding(BUILDING_TYPE::PUMP);
    TowerUtils::SetOpenFloorCount(9);
    // The maximum doesn't move when its sources change; the restart works it out again.
    EXPECT_EQ(EnergyUtils::GetMaxEnergy(), 15'000);
    Restart();
    // The long factor is the float 0.01 widened to double. Storage and buildings are added first,
    // and the nine floors then raise the sum by three such steps, to about 3'144'590.
    EXPECT_DOUBLE_EQ(EnergyUtils::GetMaxEnergy(), (3'015'000 + 38'000) * (1 + 3 * 0.009999999776482582));
}

}  // namespace
}  // namespace ferrowind
