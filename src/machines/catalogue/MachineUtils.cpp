/*
 * Holds the machines' records in _memory and keeps the saved data in step with them.
 * InitializeMachines fills the records with the catalogue's defaults, lays the saved values over
 * them and then sums the energy use; the getters search these records by type, slot or location.
 * Changes go through SaveLevel, SaveState and SaveMode, and a change of level or state must be
 * followed by RefreshMachineEnergyConsumption. The main machine advances in small steps through
 * SetSubLevelMainMachine, and RaiseMainMachine turns enough of them into a level.
 */
#include "machines/catalogue/MachineUtils.h"

#include <algorithm>

#include "core/Context.h"
#include "core/analytics/AnalyticsUtils.h"
#include "core/bus/Messenger.h"
#include "core/config/Constants.h"
#include "core/save/DataHelper.h"
#include "progression/rewards/RewardController.h"
#include "progression/tasks/TasksUtils.h"
#include "state/SavedField.h"
#include "state/map/LocationUtils.h"
#include "state/wallet/GameUtils.h"

namespace ferrowind {
namespace {

// These prefixes are part of the keys of the saved data, so a changed one leaves existing progress
// unread. Level, state and mode are kept per machine; start of mining, count, income and
// low-energy product are kept per slot.
constexpr auto STR_SECONDARY_MACHINE_LVL = "SECONDARY_MACHINE_LVL_";
constexpr auto STR_SECONDARY_MACHINE_STATE = "SECONDARY_MACHINE_STATE_";
/// Holds the operation mode, not the mining type.
constexpr auto STR_SECONDARY_MACHINE_MINING_TYPE = "SECONDARY_MACHINE_MINING_TYPE_";
constexpr auto STR_MACHINE_START_MINING = "MACHINE_START_MINING_";
constexpr auto COUNT_MINING = "COUNT_MINING_";
constexpr auto STR_MACHINE_INCOME_ = "SECONDARY_MACHINE_INCOME_";
constexpr auto PRODUCT_BECAUSE_LOW_ENERGY = "PRODUCT_BECAUSE_LOW_ENERGY_";
// This and the next belong to the main machine alone and are keyed by its type.
constexpr auto STR_MAIN_MACHINE_SUBLVL = "MAIN_MACHINE_SUBLVL";
constexpr auto REWARD_PRODUCT_MAIN_MACHINE = "REWARD_PRODUCT_MAIN_MACHINE";

constexpr MACHINE_TYPE kMain = MACHINE_TYPE::MAIN_MACHINE_DESERT_001;
constexpr int kMaxMainLevel = 50;
constexpr int kAutomaticMainLevel = 30;

// The owner is a machine type or a slot, as the prefix demands; Save must be given the same kind,
// or the value is not found again.
std::int64_t Load(const char* prefix, NamedEnum auto owner) {
    return Context::DataHelper->GetLong(KeyByValue(prefix, owner));
}

void Save(const char* prefix, NamedEnum auto owner, std::int64_t value) {
    Context::DataHelper->SetLong(KeyByValue(prefix, owner), value);
}

// Changes record and save together, but not the energy total. The same goes for SaveState, so the
// caller refreshes the total once all its changes are made.
void SaveLevel(SecondaryMachine& machine, int lvl) {
    machine.SetLVL(lvl);
    Save(STR_SECONDARY_MACHINE_LVL, machine.GetMachineType(), lvl);
}

void SaveState(SecondaryMachine& machine, MACHINE_STATE state) {
    machine.SetMachineState(state);
    Save(STR_SECONDARY_MACHINE_STATE, machine.GetMachineType(), EnumValue(state));
}

void SaveMode(SecondaryMachine& machine, STATE_PASSIVE_MACHINE mode) {
    machine.SetStatePassiveMachine(mode);
    Save(STR_SECONDARY_MACHINE_MINING_TYPE, machine.GetMachineType(), EnumValue(mode));
}

/// A saved CLOSED is a key never written, so it leaves the default. Only the main machine takes it as it stands. A
/// level beyond the last generation's last is no level that play reaches, and is held to that.
void LoadMachine(SecondaryMachine& machine) {
    const MACHINE_TYPE type = machine.GetMachineType();
    // A stored number that matches no MACHINE_STATE counts as CLOSED.
    const auto state = EnumFrom<MACHINE_STATE>(Load(STR_SECONDARY_MACHINE_STATE, type)).value_or(MACHINE_STATE::CLOSED);
    if (state != MACHINE_STATE::CLOSED || machine.IsMain()) {
        machine.SetMachineState(state);
        // Brings a saved level of 0 up to 1, as an owned machine has at least that.
        machine.SetLVL(
            std::clamp(Saturate<int>(Load(STR_SECONDARY_MACHINE_LVL, type)), 1, Constants::MaximumLevelThirdMachine));
    }
    // Only AUTOMATIC is carried over; with another value the record keeps its default mode.
    if (Load(STR_SECONDARY_MACHINE_MINING_TYPE, type) == EnumValue(STATE_PASSIVE_MACHINE::AUTOMATIC)) {
        machine.SetStatePassiveMachine(STATE_PASSIVE_MACHINE::AUTOMATIC);
    }
    // The mining type itself is not saved, so each load derives it from the level.
    if (machine.IsMain() && machine.GetLVL() > 1) machine.SetMiningType(MINING_TYPE::ACTIVE);
}

/// The first record of each slot that passes the test.
std::vector<SecondaryMachine*> FirstOfEachSlot(MachineCatalogue& catalogue, const auto& passes) {
    std::vector<SecondaryMachine*> found;
    for (SecondaryMachine& machine : catalogue) {
        // Comparing with the last hit is enough, because the catalogue keeps the generations of a
        // slot together. The pointers lead into the catalogue, so writing through them changes the
        // record but not the save.
        const bool isSlotDone = !found.empty() && found.back()->GetSubType() == machine.GetSubType();
        if (!isSlotDone && passes(machine)) found.push_back(&machine);
    }
    return found;
}

bool IsWorkingSecondary(const SecondaryMachine& machine) {
    return machine.IsActive() && !machine.IsMain();
}

void RaiseMainMachine(std::string_view place) {
    RewardController::ActivateRewards(RewardController::GetFirstRewardUpgrade().GetRewardUpgradeType(), true);
    // Held at kMaxMainLevel: 49 gives 50, and 50 gives min(50, 49) + 1 = 50 again.
    const int lvl = std::min(MachineUtils::GetMachineLVL(kMain), kMaxMainLevel - 1) + 1;
    MachineUtils::SetMachineLVL(kMain, lvl);
    AnalyticsUtils::SendEvent(FirebaseEvents::MachineMainUpgrade,
                              {{EventParameters::Lvl, lvl}, {EventParameters::Placement, place}});
    TasksUtils::AppendProgress(TASK_TYPE::UPGRADE_MAIN_MACHINE, 1);
    TasksUtils::BroadcastUpdate(TASK_TYPE::UPGRADE_MAIN_MACHINE);
    Messenger::Broadcast(MessengerKeys::MACHINE_MAIN_REFRESH_LVL);
    // Applies to each raise from level 30 on, so a mode changed by hand goes back to AUTOMATIC
    // with the next one.
    if (lvl >= kAutomaticMainLevel) MachineUtils::SetMachineMiningState(kMain, STATE_PASSIVE_MACHINE::AUTOMATIC);
}

/// The first secondary place opens once the main machine has taken two milestones.
void OpenFirstPlaceIfEarned() {
    const REWARD_UPGRADE_TYPE next = RewardController::GetFirstRewardUpgrade().GetRewardUpgradeType();
    if (next == REWARD_UPGRADE_TYPE::MAIN_LVL_1 || next == REWARD_UPGRADE_TYPE::MAIN_LVL_2) return;
    // This runs at each step of the main machine. Only a place still closed is touched, so one
    // that is already further along is not set back and the broadcast is not repeated.
    if (LocationUtils::GetStateMachinePlace(MACHINE_SUB_TYPE::DESERT_1) != MACHINE_PLACE_STATE::CLOSED) return;
    LocationUtils::SetMachinePlaceState(MACHINE_SUB_TYPE::DESERT_1, MACHINE_PLACE_STATE::OPEN);
    Messenger::Broadcast(MessengerKeys::MACHINE_PLACE_CHANGED);
}

MACHINE_PLACE_STATE EventStartState(int slotNumber) {
    if (slotNumber == 1) return MACHINE_PLACE_STATE::OPEN;
    return slotNumber == 2 ? MACHINE_PLACE_STATE::UNLOCKED : MACHINE_PLACE_STATE::CLOSED;
}

}  // namespace

MachineUtils::Memory MachineUtils::_memory;

// The records must be loaded first, because the energy total is summed over them.
void MachineUtils::InitializeMachines() {
    InitializeSecondaryMachines();
    RefreshMachineEnergyConsumption();
    RefreshAllIncomeTimers();
}

// LoadMachine leaves the default where nothing was saved, so the defaults must be in place before
// it runs; values from an earlier load would otherwise remain.
void MachineUtils::InitializeSecondaryMachines() {
    SetDefaultState();
    InitializeMachinesFromBD();
}

void MachineUtils::RefreshAllIncomeTimers() {
    GameUtils::SetExitTime(0);
}

// Puts a new game into both the records and the save. The defaults are written out before
// InitializeMachinesFromBD reads the save again, as it would otherwise bring the old progress
// back.
void MachineUtils::ClearProgress() {
    SetDefaultState();
    // These keys belong to slots, so the generations of a slot clear the same ones repeatedly,
    // with the same result.
    for (const SecondaryMachine& machine : _memory.secondaryMachines) {
        Context::DataHelper->SetDouble(KeyByValue(STR_MACHINE_INCOME_, machine.GetSubType()), 0);
        Save(PRODUCT_BECAUSE_LOW_ENERGY, machine.GetSubType(), 0);
        ResetCountMining(machine.GetSubType());
    }
    SaveSecondaryMachinesToDB();
    SaveSubLevelMainMachine(0);
    SetCountRewardProductMainMachine(0);
    // Lifts the machines that a new game owns to level 1, so that play can go on without a restart.
    InitializeMachinesFromBD();
    RefreshMachineEnergyConsumption();
}

// Clears memory only and leaves the save alone. InitializeMachines has to run before the machines
// are used again.
void MachineUtils::Forget() {
    _memory = {};
}

// The array is assigned in place, so pointers from FindMachine stay valid but then show the
// default values. Nothing is saved here.
void MachineUtils::SetDefaultState() {
    _memory.secondaryMachines = DefaultMachineCatalogue();
}

void MachineUtils::InitializeMachinesFromBD() {
    std::ranges::for_each(_memory.secondaryMachines, LoadMachine);
    _memory.subLevelMainMachine = Load(STR_MAIN_MACHINE_SUBLVL, kMain);
    _memory.countRewardProductMainmachine = Load(REWARD_PRODUCT_MAIN_MACHINE, kMain);
}

void MachineUtils::SaveSecondaryMachinesToDB() {
    for (SecondaryMachine& machine : _memory.secondaryMachines) {
        SaveLevel(machine, machine.GetLVL());
        SaveState(machine, machine.GetMachineState());
        SaveMode(machine, machine.GetStatePassiveMachine());
    }
}

void MachineUtils::InitializeSeaEvent() {
    InitializeEventLocation(LOCATION_TYPE::OCEAN);
}

void MachineUtils::InitializeAsteroidEvent() {
    InitializeEventLocation(LOCATION_TYPE::ASTEROID);
}

// Starts an event location afresh, leaving its first machine active at level 1 and the others
// closed at level 0. The states go through SetSecondaryMachineOnPlace, which broadcasts
// BUY_MACHINE for each of the location's 27 machines.
void MachineUtils::InitializeEventLocation(LOCATION_TYPE location) {
    for (int slotNumber = 1; slotNumber <= kSlotsPerLocation; ++slotNumber) {
        LocationUtils::SetMachinePlaceState(MachineSlot(location, slotNumber), EventStartState(slotNumber));
    }
    const MACHINE_TYPE first = MachineOfSlot(location, 1);
    for (const SecondaryMachine& machine : _memory.secondaryMachines) {
        if (machine.GetLocation() != location) continue;
        const MACHINE_TYPE type = machine.GetMachineType();
        SetSecondaryMachineOnPlace(type, type == first ? MACHINE_STATE::ACTIVE : MACHINE_STATE::CLOSED);
    }
    // SaveLevel is used instead of SetMachineLVL, which would sum the energy anew for each
    // machine; the one refresh afterwards covers them all.
    for (SecondaryMachine& machine : _memory.secondaryMachines) {
        if (machine.GetLocation() == location) SaveLevel(machine, machine.GetMachineType() == first ? 1 : 0);
    }
    RefreshMachineEnergyConsumption();
}

// Null for a type without a record, such as those of the desert's slot 7. The pointer leads to the
// record itself, not to a copy.
SecondaryMachine* MachineUtils::FindMachine(MACHINE_TYPE type) {
    const auto machine = std::ranges::find(_memory.secondaryMachines, type, &Machine::GetMachineType);
    return machine == _memory.secondaryMachines.end() ? nullptr : &*machine;
}

// An unknown type gives the first record, which is the main machine. Use FindMachine where a
// missing machine must be told apart, or a write would land on the main machine.
SecondaryMachine& MachineUtils::GetSecondaryMachine(MACHINE_TYPE type) {
    SecondaryMachine* machine = FindMachine(type);
    return machine ? *machine : _memory.secondaryMachines.front();
}

int MachineUtils::GetMachineLVL(MACHINE_TYPE type) {
    const SecondaryMachine* machine = FindMachine(type);
    return machine ? machine->GetLVL() : 0;
}

MACHINE_STATE MachineUtils::GetSecondaryMachineOnPlace(MACHINE_TYPE type) {
    const SecondaryMachine* machine = FindMachine(type);
    return machine ? machine->GetMachineState() : MACHINE_STATE::CLOSED;
}

STATE_PASSIVE_MACHINE MachineUtils::GetMachineMiningState(MACHINE_TYPE type) {
    const SecondaryMachine* machine = FindMachine(type);
    return machine ? machine->GetStatePassiveMachine() : STATE_PASSIVE_MACHINE::HAND;
}

double MachineUtils::GetInizializeFilling(MACHINE_TYPE type) {
    const SecondaryMachine* machine = FindMachine(type);
    return machine ? machine->GetInitialFillingVolume() : 0;
}

int MachineUtils::GetIndexModelMachine(MACHINE_TYPE type) {
    return GetSecondaryMachine(type).GetGeneration();
}

int MachineUtils::GetAdditionalLevelValues(MACHINE_TYPE type) {
    return GetSecondaryMachine(type).GetLevelOffset();
}

// The level is stored as given, so the caller keeps it in range, as RaiseMainMachine does. An
// unknown type changes nothing.
void MachineUtils::SetMachineLVL(MACHINE_TYPE type, int lvl) {
    if (SecondaryMachine* machine = FindMachine(type)) SaveLevel(*machine, lvl);
    RefreshMachineEnergyConsumption();
}

// BUY_MACHINE goes out for whatever state is set, CLOSED included, but not for an unknown type.
void MachineUtils::SetSecondaryMachineOnPlace(MACHINE_TYPE type, MACHINE_STATE state) {
    if (SecondaryMachine* machine = FindMachine(type)) {
        SaveState(*machine, state);
        Messenger::Broadcast(MessengerKeys::BUY_MACHINE);
    }
    RefreshMachineEnergyConsumption();
}

void MachineUtils::SetMachineMiningState(MACHINE_TYPE type, STATE_PASSIVE_MACHINE state) {
    if (SecondaryMachine* machine = FindMachine(type)) SaveMode(*machine, state);
}

// Moves a slot on by one generation. Going from a to b, b becomes active at level 1, a becomes
// BOUGHT, and c, still closed, is left as it is, so the slot has one active machine.
void MachineUtils::ActivateNextGenerationSecondaryMachine(MACHINE_TYPE currentMachine) {
    const SecondaryMachine* current = FindMachine(currentMachine);
    if (!current) return;
    for (SecondaryMachine& machine : _memory.secondaryMachines) {
        if (machine.GetSubType() != current->GetSubType()) continue;
        if (machine.GetMachineType() == current->GetNextLVLMachineType()) {
            SaveLevel(machine, 1);
            SaveState(machine, MACHINE_STATE::ACTIVE);
        } else if (machine.GetMachineState() != MACHINE_STATE::CLOSED) {
            SaveState(machine, MACHINE_STATE::BOUGHT);
        }
    }
    // The total is renewed before the broadcast, so that listeners find it up to date.
    RefreshMachineEnergyConsumption();
    Messenger::Broadcast(MessengerKeys::MACHINE_PLACE_CHANGED);
}

// When nothing in the slot is active, its first generation stands in.
MACHINE_TYPE MachineUtils::GetCurrentMachineTypeBySubType(MACHINE_SUB_TYPE slot) {
    const MACHINE_TYPE active = GetFirstActiveSecondaryMachine(slot);
    return active != MACHINE_TYPE::NONE ? active : GetMachineTypeBySubType(slot);
}

// Gives generation a, because the catalogue lists it first within a slot; NONE for a slot without
// records.
MACHINE_TYPE MachineUtils::GetMachineTypeBySubType(MACHINE_SUB_TYPE slot) {
    const auto machine = std::ranges::find(_memory.secondaryMachines, slot, &Machine::GetSubType);
    return machine == _memory.secondaryMachines.end() ? MACHINE_TYPE::NONE : machine->GetMachineType();
}

MACHINE_TYPE MachineUtils::GetFirstActiveSecondaryMachine(MACHINE_SUB_TYPE slot) {
    for (const SecondaryMachine& machine : _memory.secondaryMachines) {
        if (machine.GetSubType() == slot && machine.IsActive()) return machine.GetMachineType();
    }
    return MACHINE_TYPE::NONE;
}

std::int64_t MachineUtils::GetCountMining(MACHINE_SUB_TYPE slot) {
    return Load(COUNT_MINING, slot);
}

void MachineUtils::SetCountMining(MACHINE_SUB_TYPE slot, std::int64_t count) {
    Save(COUNT_MINING, slot, count);
}

void MachineUtils::ResetCountMining(MACHINE_SUB_TYPE slot) {
    SetCountMining(slot, 0);
}

// Reading can also write. A start that was never stored, or that lies after the current time
// because the clock was set back, is replaced by the current time and saved, so the start returned
// is not in the future.
Ticks MachineUtils::GetMachineStartMining(MACHINE_SUB_TYPE slot) {
    const Ticks start = Load(STR_MACHINE_START_MINING, slot);
    const Ticks now = Clock::UtcNow();
    if (start != 0 && start <= now) return start;
    SetMachineStartMining(slot, now);
    return now;
}

void MachineUtils::SetMachineStartMining(MACHINE_SUB_TYPE slot, Ticks ticks) {
    Save(STR_MACHINE_START_MINING, slot, ticks);
}

// Skips the generations already left behind: with a BOUGHT and b ACTIVE the slot gives b, with all
// of them closed it gives a.
std::vector<SecondaryMachine*> MachineUtils::GetNextLevelSecondaryMachines(LOCATION_TYPE location) {
    return FirstOfEachSlot(_memory.secondaryMachines, [location](const SecondaryMachine& machine) {
        return machine.GetLocation() == location && !machine.IsMain() &&
               machine.GetMachineState() != MACHINE_STATE::BOUGHT;
    });
}

// Gives the machines that can still rise. The displayed level is compared with the maximum, not
// the generation's own level.
std::vector<SecondaryMachine*> MachineUtils::GetAllOpenSecondaryMachines(LOCATION_TYPE location) {
    return FirstOfEachSlot(_memory.secondaryMachines, [location](const SecondaryMachine& machine) {
        return machine.GetLocation() == location && IsWorkingSecondary(machine) &&
               machine.GetDisplayedLVL() < Constants::MaximumLevelThirdMachine;
    });
}

// Covers all locations and, unlike the two functions before it, includes the main machine.
std::vector<SecondaryMachine*> MachineUtils::GetAllOpenSecondaryMachinesFromTask() {
    return FirstOfEachSlot(_memory.secondaryMachines,
                           [](const SecondaryMachine& machine) { return machine.IsActive(); });
}

bool MachineUtils::IsAutoCollectMachineFind(LOCATION_TYPE location) {
    return std::ranges::any_of(_memory.secondaryMachines, [location](const SecondaryMachine& machine) {
        return machine.GetLocation() == location && machine.GetMiningType() == MINING_TYPE::ACTIVE;
    });
}

// True when no working secondary machine is AUTOMATIC, and so also when none is working at all.
bool MachineUtils::CheckAutomaticStateSecondaryMachines() {
    return std::ranges::none_of(_memory.secondaryMachines, [](const SecondaryMachine& machine) {
        return IsWorkingSecondary(machine) && machine.GetStatePassiveMachine() == STATE_PASSIVE_MACHINE::AUTOMATIC;
    });
}

// Reaches the working machines of all locations, while closed and bought ones keep their mode. The
// mode plays no part in the energy use, so the total needs no refresh.
void MachineUtils::ChangeStateSecondaryMachines(STATE_PASSIVE_MACHINE state) {
    for (SecondaryMachine& machine : _memory.secondaryMachines) {
        if (IsWorkingSecondary(machine)) SaveMode(machine, state);
    }
}

// Advances by one step instead of setting a value; the place is only passed on to analytics. With
// the next reward at 10, the step from 9 to 10 stores 0 and raises the level.
void MachineUtils::SetSubLevelMainMachine(std::string_view place) {
    SaveSubLevelMainMachine(SaturatingAdd(_memory.subLevelMainMachine, 1));
    if (_memory.subLevelMainMachine >= RewardController::GetFirstRewardUpgrade().GetRewardLVL()) {
        // Reset before the raise, so that the code called and the listeners reached by
        // RaiseMainMachine already see the count of the new level.
        SaveSubLevelMainMachine(0);
        RaiseMainMachine(place);
    }
    // Comes last, so that a milestone taken in this very step already counts.
    OpenFirstPlaceIfEarned();
}

// GetMachineFilling reads the copy in memory, so it must change together with the saved value.
void MachineUtils::SaveSubLevelMainMachine(std::int64_t subLevel) {
    _memory.subLevelMainMachine = subLevel;
    Save(STR_MAIN_MACHINE_SUBLVL, kMain, subLevel);
}

void MachineUtils::SetCountRewardProductMainMachine(std::int64_t count) {
    _memory.countRewardProductMainmachine = count;
    Save(REWARD_PRODUCT_MAIN_MACHINE, kMain, count);
}

}  // namespace ferrowind
