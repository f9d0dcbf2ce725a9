/*
 * Keeps the moment of a save as one number of ticks in the save store and formats it for display.
 */
#include "core/cloud/GameStateUtils.h"

#include <fmt/core.h>

#include "core/Context.h"
#include "core/save/DataHelper.h"

namespace ferrowind::GameStateUtils {
namespace {

// The stored time is found by this text, so changing it would lose the time already saved.
constexpr char SAVE_PREF[] = "GameStateUtils.LAST_SAVE";

}  // namespace

void SetSaveTime() {
    SetSaveTime(Clock::LocalNow());
}

void SetSaveTime(Ticks timeTicks) {
    Context::DataHelper->SetLong(SAVE_PREF, timeTicks);
}

Ticks GetSaveTimeTicks() {
    return Context::DataHelper->GetLong(SAVE_PREF);
}

std::string GetSaveTime() {
    const Ticks ticks = GetSaveTimeTicks();
    // Keeps zero, negative and too large counts away from `FromTicks`.
    if (ticks <= 0 || ticks > DateTime::kMaxTicks) return "-";
    const auto [year, month, day, hour, minute, second] = DateTime::FromTicks(ticks);
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", year, month, day, hour, minute, second);
}

}  // namespace ferrowind::GameStateUtils
