/*
 * Keeps the stock and the start time of each mining multiplier and decides from the clock which
 * one runs. A run has no stored end: its length is worked out at each question from the type, the
 * first-x2 flag and the worn costume, then compared with the time since the start. A start of 0
 * means none is recorded. Stock and starts are independent here, so a caller that activates a
 * multiplier has to change both.
 */
#include "state/boosts/MultipliersUtils.h"

#include "core/bus/Messenger.h"
#include "state/SavedField.h"
#include "state/balance/GameBalance.h"
#include "state/character/CharacterUtils.h"

namespace ferrowind {
namespace {

constexpr std::string_view STR_AMOUNT_MULTIPLIER = "AMOUNT_MULTIPLIER_";
constexpr std::string_view STR_START_ACTIVATE_MULTIPLIER = "START_ACTIVATE_MULTIPLIER_";
constexpr std::string_view STR_FIRST_ACTIVATE_X2_SECONDS_LEFT = "STR_FIRST_ACTIVATE_X2_SECONDS_LEFT";

using enum MULTIPLIERS_TYPE;

// The order matters: the search for a running multiplier takes the first match, so ascending
// factors make it the lowest.
constexpr MULTIPLIERS_TYPE kMultipliers[] = {MULTIPLIER_X2, MULTIPLIER_X4, MULTIPLIER_X6, MULTIPLIER_X10};
constexpr std::int64_t kFirstX2Seconds = 120;

/// The store's memory, each member as a new program holds it before loading; `Forget` puts back a new one.
struct Memory {
    SavedLong firstActivateX2Mining{STR_FIRST_ACTIVATE_X2_SECONDS_LEFT};
    SavedLongs<MULTIPLIERS_TYPE> amountMultiplier{STR_AMOUNT_MULTIPLIER, kMultipliers};
    SavedLongs<MULTIPLIERS_TYPE> timeActivateMultiplier{STR_START_ACTIVATE_MULTIPLIER, kMultipliers};
};

Memory _memory;

// The length of a run in seconds before the costume's factor; stronger multipliers run for less
// time.
double BaseSeconds(MULTIPLIERS_TYPE type) {
    switch (type) {
        case MULTIPLIER_X2: return 1200;
        case MULTIPLIER_X4: return 300;
        case MULTIPLIER_X6: return 180;
        default: return 120;
    }
}

}  // namespace

void MultipliersUtils::Initialize() {
    _memory.firstActivateX2Mining.Load();
    _memory.amountMultiplier.Load();
    _memory.timeActivateMultiplier.Load();
}

void MultipliersUtils::Forget() {
    _memory = {};
}

bool MultipliersUtils::GetFirstActivateX2Mining() {
    return _memory.firstActivateX2Mining.Get() != 0;
}

void MultipliersUtils::SetFirstActivateX2Mining() {
    _memory.firstActivateX2Mining.Set(1);
}

// With a costume factor of 1.5 an x4 run lasts 300 * 1.5 = 450 seconds. The first x2 run lasts 120
// whatever the costume. As nothing is fixed at the start, a change of costume or of the first-run
// flag also moves the end of a run under way.
std::int64_t MultipliersUtils::GetTimeWorkMultiplier(MULTIPLIERS_TYPE type) {
    if (type == MULTIPLIER_X2 && !GetFirstActivateX2Mining()) return kFirstX2Seconds;
    const double costumeFactor = GameBalance::GetBonusTimeActivBonus(CharacterUtils::GetCurrentCostume());
    return Saturate<std::int64_t>(BaseSeconds(type) * costumeFactor);
}

bool MultipliersUtils::IsMultiplierActive(MULTIPLIERS_TYPE type) {
    // A run is over at the very second its length is reached. With no start recorded, the time
    // since tick 0 far exceeds a run.
    return Clock::SecondsSince(GetTimeStartMultiplier(type)) < GetTimeWorkMultiplier(type);
}

bool MultipliersUtils::IsMultiplierActiveAtLeastOne() {
    return IsActiveMultiplierType() != NONE;
}

MULTIPLIERS_TYPE MultipliersUtils::IsActiveMultiplierType() {
    const auto running = std::ranges::find_if(kMultipliers, IsMultiplierActive);
    return running != std::end(kMultipliers) ? *running : NONE;
}

std::int64_t MultipliersUtils::GetAmountMultiplier(MULTIPLIERS_TYPE type) {
    return _memory.amountMultiplier.Get(type);
}

bool MultipliersUtils::IsAmountMultipliersGreaterZero(MULTIPLIERS_TYPE type) {
    return GetAmountMultiplier(type) > 0;
}

// A negative delta spends stock: 3 with -1 leaves 2. The clamp guards only against overflow of the
// 64-bit count.
void MultipliersUtils::SetAmountMultiplier(MULTIPLIERS_TYPE type, std::int64_t delta) {
    _memory.amountMultiplier.Set(type, SaturatingAdd(GetAmountMultiplier(type), delta));
}

Ticks MultipliersUtils::GetTimeStartMultiplier(MULTIPLIERS_TYPE type) {
    return _memory.timeActivateMultiplier.Get(type);
}

void MultipliersUtils::SetTimeActivateMultiplier(MULTIPLIERS_TYPE type, Ticks utc) {
    _memory.timeActivateMultiplier.Set(type, utc);
}

bool MultipliersUtils::IsNullTimeStart(MULTIPLIERS_TYPE type) {
    return GetTimeStartMultiplier(type) != 0;
}

void MultipliersUtils::ResetTimeActivateMultiplier(MULTIPLIERS_TYPE type) {
    SetTimeActivateMultiplier(type, 0);
    // Sent after the start is cleared, so listeners that look again find the multiplier stopped.
    Messenger::Broadcast(MessengerKeys::EXTENSION_UTILS_CHANGED);
}

void MultipliersUtils::CheckTimeMultiplier() {
    for (const MULTIPLIERS_TYPE type : kMultipliers) {
        // A future start gives a negative elapsed time, which would count as running until the
        // clock caught up. The plain setter is used, so no message goes out.
        if (Clock::UtcNow() < GetTimeStartMultiplier(type)) SetTimeActivateMultiplier(type, 0);
    }
}

}  // namespace ferrowind
