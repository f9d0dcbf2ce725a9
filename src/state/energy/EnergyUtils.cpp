/*
 * Tracks the current energy, the storage level, the computed maximum and the energy state derived
 * from the filling. Changes to the amount pass through SetEnergy, apart from loads and wipes, and
 * leave the state alone until CheckChangeEnergyState is called. The maximum is likewise a cached
 * result: after the storage level, a building or the tower's bonus changes, RefreshMaxEnergy has
 * to be called. The capping, the filling and the state all rest on that cached maximum.
 */
#include "state/energy/EnergyUtils.h"

#include "core/bus/Messenger.h"
#include "machines/catalogue/MachineUtils.h"
#include "progression/tasks/TasksUtils.h"
#include "state/SavedField.h"
#include "state/balance/GameBalance.h"
#include "state/buildings/BuildingUtils.h"
#include "state/statistics/StatisticUtils.h"

namespace ferrowind {
namespace {

constexpr std::string_view STR_ENERGY_CURRENT = "ENERGY_CURRENT";
constexpr std::string_view STR_ENERGY_LVL_STORAGE = "ENERGY_LVL_STORAGE";
/// Only the wipe touches it: the maximum is always computed.
constexpr std::string_view STR_ENERGY_MAXIMUM = "ENERGY_MAXIMUM";
constexpr std::string_view STR_ENERGY_BEFORE_ENERGY_MACHINE_ACTIVATION = "ENERGY_BEFORE_ENERGY_MACHINE_ACTIVATION";

constexpr std::int64_t kFirstStorageLevel = 1;
/// Until the first load computes it.
constexpr double kMaxEnergyBeforeLoad = 10'000;

/// The store's memory, each member as a new program holds it before loading; `Forget` puts back a new one.
struct Memory {
    SavedDouble currentEnergy{STR_ENERGY_CURRENT};
    SavedLong lvlEnergyStorage{STR_ENERGY_LVL_STORAGE, kFirstStorageLevel};
    // Not zero, because the filling divides by it even before the first load.
    double maxEnergy = kMaxEnergyBeforeLoad;
    ENERGY_STATE currentEnergyState = ENERGY_STATE::NORM;
};

Memory _memory;

/// In single precision, so that exactly 85% is high.
ENERGY_STATE StateAt(float filling) {
    if (filling >= GameBalance::ENERGY_HI_ENERGY_PERCENT) return ENERGY_STATE::HI_ENERGY;
    // The low threshold itself counts as low, just as the high one counts as high, so NORM lies
    // strictly between them.
    return filling > GameBalance::ENERGY_LOW_ENERGY_PERCENT ? ENERGY_STATE::NORM : ENERGY_STATE::LOW_ENERGY;
}

/// One machine that is already automatic keeps the others as they are.
void SwitchMachinesFor(ENERGY_STATE state) {
    const bool wantAutomatic = state == ENERGY_STATE::HI_ENERGY;
    const bool anyAutomatic = !MachineUtils::CheckAutomaticStateSecondaryMachines();
    // Compares the wish with whether at least one machine is automatic. From high to normal with
    // one automatic, false meets true and the machines go to HAND. From normal to low with none
    // automatic, both are false and nothing is done.
    if (wantAutomatic == anyAutomatic) return;
    MachineUtils::ChangeStateSecondaryMachines(wantAutomatic ? STATE_PASSIVE_MACHINE::AUTOMATIC
                                                             : STATE_PASSIVE_MACHINE::HAND);
}

}  // namespace

void EnergyUtils::Initialize() {
    _memory.lvlEnergyStorage.LoadOrSet(kFirstStorageLevel);
    _memory.currentEnergy.Load();
    _memory.currentEnergyState = ENERGY_STATE::NORM;
    // Comes after the level has been loaded, since the maximum is computed from it. The loaded
    // energy is not cut down to the new maximum.
    RefreshMaxEnergy();
}

void EnergyUtils::ClearProgress() {
    _memory.currentEnergy.Reset();
    // The save receives 0, not the first level, and the field is then read back. Both steps
    // precede RefreshMaxEnergy, which computes from the level in memory.
    _memory.lvlEnergyStorage.Write(0);
    _memory.lvlEnergyStorage.Load();
    Context::DataHelper->SetDouble(STR_ENERGY_MAXIMUM, 0);
    SetEnergyBeforeEnergyMachine(0);
    _memory.currentEnergyState = ENERGY_STATE::NORM;
    // Counts the buildings and the bonus as they stand now, so those must be wiped earlier for the
    // maximum to lose their share.
    RefreshMaxEnergy();
}

void EnergyUtils::Forget() {
    _memory = {};
}

double EnergyUtils::GetEnergy() {
    return _memory.currentEnergy.Get();
}

void EnergyUtils::SetEnergy(double energy) {
    _memory.currentEnergy.Set(energy);
    Messenger::Broadcast(MessengerKeys::ENERGY_CHANGED);
}

void EnergyUtils::AppendEnergy(double energy) {
    // With a maximum of 100 and 90 held, adding 30 stores 100. Energy that SetEnergy had put above
    // the maximum is brought down to it here.
    SetEnergy(std::min(_memory.maxEnergy, GetEnergy() + energy));
    TasksUtils::AppendProgress(TASK_TYPE::GET_ENERGY, energy);
    TasksUtils::BroadcastUpdate(TASK_TYPE::GET_ENERGY);
}

// Whatever does not stay above the low bound lands one unit under it, however much was taken. With
// a bound of 0, taking 5 or 50 from 5 stores -1. The upper limit matters when more than the
// maximum was held.
void EnergyUtils::DecreaseEnergy(double energy) {
    const double lowBound = _memory.maxEnergy * GameBalance::ENERGY_LOW_ENERGY_PERCENT;
    const double left = GetEnergy() - energy;
    SetEnergy(left > lowBound ? std::min(left, _memory.maxEnergy) : lowBound - 1);
}

double EnergyUtils::GetMaxEnergy() {
    return _memory.maxEnergy;
}

void EnergyUtils::RefreshMaxEnergy() {
    double sum = GameBalance::GetMaxEnergy(GetLVLEnergyStorage());
    for (const Building* building : BuildingUtils::GetAllPurchasedBuildings()) sum += building->GetBonusMaxEnergy();
    // The bonus is a share of the whole sum, buildings included: 10,000 from the storage and 2,000
    // from buildings with a bonus of 0.1 make 13,200.
    _memory.maxEnergy = sum + sum * GameBalance::GetBonusMaximumEnergy();
}

int EnergyUtils::GetLVLEnergyStorage() {
    // The level is saved with 64 bits; one too large for int gives the limit and does not wrap.
    return Saturate<int>(_memory.lvlEnergyStorage.Get());
}

// Leaves the maximum as it was; the caller refreshes it afterwards.
void EnergyUtils::IncreaseLVLEnergyStorage(std::int64_t countLVL) {
    _memory.lvlEnergyStorage.Add(countLVL);
}

double EnergyUtils::GetPercentEnergyStorageFilling() {
    // Not clamped: it is above 1 when SetEnergy exceeded the maximum, and below 0 when the energy
    // is negative.
    return GetEnergy() / _memory.maxEnergy;
}

float EnergyUtils::GetPercentEnergyFilling() {
    return static_cast<float>(GetPercentEnergyStorageFilling() * 100);
}

ENERGY_STATE EnergyUtils::GetEnergyState() {
    return _memory.currentEnergyState;
}

// The machines are switched and the new state stored before the broadcast, so a receiver that asks
// finds both up to date. Low energy is counted on entering the state, not on each check. A load
// resets the state to NORM, so the first check after it counts again if the energy is low.
void EnergyUtils::CheckChangeEnergyState() {
    const ENERGY_STATE state = StateAt(static_cast<float>(GetPercentEnergyStorageFilling()));
    if (state == _memory.currentEnergyState) return;
    SwitchMachinesFor(state);
    _memory.currentEnergyState = state;
    Messenger::Broadcast(MessengerKeys::ENERGY_STATE_CHANGE);
    if (state == ENERGY_STATE::LOW_ENERGY) StatisticUtils::AppendLowEnergyCount(1);
}

double EnergyUtils::GetEnergyBeforeEnergyMachine() {
    // Read from the store and not from memory, so Forget does not affect it.
    return Context::DataHelper->GetDouble(STR_ENERGY_BEFORE_ENERGY_MACHINE_ACTIVATION);
}

void EnergyUtils::SetEnergyBeforeEnergyMachine(double energy) {
    Context::DataHelper->SetDouble(STR_ENERGY_BEFORE_ENERGY_MACHINE_ACTIVATION, energy);
}

}  // namespace ferrowind
