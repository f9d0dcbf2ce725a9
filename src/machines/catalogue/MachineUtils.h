#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Clock.h"
#include "machines/catalogue/MachineCatalogue.h"

namespace ferrowind {

/// The store of all production machines, and the formulas for their prices, output and consumption.
///
/// Records keep their addresses for the life of the process: a load or a wipe rewrites them in place. A type or slot
/// without a record gets the neutral answer (0, NONE, CLOSED, HAND, no text), and setting it changes nothing.
class MachineUtils {
public:
    static void InitializeMachines();
    static void ClearProgress();
    static void Forget();

    /// Put an event's location back to its start: the first machine at level 1, the second place ready to buy.
    static void InitializeSeaEvent();
    static void InitializeAsteroidEvent();

    // By machine.

    /// The main machine's record stands in for a type that has none.
    static SecondaryMachine& GetSecondaryMachine(MACHINE_TYPE type);
    /// Null for a type without a record.
    static SecondaryMachine* FindMachine(MACHINE_TYPE type);
    static int GetMachineLVL(MACHINE_TYPE type);
    /// The main machine works even while this says CLOSED, as it does in a new game.
    static MACHINE_STATE GetSecondaryMachineOnPlace(MACHINE_TYPE type);
    static STATE_PASSIVE_MACHINE GetMachineMiningState(MACHINE_TYPE type);
    /// Output of a cycle before any level is added.
    static double GetInizializeFilling(MACHINE_TYPE type);
    /// The generation: 0 for a and the main machine, 1 for b, 2 for c.
    static int GetIndexModelMachine(MACHINE_TYPE type);
    static int GetModelMachineInt(MACHINE_TYPE type) { return GetIndexModelMachine(type); }
    /// What is added to the machine's own level on screen: 0, 99 or 499.
    static int GetAdditionalLevelValues(MACHINE_TYPE type);
    /// Translated, in capitals. The generations of a slot share one name.
    static std::string GetMachineName(MACHINE_TYPE type);

    static void SetMachineLVL(MACHINE_TYPE type, int lvl);
    /// Broadcasts `BUY_MACHINE`.
    static void SetSecondaryMachineOnPlace(MACHINE_TYPE type, MACHINE_STATE state);
    static void SetMachineMiningState(MACHINE_TYPE type, STATE_PASSIVE_MACHINE state);
    /// Retires the slot's machines and starts the generation after this one at level 1.
    static void ActivateNextGenerationSecondaryMachine(MACHINE_TYPE currentMachine);

    // By slot.

    /// The working generation, or the first while none works.
    static MACHINE_TYPE GetCurrentMachineTypeBySubType(MACHINE_SUB_TYPE slot);
    /// The first generation.
    static MACHINE_TYPE GetMachineTypeBySubType(MACHINE_SUB_TYPE slot);
    /// The working generation, or NONE.
    static MACHINE_TYPE GetFirstActiveSecondaryMachine(MACHINE_SUB_TYPE slot);
    static std::string GetMachineNameBySubType(MACHINE_SUB_TYPE slot);
    /// What a closed place shows: the name of the machine that opens it.
    static std::string GetMachineOpeningConditions(MACHINE_PLACE place);

    /// Product that is mined and not yet taken.
    static std::int64_t GetCountMining(MACHINE_SUB_TYPE slot);
    static void SetCountMining(MACHINE_SUB_TYPE slot, std::int64_t count);
    static void ResetCountMining(MACHINE_SUB_TYPE slot);

    /// When the slot's cycle began, in UTC. One that never began, or lies in the future, begins now.
    static Ticks GetMachineStartMining(MACHINE_SUB_TYPE slot);
    static void SetMachineStartMining(MACHINE_SUB_TYPE slot, Ticks ticks);

    // Over many machines.

    /// For each secondary slot of the location, the working generation or else the first one still to be bought.
    static std::vector<SecondaryMachine*> GetNextLevelSecondaryMachines(LOCATION_TYPE location);
    /// The location's working secondary machines that can still be upgraded.
    static std::vector<SecondaryMachine*> GetAllOpenSecondaryMachines(LOCATION_TYPE location);
    /// The ACTIVE machine of every slot in the game.
    static std::vector<SecondaryMachine*> GetAllOpenSecondaryMachinesFromTask();
    /// Whether the location has an auto-collect machine at all, owned or not.
    static bool IsAutoCollectMachineFind(LOCATION_TYPE location);

    /// True while no working secondary machine is AUTOMATIC, despite the name.
    static bool CheckAutomaticStateSecondaryMachines();
    static void ChangeStateSecondaryMachines(STATE_PASSIVE_MACHINE state);

    // The main machine.

    /// Steps paid since its last level.
    static std::int64_t GetSubLevelMainMachine() { return _memory.subLevelMainMachine; }
    /// Adds one paid step, and a level when that completes it. `place` is the caller's placement for analytics.
    static void SetSubLevelMainMachine(std::string_view place);

    /// Treasures that wait to be taken.
    static std::int64_t GetCountRewardProductMainMachine() { return _memory.countRewardProductMainmachine; }
    static void SetCountRewardProductMainMachine(std::int64_t count);

    // Prices.

    /// The price of the level after `machineLVL`: the purchase at level 0, the next step for the main machine.
    static double GetMachinePrice(MACHINE_TYPE type, int machineLVL, const SecondaryMachine& machine);
    /// The purchase price of a money machine, before its location's factor.
    static double GetFirstPriceMachine(MACHINE_TYPE type);
    /// The price of several levels at once. Each costs one price ratio more than it does alone.
    static double GetSumGeometricProgression(const SecondaryMachine& machine, std::int64_t appendLevels);
    /// What a multi-level upgrade shows and charges: one level less when the balance falls short of them all.
    static double GetMachinePriceMaxLevels(MACHINE_TYPE type, std::int64_t amountLevel);
    /// The levels that a multi-level upgrade buys: at least 1, and short of the next milestone.
    static int GetCountLevelsFromMoney(MACHINE_TYPE type);

    // Output.

    /// Output of one cycle, with every bonus.
    static double GetMachineFilling(MACHINE_TYPE type, int machineLVL, double initialMachineFilling);
    /// Seconds a cycle. Only the main machine's depends on the level.
    static double GetFillingSpeed(MACHINE_TYPE type, int lvl);
    static double GetMachineExtractionInSecond(LOCATION_TYPE location);
    static double GetMachineAutoCollectInSecond(LOCATION_TYPE location);
    static double GetMiningInSecondForPassiveIncome();

    // Energy a second.

    static double GetMachineEnergyConsumption(MACHINE_TYPE type, int machineLvl);
    /// Of all working machines, as of the last refresh. Every change of a level or a state refreshes it.
    static double GetEnergyConsumption() { return _memory.machinesEnergyConsumption; }
    static void RefreshMachineEnergyConsumption();
    /// Of the main machine and a newly bought first secondary machine.
    static double GetInitialConsumptionForTutor();

private:
    static void InitializeSecondaryMachines();
    /// Forgets when the player last left a location scene: every start begins without one.
    static void RefreshAllIncomeTimers();
    static void SetDefaultState();
    static void InitializeMachinesFromBD();
    static void SaveSecondaryMachinesToDB();
    static void InitializeEventLocation(LOCATION_TYPE location);
    static void SaveSubLevelMainMachine(std::int64_t subLevel);

    /// The store's memory, each member as a new program holds it before loading; `Forget` puts back a new one. Here,
    /// not in a source file, since the catalogue and the formulas each have one.
    struct Memory {
        MachineCatalogue secondaryMachines;
        double machinesEnergyConsumption = 0;
        std::int64_t subLevelMainMachine = 0;
        std::int64_t countRewardProductMainmachine = 0;
    };
    static Memory _memory;
};

}  // namespace ferrowind
