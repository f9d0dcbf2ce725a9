#pragma once

#include "machines/catalogue/MachineTypes.h"
#include "state/map/LocationTypes.h"
#include "state/wallet/WalletTypes.h"

namespace ferrowind {

/// The balance of one generation of a slot.
struct MachineFigures {
    double initialPrice = 0;
    /// Energy a second at level 1.
    double initialEnergyConsumption = 0;
    /// Output of a cycle before any level is added.
    double fillingMaxVolume = 0;
    /// Seconds a cycle.
    float fillingSpeed = 1;
    /// Output that each level adds.
    double addedProduct = 0;
    /// Ratio of a level's price to the one before.
    double priceCoefficient = 1;
    /// Ratio of a level's consumption to the one before.
    double energyConsumptionCoefficient = 1;
};

/// What never changes about a machine.
struct MachineDefinition {
    MACHINE_TYPE machineType = MACHINE_TYPE::NONE;
    /// The last generation names itself, and the main machine NONE.
    MACHINE_TYPE machineNextLVL = MACHINE_TYPE::NONE;
    MACHINE_SUB_TYPE subType = MACHINE_SUB_TYPE::NONE;
    LOCATION_TYPE location = LOCATION_TYPE::NONE;
    /// From 1 within the location; 0 for the main machine.
    int slotNumber = 0;
    /// 0 for a and the main machine, 1 for b, 2 for c.
    int generation = 0;
    PRODUCT_TYPE productType = PRODUCT_TYPE::NONE;
    MONEY_TYPE moneyType = MONEY_TYPE::NONE;
    MachineFigures figures;
};

/// A machine that can be owned and levelled. Its setters change memory only: play goes through `MachineUtils`.
class Machine {
public:
    Machine() = default;
    Machine(const MachineDefinition& definition, MINING_TYPE miningType, MACHINE_STATE state)
        : _definition(definition), _miningType(miningType), _machineState(state) {}

    MACHINE_TYPE GetMachineType() const { return _definition.machineType; }
    MACHINE_TYPE GetNextLVLMachineType() const { return _definition.machineNextLVL; }
    MACHINE_SUB_TYPE GetSubType() const { return _definition.subType; }
    LOCATION_TYPE GetLocation() const { return _definition.location; }
    int GetSlotNumber() const { return _definition.slotNumber; }
    int GetGeneration() const { return _definition.generation; }
    PRODUCT_TYPE GetProductType() const { return _definition.productType; }
    MONEY_TYPE GetTypePriceMoney() const { return _definition.moneyType; }
    double GetInitialPrice() const { return Figures().initialPrice; }
    double GetInitialEnergyConsumption() const { return Figures().initialEnergyConsumption; }
    bool IsMain() const { return GetMachineType() == MACHINE_TYPE::MAIN_MACHINE_DESERT_001; }

    /// The generation's own level; 0 until it is bought.
    int GetLVL() const { return _LVL; }
    void SetLVL(int lvl) { _LVL = lvl; }

    /// What the earlier generations add to the level on screen: 0, 99 or 499.
    int GetLevelOffset() const;
    /// The level on screen, which runs on across the generations of the slot.
    int GetDisplayedLVL() const;

    MACHINE_STATE GetMachineState() const { return _machineState; }
    void SetMachineState(MACHINE_STATE state) { _machineState = state; }
    bool IsActive() const { return _machineState == MACHINE_STATE::ACTIVE; }

    MINING_TYPE GetMiningType() const { return _miningType; }
    void SetMiningType(MINING_TYPE miningType) { _miningType = miningType; }

protected:
    const MachineFigures& Figures() const { return _definition.figures; }

private:
    MachineDefinition _definition;
    MINING_TYPE _miningType = MINING_TYPE::PASSIVE;
    MACHINE_STATE _machineState = MACHINE_STATE::CLOSED;
    int _LVL = 0;
};

/// A record of the catalogue: a machine with a production cycle. The main machine is one too.
class SecondaryMachine : public Machine {
public:
    using Machine::Machine;

    double GetInitialFillingVolume() const { return Figures().fillingMaxVolume; }
    double GetAddedProduct() const { return Figures().addedProduct; }
    double GetPriceCoefficient() const { return Figures().priceCoefficient; }
    double GetEnergyConsumptionCoefficient() const { return Figures().energyConsumptionCoefficient; }

    /// Seconds a cycle; three times as long while energy is low.
    float GetFillingSpeed() const;

    STATE_PASSIVE_MACHINE GetStatePassiveMachine() const { return _statePassiveMachine; }
    void SetStatePassiveMachine(STATE_PASSIVE_MACHINE state) { _statePassiveMachine = state; }

    /// Never saved.
    double GetFillingCurrentVolume() const { return _fillingCurrentVolume; }
    void SetFillingCurrentVolume(double volume) { _fillingCurrentVolume = volume; }

private:
    STATE_PASSIVE_MACHINE _statePassiveMachine = STATE_PASSIVE_MACHINE::HAND;
    double _fillingCurrentVolume = 0;
};

}  // namespace ferrowind
