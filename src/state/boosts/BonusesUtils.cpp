#include "state/boosts/BonusesUtils.h"

#include "state/SavedField.h"
#include "state/balance/GameBalance.h"

namespace ferrowind {
namespace {

constexpr std::string_view STR_COOL_DOWN_TIMER = "COOL_DOWN_TIMER_";
constexpr std::string_view STR_START_ACTIVATE_BONUS = "START_ACTIVATE_BONUS_";
constexpr std::string_view STR_COUNT_BONUSES_DIAMOND = "COUNT_BONUSES_DIAMOND";
constexpr std::string_view STR_COUNT_BONUSES_MONEY = "COUNT_BONUSES_MONEY";
constexpr std::string_view STR_START_MINING_ITERATIONS_DIAMOND_MACHINE = "START_MINING_ITERATIONS_DIAMOND_MACHINE";

constexpr BONUSES kBonuses[] = {BONUSES::EXTRA_MACHINE_IN_CONTROLLER, BONUSES::EXTRA_MACHINE_IN_SCENE,
                                BONUSES::ENEGY_MACHINE, BONUSES::DIAMOND_MACHINE, BONUSES::MONEY_BONUS};

SavedLongs<BONUSES> _startActiveBonus(STR_START_ACTIVATE_BONUS, kBonuses);
SavedLong _countBonusesDiamond(STR_COUNT_BONUSES_DIAMOND);
SavedDouble _countBonusesMoney(STR_COUNT_BONUSES_MONEY);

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
    _countBonusesDiamond.Load();
    _countBonusesMoney.Load();
    _startActiveBonus.Load();
    for (const BONUSES bonus : kBonuses) {
        if (ViewTime(bonus) == 0) SetCoolDownViewTimer(bonus, SecondsAgo(GameBalance::GetCoolDownViewBonusTime(bonus)));
        if (GetBonusTicks(bonus) == 0) ResetBonusTime(bonus);
    }
}

void BonusesUtils::ClearProgress() {
    _countBonusesDiamond.Reset();
    _countBonusesMoney.Reset();
    _startActiveBonus.Reset();
}

void BonusesUtils::Forget() {
    _countBonusesDiamond.Forget();
    _countBonusesMoney.Forget();
    _startActiveBonus.Forget();
}

void BonusesUtils::SetStartBonusTime(BONUSES bonus) {
    _startActiveBonus.Set(bonus, Clock::UtcNow());
}

void BonusesUtils::ResetBonusTime(BONUSES bonus) {
    _startActiveBonus.Set(bonus,
                          SecondsAgo(GameBalance::GetCoolDownBonusTime(bonus) + GameBalance::GetBonusTime(bonus)));
}

void BonusesUtils::CheckBonusTime() {
    for (const BONUSES bonus : kBonuses) {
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
    return _startActiveBonus.Get(bonus);
}

void BonusesUtils::SetCoolDownViewTimer(BONUSES bonus, Ticks utc) {
    Context::DataHelper->SetLong(KeyByName(STR_COOL_DOWN_TIMER, bonus), utc);
}

bool BonusesUtils::GetCoolDownViewTimer(BONUSES bonus) {
    return Clock::SecondsSince(ViewTime(bonus)) > GameBalance::GetCoolDownViewBonusTime(bonus);
}

std::int64_t BonusesUtils::GetBonusesDiamond() {
    return _countBonusesDiamond.Get();
}

void BonusesUtils::SetBonusesDiamond(std::int64_t count) {
    _countBonusesDiamond.Add(count);
}

void BonusesUtils::RemoveBonusesDiamond() {
    _countBonusesDiamond.Reset();
}

double BonusesUtils::GetBonusesMoney() {
    return _countBonusesMoney.Get();
}

void BonusesUtils::SetBonusesMoney(double money) {
    _countBonusesMoney.Set(money);
}

Ticks BonusesUtils::GetStartMiningIterationsDiamondMachine() {
    return Context::DataHelper->GetLong(STR_START_MINING_ITERATIONS_DIAMOND_MACHINE);
}

void BonusesUtils::SetStartMiningIterationsDiamondMachine() {
    Context::DataHelper->SetLong(STR_START_MINING_ITERATIONS_DIAMOND_MACHINE, Clock::UtcNow());
}

void BonusesUtils::ResetIterations() {
    Context::DataHelper->SetLong(STR_START_MINING_ITERATIONS_DIAMOND_MACHINE, 0);
}

}  // namespace ferrowind
