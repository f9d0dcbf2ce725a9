#pragma once

#include <cstdint>

#include "state/map/LocationTypes.h"

namespace ferrowind {

/// The player's lifetime counters. Nothing here is announced on the bus.
class StatisticUtils {
public:
    static void InitializeGameStats();
    /// Keeps the count of costume changes.
    static void ClearProgress();
    static void Forget();

    static double GetAllMoney();
    static std::int64_t GetProductA();
    static std::int64_t GetProductB();
    static std::int64_t GetProductC();
    static std::int64_t GetProductD();
    static double GetProductEvent();
    static double GetProductUniq();
    static std::int64_t GetCountFinishedEvents();
    static std::int64_t GetCompleteTask();
    static std::int64_t GetUpgradesMachine();
    static std::int64_t GetWatch();
    static std::int64_t GetBustersCountX2();
    static std::int64_t GetBustersCountAuto();
    static std::int64_t GetCostumeChangingCount();
    /// 0 for a location whose visits are not counted.
    static std::int64_t GetVisitsCount(LOCATION_TYPE location);
    /// The blueprint parts found.
    static std::int64_t GetAllFoundDrawing();

    /// These add, despite their names. Products count in whole units.
    static void SetAllMoney(double money);
    static void SetProductA(double count);
    static void SetProductB(double count);
    static void SetProductC(double count);
    static void SetProductD(double count);
    static void SetCompleteTask();
    static void SetUpgradesMachine(std::int64_t countLevel);
    static void SetVisitsCount(LOCATION_TYPE location, std::int64_t countVisits);

    static void AppendProductEvent(double count);
    static void AppendProductUniq(double count);
    static void AppendCountFinishedEvents();
    static void AppendAnalythicsWatch();
    static void AppendCostumeChangingCount();
    static void AppendCountBusterX2();
    static void AppendCountBusterAuto();

    /// These replace the value.
    static void SetProductEvent(double value);
    static void SetProductUniq(double value);
    static void SetCostumeChangingCount(std::int64_t count);
    static void ClearFinishedEventsCount();
    static void ClearCountFinishedEvents();

    /// These counters keep the value that they were loaded with: their mutators write to the save alone.
    static int GetCountDeals();
    static int GetMainMachineUpgradeCount();
    static int GetMainMachineClicksCount();
    static int GetEntryCount();
    static int GetDailyEntryCount();
    static int GetPassiveIncomeMoney();
    static int GetLowEnergyCount();
    static void SetCountDeals(int count);
    static void SetMainMachineUpgradeCount(int count);
    static void SetMainMachineClicksCount(int count);
    static void SetEntryCount(int count);
    static void SetDailyEntryCount(int count);
    static void SetPassiveIncomeMoney(int money);
    static void SetLowEnergyCount(int count);
    static void AppendLowEnergyCount(int count);
    static void AppendEnteringMine();
};

}  // namespace ferrowind
