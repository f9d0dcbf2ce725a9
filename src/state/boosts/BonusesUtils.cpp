/*
 * Keeps the start of each timed bonus and works out from the clock whether it still runs, so no
 * timer has to tick. Starts and the gathered diamonds and money sit in memory-backed saved fields,
 * while the offer timers and the diamond machine's mining start are read from and written to the
 * data helper directly. Loading must come before any query, because it also replaces missing times
 * with ones that read as long past.
 */
#include "state/boosts/BonusesUtils.h"

#include "state/SavedField.h"
#include "state/balance/GameBalance.h"

namespace ferrowind {
namespace {

// These texts are storage keys or their prefixes, so changing one cuts off the values already
// saved under it.
constexpr std::string_view STR_COOL_DOWN_TIMER = "COOL_DOWN_TIMER_";
constexpr std::string_view STR_START_ACTIVATE_BONUS = "START_ACTIVATE_BONUS_";
constexpr std::string_view STR_COUNT_BONUSES_DIAMOND = "COUNT_BONUSES_DIAMOND";
constexpr std::string_view STR_COUNT_BONUSES_MONEY = "COUNT_BONUSES_MONEY";
constexpr std::string_view STR_START_MINING_ITERATIONS_DIAMOND_MACHINE = "START_MINING_ITERATIONS_DIAMOND_MACHINE";

// Loading and the clock check walk this list, so a new bonus must be added here as well as to the
// enum. `NONE` is left out.
constexpr BONUSES kBonuses[] = {BONUSES::EXTRA_MACHINE_IN_CONTROLLER, BONUSES::EXTRA_MACHINE_IN_SCENE,
                                BONUSES::ENEGY_MACHINE, BONUSES::DIAMOND_MACHINE, BONUSES::MONEY_BONUS};

/// The store's memory, each member as a new program holds it before loading; `Forget` puts back a new one.
struct Memory {
    SavedLongs<BONUSES> startActiveBonus{STR_START_ACTIVATE_BONUS, kBonuses};
    SavedLong countBonusesDiamond{STR_COUNT_BONUSES_DIAMOND};
    SavedDouble countBonusesMoney{STR_COUNT_BONUSES_MONEY};
};

Memory _memory;

Ticks SecondsAgo(std::int64_t seconds) {
    return Clock::UtcNow() - seconds * kTicksPerSecond;
}

Ticks ViewTime(BONUSES bonus) {
    return Context::DataHelper->GetLong(KeyByName(STR_COOL_DOWN_TIMER, bonus));
}

}  // namespace

void BonusesUtils::Initialize() {
    InitializeFromDB();
}

void BonusesUtils::InitializeFromDB() {
    _memory.countBonusesDiamond.Load();
    _memory.countBonusesMoney.Load();
    // The starts must be loaded before the loop, which reads them to find the bonuses never used.
    _memory.startActiveBonus.Load();
    for (const BONUSES bonus : kBonuses) {
        // A zero means no time was recorded. The check keeps a recorded time from being
        // overwritten at each launch.
        if (ViewTime(bonus) == 0) SetCoolDownViewTimer(bonus, SecondsAgo(GameBalance::GetCoolDownViewBonusTime(bonus)));
        if (GetBonusTicks(bonus) == 0) ResetBonusTime(bonus);
    }
}

// The offer timers and the mining start are not fields of the memory, so they are left as they
// were.
void BonusesUtils::ClearProgress() {
    _memory.countBonusesDiamond.Reset();
    _memory.countBonusesMoney.Reset();
    _memory.startActiveBonus.Reset();
}

void BonusesUtils::Forget() {
    _memory = {};
}

void BonusesUtils::SetStartBonusTime(BONUSES bonus) {
    _memory.startActiveBonus.Set(bonus, Clock::UtcNow());
}

// Puts the start back by both periods together. With a run of 60 seconds and a cool-down of 300,
// the start lies 360 seconds back and the time left reads -300.
void BonusesUtils::ResetBonusTime(BONUSES bonus) {
    _memory.startActiveBonus.Set(
        bonus, SecondsAgo(GameBalance::GetCoolDownBonusTime(bonus) + GameBalance::GetBonusTime(bonus)));
}

void BonusesUtils::CheckBonusTime() {
    for (const BONUSES bonus : kBonuses) {
        // A future start would stretch the bonus: 100 seconds ahead with a run of 60 would read as
        // 160 seconds left.
        if (Clock::UtcNow() < GetBonusTicks(bonus)) ResetBonusTime(bonus);
    }
}

bool BonusesUtils::IsBonusActive(BONUSES bonus) {
    return GetBonusSecondsLeft(bonus) > 0;
}

std::int64_t BonusesUtils::GetBonusSecondsLeft(BONUSES bonus) {
    return GameBalance::GetBonusTime(bonus) - Clock::SecondsSince(GetBonusTicks(bonus));
}

std::int64_t BonusesUtils::GetDiamondMachineSecondsLeft() {
    return GetBonusSecondsLeft(BONUSES::DIAMOND_MACHINE);
}

std::int64_t BonusesUtils::GetMoneyBonusSecondsLeft() {
    return GetBonusSecondsLeft(BONUSES::MONEY_BONUS);
}

Ticks BonusesUtils::GetBonusTicks(BONUSES bonus) {
    return _memory.startActiveBonus.Get(bonus);
}

void BonusesUtils::SetCoolDownViewTimer(BONUSES bonus, Ticks utc) {
    Context::DataHelper->SetLong(KeyByName(STR_COOL_DOWN_TIMER, bonus), utc);
}

// The comparison is strict: with a cool-down of 300 seconds the offer still waits at 300 and may
// return at 301.
bool BonusesUtils::GetCoolDownViewTimer(BONUSES bonus) {
    return Clock::SecondsSince(ViewTime(bonus)) > GameBalance::GetCoolDownViewBonusTime(bonus);
}

std::int64_t BonusesUtils::GetBonusesDiamond() {
    return _memory.countBonusesDiamond.Get();
}

void BonusesUtils::SetBonusesDiamond(std::int64_t count) {
    _memory.countBonusesDiamond.Add(count);
}

void BonusesUtils::RemoveBonusesDiamond() {
    _memory.countBonusesDiamond.Reset();
}

double BonusesUtils::GetBonusesMoney() {
    return _memory.countBonusesMoney.Get();
}

// Replaces the amount, unlike the diamond setter, which adds.
void BonusesUtils::SetBonusesMoney(double money) {
    _memory.countBonusesMoney.Set(money);
}

Ticks BonusesUtils::GetStartMiningIterationsDiamondMachine() {
    return Context::DataHelper->GetLong(STR_START_MINING_ITERATIONS_DIAMOND_MACHINE);
}

void BonusesUtils::SetStartMiningIterationsDiamondMachine() {
    Context::DataHelper->SetLong(STR_START_MINING_ITERATIONS_DIAMOND_MACHINE, Clock::UtcNow());
}

// Writes the 0 that stands for a machine that is not mining.
void BonusesUtils::ResetIterations() {
    Context::DataHelper->SetLong(STR_START_MINING_ITERATIONS_DIAMOND_MACHINE, 0);
}

}  // namespace ferrowind
