#include "state/statistics/StatisticUtils.h"

#include "core/analytics/AnalyticsUtils.h"
#include "locations/laboratory/ConstructorItemUtils.h"
#include "state/SavedField.h"
#include "state/Tables.h"

namespace ferrowind {
namespace {

/// Saved games keep the first-run date under the key of the deals, and the mine's entries under that of low energy.
constexpr std::string_view STR_STATS_DEALS_COUNT = "STATS_DEALS_COUNT";
constexpr std::string_view STR_STATS_FIRST_RUN_DATE = STR_STATS_DEALS_COUNT;
constexpr std::string_view STR_STATS_LOW_ENERGY_COUNT = "STATS_LOW_ENERGY_COUNT";
constexpr std::string_view STR_STATS_ENTERING_MINE = STR_STATS_LOW_ENERGY_COUNT;

constexpr std::string_view STR_STATS_ALL_MONEY = "STATS_ALL_MONEY";
constexpr std::string_view STR_STATS_PRODUCT_A = "STATS_PRODUCT_A";
constexpr std::string_view STR_STATS_PRODUCT_B = "STATS_PRODUCT_B";
constexpr std::string_view STR_STATS_PRODUCT_C = "STATS_PRODUCT_C";
constexpr std::string_view STR_STATS_PRODUCT_D = "STATS_PRODUCT_D";
constexpr std::string_view STR_STATS_PRODUCT_EVENT = "STATS_PRODUCT_EVENT";
constexpr std::string_view STR_STATS_PRODUCT_UNIQ = "STATS_PRODUCT_UNIQ";
constexpr std::string_view STR_LEFT_EVENT = "STATS_LEFT_EVENTS";
constexpr std::string_view STR_COMPLETE_TASK = "STR_COMPLETE_TASK_";
constexpr std::string_view STR_UPGRADES_MACHINES = "STR_UPGRADES_MACHINES";
constexpr std::string_view STR_STATS_WATCH = "STATS_WATCH";
constexpr std::string_view STR_COSTUME_CHANGING = "STATS_COSTUME_CHANGING";
constexpr std::string_view STR_STATS_BUSTERS_X2 = "STATS_BUSTERS_X2";
constexpr std::string_view STR_STATS_BUSTERS_AUTO = "STATS_BUSTERS_AUTO";
constexpr std::string_view STR_STATS_MACHINE_UPGRADES_COUNT = "STATS_MACHINE_UPGRADES_COUNT";
constexpr std::string_view STR_STATS_MAIN_MACHINE_CLICK_COUNT = "MAIN_MACHINE_CLICK_COUNT";
constexpr std::string_view STR_STATS_ENTRY_COUNT = "STATS_ENTRY_COUNT";
constexpr std::string_view STR_STATS_DAILY_ENTRY_COUNT = "STR_STATS_DAILY_ENTRY_COUNT";
constexpr std::string_view STR_STATS_PASSIVE_INCOME_MONEY = "STR_STATS_PASSIVE_INCOME_MONEY";
/// Followed by the location's name; the laboratory counts as the forge.
constexpr std::string_view STR_STATS_VISITS_ = "STATS_VISITS_";
constexpr std::string_view STR_STATS_VISITS_DESERT = "STATS_VISITS_DESERT";
constexpr std::string_view STR_STATS_VISITS_FORGE = "STATS_VISITS_FORGE";

SavedDouble allMoney(STR_STATS_ALL_MONEY);
SavedLong _countProductA(STR_STATS_PRODUCT_A);
SavedLong _countProductB(STR_STATS_PRODUCT_B);
SavedLong _countProductC(STR_STATS_PRODUCT_C);
SavedLong _countProductD(STR_STATS_PRODUCT_D);
SavedDouble _countProductEvent(STR_STATS_PRODUCT_EVENT);
SavedDouble _countProductUniq(STR_STATS_PRODUCT_UNIQ);
SavedLong _leftEvents(STR_LEFT_EVENT);
SavedLong _completeTask(STR_COMPLETE_TASK);
SavedLong _upgradesMachine(STR_UPGRADES_MACHINES);
SavedLong _adsWatch(STR_STATS_WATCH);
SavedLong _changingCostume(STR_COSTUME_CHANGING);
SavedLong _busterX2(STR_STATS_BUSTERS_X2);
SavedLong _busterAuto(STR_STATS_BUSTERS_AUTO);
SavedLong _firstRunDate(STR_STATS_FIRST_RUN_DATE);
SavedLong _countDeals(STR_STATS_DEALS_COUNT);
SavedField<int> _mainMachineUpgradeCount(STR_STATS_MACHINE_UPGRADES_COUNT);
SavedField<int> _mainMachineClicksCount(STR_STATS_MAIN_MACHINE_CLICK_COUNT);
SavedField<int> _entryCount(STR_STATS_ENTRY_COUNT);
SavedField<int> _dailyEntryCount(STR_STATS_DAILY_ENTRY_COUNT);
SavedField<int> _passiveIncomeMoney(STR_STATS_PASSIVE_INCOME_MONEY);
SavedField<int> _lowEnergyCount(STR_STATS_LOW_ENERGY_COUNT);
SavedField<int> _enteringMine(STR_STATS_ENTERING_MINE);

struct Visits {
    LOCATION_TYPE location;
    SavedLong count;
};

SavedLong VisitsCounter(LOCATION_TYPE location) {
    return SavedLong(KeyByName(STR_STATS_VISITS_, location));
}

Visits _visits[] = {
    {LOCATION_TYPE::DESERT, SavedLong(STR_STATS_VISITS_DESERT)},
    {LOCATION_TYPE::JUNGLE, VisitsCounter(LOCATION_TYPE::JUNGLE)},
    {LOCATION_TYPE::SWAMP, VisitsCounter(LOCATION_TYPE::SWAMP)},
    {LOCATION_TYPE::MAP, VisitsCounter(LOCATION_TYPE::MAP)},
    {LOCATION_TYPE::NUCLEAR, VisitsCounter(LOCATION_TYPE::NUCLEAR)},
    {LOCATION_TYPE::TOWNCITY, VisitsCounter(LOCATION_TYPE::TOWNCITY)},
    {LOCATION_TYPE::MINE, VisitsCounter(LOCATION_TYPE::MINE)},
    {LOCATION_TYPE::LABORATORY, SavedLong(STR_STATS_VISITS_FORGE)},
};

/// Every counter but the costume changes.
template <class Visitor>
void ForEachWipedCounter(Visitor visit) {
    const auto each = [&visit](auto&... counters) { (visit(counters), ...); };
    each(allMoney, _countProductA, _countProductB, _countProductC, _countProductD, _countProductEvent,
         _countProductUniq, _leftEvents, _completeTask, _upgradesMachine, _adsWatch, _busterX2, _busterAuto,
         _firstRunDate, _countDeals, _mainMachineUpgradeCount, _mainMachineClicksCount, _entryCount, _dailyEntryCount,
         _passiveIncomeMoney, _lowEnergyCount, _enteringMine);
    for (Visits& visits : _visits) visit(visits.count);
}

/// A local date packs into its UTC ticks, with the top bit set to say that it was local.
std::int64_t PackedLocalNow() {
    return Clock::UtcNow() | std::numeric_limits<std::int64_t>::min();
}

void AddWholeUnits(SavedLong& counter, double count) {
    counter.Add(Saturate<std::int64_t>(count));
}

/// Late asteroid output is beyond any integer, so the truncation stays in double.
void AddWholeUnits(SavedDouble& counter, double count) {
    if (std::isnan(count)) return;
    constexpr double kLargest = std::numeric_limits<double>::max();
    counter.Set(std::clamp(counter.Get() + std::trunc(count), -kLargest, kLargest));
}

}  // namespace

void StatisticUtils::InitializeGameStats() {
    ForEachWipedCounter([](auto& counter) { counter.Load(); });
    _changingCostume.Load();
    _firstRunDate.LoadOrSet(PackedLocalNow());
}

void StatisticUtils::ClearProgress() {
    ForEachWipedCounter([](auto& counter) { counter.Reset(); });
}

void StatisticUtils::Forget() {
    ForEachWipedCounter([](auto& counter) { counter.Forget(); });
    _changingCostume.Forget();
}

std::int64_t StatisticUtils::GetVisitsCount(LOCATION_TYPE location) {
    const Visits* visits = FindRow(_visits, &Visits::location, location);
    return visits ? visits->count.Get() : 0;
}

void StatisticUtils::SetVisitsCount(LOCATION_TYPE location, std::int64_t countVisits) {
    Visits* visits = FindRow(_visits, &Visits::location, location);
    if (!visits) return;
    visits->count.Add(countVisits);
    if (visits->count.Get() == 1) {
        AnalyticsUtils::SendGameEvent(AnalyticsUtils::EVENT_TYPE::FIRST_OPEN_LOCATION_, EnumName(location));
    }
}

std::int64_t StatisticUtils::GetAllFoundDrawing() {
    return ConstructorItemUtils::GetAllFoundParts();
}

// clang-format off
double StatisticUtils::GetAllMoney() { return allMoney.Get(); }
std::int64_t StatisticUtils::GetProductA() { return _countProductA.Get(); }
std::int64_t StatisticUtils::GetProductB() { return _countProductB.Get(); }
std::int64_t StatisticUtils::GetProductC() { return _countProductC.Get(); }
std::int64_t StatisticUtils::GetProductD() { return _countProductD.Get(); }
double StatisticUtils::GetProductEvent() { return _countProductEvent.Get(); }
double StatisticUtils::GetProductUniq() { return _countProductUniq.Get(); }
std::int64_t StatisticUtils::GetCountFinishedEvents() { return _leftEvents.Get(); }
std::int64_t StatisticUtils::GetCompleteTask() { return _completeTask.Get(); }
std::int64_t StatisticUtils::GetUpgradesMachine() { return _upgradesMachine.Get(); }
std::int64_t StatisticUtils::GetWatch() { return _adsWatch.Get(); }
std::int64_t StatisticUtils::GetBustersCountX2() { return _busterX2.Get(); }
std::int64_t StatisticUtils::GetBustersCountAuto() { return _busterAuto.Get(); }
std::int64_t StatisticUtils::GetCostumeChangingCount() { return _changingCostume.Get(); }

void StatisticUtils::SetAllMoney(double money) { allMoney.Add(money); }
void StatisticUtils::SetProductA(double count) { AddWholeUnits(_countProductA, count); }
void StatisticUtils::SetProductB(double count) { AddWholeUnits(_countProductB, count); }
void StatisticUtils::SetProductC(double count) { AddWholeUnits(_countProductC, count); }
void StatisticUtils::SetProductD(double count) { AddWholeUnits(_countProductD, count); }
void StatisticUtils::SetCompleteTask() { _completeTask.Add(1); }
void StatisticUtils::SetUpgradesMachine(std::int64_t countLevel) { _upgradesMachine.Add(countLevel); }

void StatisticUtils::AppendProductEvent(double count) { AddWholeUnits(_countProductEvent, count); }
void StatisticUtils::AppendProductUniq(double count) { AddWholeUnits(_countProductUniq, count); }
void StatisticUtils::AppendCountFinishedEvents() { _leftEvents.Add(1); }
void StatisticUtils::AppendAnalythicsWatch() { _adsWatch.Add(1); }
void StatisticUtils::AppendCostumeChangingCount() { _changingCostume.Add(1); }
void StatisticUtils::AppendCountBusterX2() { _busterX2.Add(1); }
void StatisticUtils::AppendCountBusterAuto() { _busterAuto.Add(1); }

void StatisticUtils::SetProductEvent(double value) { _countProductEvent.Set(value); }
void StatisticUtils::SetProductUniq(double value) { _countProductUniq.Set(value); }
void StatisticUtils::SetCostumeChangingCount(std::int64_t count) { _changingCostume.Set(count); }
void StatisticUtils::ClearFinishedEventsCount() { _leftEvents.Reset(); }
void StatisticUtils::ClearCountFinishedEvents() { _leftEvents.Reset(); }

int StatisticUtils::GetCountDeals() { return static_cast<int>(_countDeals.Get()); }
int StatisticUtils::GetMainMachineUpgradeCount() { return _mainMachineUpgradeCount.Get(); }
int StatisticUtils::GetMainMachineClicksCount() { return _mainMachineClicksCount.Get(); }
int StatisticUtils::GetEntryCount() { return _entryCount.Get(); }
int StatisticUtils::GetDailyEntryCount() { return _dailyEntryCount.Get(); }
int StatisticUtils::GetPassiveIncomeMoney() { return _passiveIncomeMoney.Get(); }
int StatisticUtils::GetLowEnergyCount() { return _lowEnergyCount.Get(); }

void StatisticUtils::SetCountDeals(int count) { _countDeals.Write(count); }
void StatisticUtils::SetMainMachineUpgradeCount(int count) { _mainMachineUpgradeCount.Write(count); }
void StatisticUtils::SetMainMachineClicksCount(int count) { _mainMachineClicksCount.Write(count); }
void StatisticUtils::SetEntryCount(int count) { _entryCount.Write(count); }
void StatisticUtils::SetDailyEntryCount(int count) { _dailyEntryCount.Write(count); }
void StatisticUtils::SetLowEnergyCount(int count) { _lowEnergyCount.Write(count); }
// clang-format on

void StatisticUtils::SetPassiveIncomeMoney(int money) {
    _passiveIncomeMoney.Write(SaturatingAdd(_passiveIncomeMoney.Get(), money));
}

void StatisticUtils::AppendLowEnergyCount(int count) {
    _lowEnergyCount.Write(SaturatingAdd(_lowEnergyCount.Get(), count));
}

void StatisticUtils::AppendEnteringMine() {
    _enteringMine.Write(SaturatingAdd(_enteringMine.Get(), 1));
}

}  // namespace ferrowind
