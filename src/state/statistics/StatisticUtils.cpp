/*
 * Holds the running totals of play in one file-level Memory object, whose fields are each tied to
 * a key of the save. InitializeGameStats has to run before the getters can show saved values;
 * ClearProgress and Forget go back to initial ones. Counters changed through Add, Set or Reset
 * show the change at once, while those changed through Write go on showing the loaded value until
 * the next load. Two pairs of fields share a key, so what is saved through one field is what its
 * partner loads next.
 */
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

// These strings are the names inside existing saves, so a new spelling would leave the old value
// unread. They follow no single pattern and do not always match their constants.
constexpr std::string_view STR_STATS_ALL_MONEY = "STATS_ALL_MONEY";
constexpr std::string_view STR_STATS_PRODUCT_A = "STATS_PRODUCT_A";
constexpr std::string_view STR_STATS_PRODUCT_B = "STATS_PRODUCT_B";
constexpr std::string_view STR_STATS_PRODUCT_C = "STATS_PRODUCT_C";
constexpr std::string_view STR_STATS_PRODUCT_D = "STATS_PRODUCT_D";
constexpr std::string_view STR_STATS_PRODUCT_EVENT = "STATS_PRODUCT_EVENT";
constexpr std::string_view STR_STATS_PRODUCT_UNIQ = "STATS_PRODUCT_UNIQ";
constexpr std::string_view STR_LEFT_EVENT = "STATS_LEFT_EVENTS";
// Used whole as the key of a single counter; nothing is appended after the underscore.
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

struct Visits {
    LOCATION_TYPE location;
    SavedLong count;
};

// The key contains the enumerator's name, so renaming an enumerator would move its counter to
// another key.
SavedLong VisitsCounter(LOCATION_TYPE location) {
    return SavedLong(KeyByName(STR_STATS_VISITS_, location));
}

/// The store's memory, each member as a new program holds it before loading; `Forget` puts back a new one.
struct Memory {
    SavedDouble allMoney{STR_STATS_ALL_MONEY};
    SavedLong countProductA{STR_STATS_PRODUCT_A};
    SavedLong countProductB{STR_STATS_PRODUCT_B};
    SavedLong countProductC{STR_STATS_PRODUCT_C};
    SavedLong countProductD{STR_STATS_PRODUCT_D};
    SavedDouble countProductEvent{STR_STATS_PRODUCT_EVENT};
    SavedDouble countProductUniq{STR_STATS_PRODUCT_UNIQ};
    SavedLong leftEvents{STR_LEFT_EVENT};
    SavedLong completeTask{STR_COMPLETE_TASK};
    SavedLong upgradesMachine{STR_UPGRADES_MACHINES};
    SavedLong adsWatch{STR_STATS_WATCH};
    SavedLong changingCostume{STR_COSTUME_CHANGING};
    SavedLong busterX2{STR_STATS_BUSTERS_X2};
    SavedLong busterAuto{STR_STATS_BUSTERS_AUTO};
    // Loaded from the same key as countDeals. Both fields are 64 bits wide, which a packed date
    // needs.
    SavedLong firstRunDate{STR_STATS_FIRST_RUN_DATE};
    SavedLong countDeals{STR_STATS_DEALS_COUNT};
    SavedField<int> mainMachineUpgradeCount{STR_STATS_MACHINE_UPGRADES_COUNT};
    SavedField<int> mainMachineClicksCount{STR_STATS_MAIN_MACHINE_CLICK_COUNT};
    SavedField<int> entryCount{STR_STATS_ENTRY_COUNT};
    SavedField<int> dailyEntryCount{STR_STATS_DAILY_ENTRY_COUNT};
    SavedField<int> passiveIncomeMoney{STR_STATS_PASSIVE_INCOME_MONEY};
    // Shares its key with enteringMine: whichever of the two is written last is what both load
    // next time.
    SavedField<int> lowEnergyCount{STR_STATS_LOW_ENERGY_COUNT};
    SavedField<int> enteringMine{STR_STATS_ENTERING_MINE};

    // A location without a row here, such as WINTER, is not counted: GetVisitsCount gives 0 for it
    // and SetVisitsCount does nothing.
    Visits visits[8] = {
        {LOCATION_TYPE::DESERT, SavedLong(STR_STATS_VISITS_DESERT)},
        {LOCATION_TYPE::JUNGLE, VisitsCounter(LOCATION_TYPE::JUNGLE)},
        {LOCATION_TYPE::SWAMP, VisitsCounter(LOCATION_TYPE::SWAMP)},
        {LOCATION_TYPE::MAP, VisitsCounter(LOCATION_TYPE::MAP)},
        {LOCATION_TYPE::NUCLEAR, VisitsCounter(LOCATION_TYPE::NUCLEAR)},
        {LOCATION_TYPE::TOWNCITY, VisitsCounter(LOCATION_TYPE::TOWNCITY)},
        {LOCATION_TYPE::MINE, VisitsCounter(LOCATION_TYPE::MINE)},
        {LOCATION_TYPE::LABORATORY, SavedLong(STR_STATS_VISITS_FORGE)},
    };
};

Memory _memory;

/// Every counter but the costume changes.
template <class Visitor>
void ForEachWipedCounter(Visitor visit) {
    // The fields have three different types, so the visitor has to accept each of them, as a
    // generic lambda does. A new field of Memory has to be listed here too, or it is neither
    // loaded nor reset with the others.
    const auto each = [&visit](auto&... counters) { (visit(counters), ...); };
    each(_memory.allMoney, _memory.countProductA, _memory.countProductB, _memory.countProductC, _memory.countProductD,
         _memory.countProductEvent, _memory.countProductUniq, _memory.leftEvents, _memory.completeTask,
         _memory.upgradesMachine, _memory.adsWatch, _memory.busterX2, _memory.busterAuto, _memory.firstRunDate,
         _memory.countDeals, _memory.mainMachineUpgradeCount, _memory.mainMachineClicksCount, _memory.entryCount,
         _memory.dailyEntryCount, _memory.passiveIncomeMoney, _memory.lowEnergyCount, _memory.enteringMine);
    for (Visits& visits : _memory.visits) visit(visits.count);
}

/// A local date packs into its UTC ticks, with the top bit set to say that it was local.
std::int64_t PackedLocalNow() {
    // The minimum is the pattern with just the top bit set, so the OR leaves the other bits of the
    // ticks alone. As a signed number the result is negative, so mask that bit off before doing
    // arithmetic on it.
    return Clock::UtcNow() | std::numeric_limits<std::int64_t>::min();
}

// The overloads are picked by the counter's type: products A to D are integers and saturate on
// conversion, since casting a double beyond the 64-bit range is undefined behaviour.
void AddWholeUnits(SavedLong& counter, double count) {
    counter.Add(Saturate<std::int64_t>(count));
}

/// Late asteroid output is beyond any integer, so the truncation stays in double.
void AddWholeUnits(SavedDouble& counter, double count) {
    // A NaN would pass through the clamp and stay in the total, turning each later sum into NaN as
    // well.
    if (std::isnan(count)) return;
    constexpr double kLargest = std::numeric_limits<double>::max();
    // The fraction is dropped at each call and not carried over: 2.9 adds 2, and 0.6 twice adds
    // nothing. The clamp turns an overflow to infinity back into the largest finite double. From
    // 2^53 upwards a double cannot hold every integer, so a small count may leave the total as it
    // was.
    counter.Set(std::clamp(counter.Get() + std::trunc(count), -kLargest, kLargest));
}

}  // namespace

void StatisticUtils::InitializeGameStats() {
    // Loading goes through the same list as wiping, and the costume changes, which that list
    // omits, are loaded separately below.
    ForEachWipedCounter([](auto& counter) { counter.Load(); });
    _memory.changingCostume.Load();
    // Comes after the loop, so countDeals has already been read from the shared key when a first
    // run puts its date there.
    _memory.firstRunDate.LoadOrSet(PackedLocalNow());
}

void StatisticUtils::ClearProgress() {
    // The first-run date is reset along with the rest, and it gets a new one only when
    // InitializeGameStats runs again.
    ForEachWipedCounter([](auto& counter) { counter.Reset(); });
}

void StatisticUtils::Forget() {
    // Assigns a freshly built Memory, which binds every field to its key again.
    // InitializeGameStats has to follow before the getters show what the save holds.
    _memory = {};
}

std::int64_t StatisticUtils::GetVisitsCount(LOCATION_TYPE location) {
    const Visits* visits = FindRow(_memory.visits, &Visits::location, location);
    return visits ? visits->count.Get() : 0;
}

void StatisticUtils::SetVisitsCount(LOCATION_TYPE location, std::int64_t countVisits) {
    Visits* visits = FindRow(_memory.visits, &Visits::location, location);
    if (!visits) return;
    visits->count.Add(countVisits);
    // The event belongs to the step that leaves the total at exactly 1: 0 plus 1 sends it, while 0
    // plus 2 goes past 1 and sends nothing. The event carries the enumerator's own name, so the
    // laboratory is reported as itself although its key says forge.
    if (visits->count.Get() == 1) {
        AnalyticsUtils::SendGameEvent(AnalyticsUtils::EVENT_TYPE::FIRST_OPEN_LOCATION_, EnumName(location));
    }
}

std::int64_t StatisticUtils::GetAllFoundDrawing() {
    // Asked of the constructor items at each call. No counter here backs it, so ClearProgress and
    // Forget in this class do not change it.
    return ConstructorItemUtils::GetAllFoundParts();
}

// clang-format off
double StatisticUtils::GetAllMoney() { return _memory.allMoney.Get(); }
std::int64_t StatisticUtils::GetProductA() { return _memory.countProductA.Get(); }
std::int64_t StatisticUtils::GetProductB() { return _memory.countProductB.Get(); }
std::int64_t StatisticUtils::GetProductC() { return _memory.countProductC.Get(); }
std::int64_t StatisticUtils::GetProductD() { return _memory.countProductD.Get(); }
double StatisticUtils::GetProductEvent() { return _memory.countProductEvent.Get(); }
double StatisticUtils::GetProductUniq() { return _memory.countProductUniq.Get(); }
std::int64_t StatisticUtils::GetCountFinishedEvents() { return _memory.leftEvents.Get(); }
std::int64_t StatisticUtils::GetCompleteTask() { return _memory.completeTask.Get(); }
std::int64_t StatisticUtils::GetUpgradesMachine() { return _memory.upgradesMachine.Get(); }
std::int64_t StatisticUtils::GetWatch() { return _memory.adsWatch.Get(); }
std::int64_t StatisticUtils::GetBustersCountX2() { return _memory.busterX2.Get(); }
std::int64_t StatisticUtils::GetBustersCountAuto() { return _memory.busterAuto.Get(); }
std::int64_t StatisticUtils::GetCostumeChangingCount() { return _memory.changingCostume.Get(); }

// Money is added with its fraction, unlike the products below, which go through AddWholeUnits.
void StatisticUtils::SetAllMoney(double money) { _memory.allMoney.Add(money); }
void StatisticUtils::SetProductA(double count) { AddWholeUnits(_memory.countProductA, count); }
void StatisticUtils::SetProductB(double count) { AddWholeUnits(_memory.countProductB, count); }
void StatisticUtils::SetProductC(double count) { AddWholeUnits(_memory.countProductC, count); }
void StatisticUtils::SetProductD(double count) { AddWholeUnits(_memory.countProductD, count); }
void StatisticUtils::SetCompleteTask() { _memory.completeTask.Add(1); }
// Adds levels, not purchases: a call with 10 on a total of 3 gives 13.
void StatisticUtils::SetUpgradesMachine(std::int64_t countLevel) { _memory.upgradesMachine.Add(countLevel); }

void StatisticUtils::AppendProductEvent(double count) { AddWholeUnits(_memory.countProductEvent, count); }
void StatisticUtils::AppendProductUniq(double count) { AddWholeUnits(_memory.countProductUniq, count); }
void StatisticUtils::AppendCountFinishedEvents() { _memory.leftEvents.Add(1); }
void StatisticUtils::AppendAnalythicsWatch() { _memory.adsWatch.Add(1); }
void StatisticUtils::AppendCostumeChangingCount() { _memory.changingCostume.Add(1); }
void StatisticUtils::AppendCountBusterX2() { _memory.busterX2.Add(1); }
void StatisticUtils::AppendCountBusterAuto() { _memory.busterAuto.Add(1); }

// Replaces the total without truncating, so a fraction can enter here and survive later additions:
// setting 2.5 and then appending 1.9 gives 3.5.
void StatisticUtils::SetProductEvent(double value) { _memory.countProductEvent.Set(value); }
void StatisticUtils::SetProductUniq(double value) { _memory.countProductUniq.Set(value); }
void StatisticUtils::SetCostumeChangingCount(std::int64_t count) { _memory.changingCostume.Set(count); }
void StatisticUtils::ClearFinishedEventsCount() { _memory.leftEvents.Reset(); }
void StatisticUtils::ClearCountFinishedEvents() { _memory.leftEvents.Reset(); }

// The shared key may have loaded a packed date, of which this cast keeps the low 32 bits.
int StatisticUtils::GetCountDeals() { return static_cast<int>(_memory.countDeals.Get()); }
int StatisticUtils::GetMainMachineUpgradeCount() { return _memory.mainMachineUpgradeCount.Get(); }
int StatisticUtils::GetMainMachineClicksCount() { return _memory.mainMachineClicksCount.Get(); }
int StatisticUtils::GetEntryCount() { return _memory.entryCount.Get(); }
int StatisticUtils::GetDailyEntryCount() { return _memory.dailyEntryCount.Get(); }
int StatisticUtils::GetPassiveIncomeMoney() { return _memory.passiveIncomeMoney.Get(); }
int StatisticUtils::GetLowEnergyCount() { return _memory.lowEnergyCount.Get(); }

// Lands on the key shared with the first-run date, so the next load reads this count into both
// fields.
void StatisticUtils::SetCountDeals(int count) { _memory.countDeals.Write(count); }
void StatisticUtils::SetMainMachineUpgradeCount(int count) { _memory.mainMachineUpgradeCount.Write(count); }
void StatisticUtils::SetMainMachineClicksCount(int count) { _memory.mainMachineClicksCount.Write(count); }
void StatisticUtils::SetEntryCount(int count) { _memory.entryCount.Write(count); }
void StatisticUtils::SetDailyEntryCount(int count) { _memory.dailyEntryCount.Write(count); }
void StatisticUtils::SetLowEnergyCount(int count) { _memory.lowEnergyCount.Write(count); }
// clang-format on

void StatisticUtils::SetPassiveIncomeMoney(int money) {
    // The sum starts from the loaded amount, which Write leaves unchanged in memory: after loading
    // 100, a call with 5 saves 105, and a following call with 7 saves 107. It stops at the limits
    // of int instead of overflowing.
    _memory.passiveIncomeMoney.Write(SaturatingAdd(_memory.passiveIncomeMoney.Get(), money));
}

void StatisticUtils::AppendLowEnergyCount(int count) {
    // Also counts from the loaded value, whereas SetLowEnergyCount ignores it and saves its
    // argument as given.
    _memory.lowEnergyCount.Write(SaturatingAdd(_memory.lowEnergyCount.Get(), count));
}

void StatisticUtils::AppendEnteringMine() {
    // Adds to its own field's loaded value but saves under the low-energy key, so a low-energy
    // count saved earlier in the run is replaced.
    _memory.enteringMine.Write(SaturatingAdd(_memory.enteringMine.Get(), 1));
}

}  // namespace ferrowind
