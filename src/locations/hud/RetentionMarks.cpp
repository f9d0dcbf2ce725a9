/*
 * Reports a returning player by comparing the current time with a first start kept in the save,
 * and keeps a flag in the preferences for each mark already sent.
 */
#include "locations/hud/RetentionMarks.h"

#include "core/Context.h"
#include "core/analytics/AnalyticsUtils.h"
#include "core/save/DataHelper.h"
#include "engine/base/Clock.h"
#include "engine/content/Preferences.h"

namespace ferrowind {
namespace {

constexpr std::string_view STR_START_THE_GAME = "STR_START_THE_GAME";
constexpr std::string_view STR_FIRST_DAY_IN_THE_GAME = "FIRST_DAY_IN_THE_GAME";
constexpr std::string_view STR_THIRD_DAY_IN_THE_GAME = "THIRD_DAY_IN_THE_GAME";

struct Mark {
    int days;
    std::string_view sentPreference;
    AnalyticsUtils::EVENT_TYPE event;
};

constexpr Mark kMarks[] = {
    {1, STR_FIRST_DAY_IN_THE_GAME, AnalyticsUtils::EVENT_TYPE::RETENTION_D1},
    {3, STR_THIRD_DAY_IN_THE_GAME, AnalyticsUtils::EVENT_TYPE::RETENTION_D3},
};

}  // namespace

void RetentionMarks::SendEventStartGame() {
    DataHelper& save = *Context::DataHelper;
    const Ticks now = Clock::UtcNow();
    if (save.GetLong(STR_START_THE_GAME) == 0) save.SetLong(STR_START_THE_GAME, now);

    const Ticks elapsed = SaturatingSubtract(now, save.GetLong(STR_START_THE_GAME));
    for (const auto& [days, sentPreference, event] : kMarks) {
        // Strictly more than the mark: exactly one day sends nothing. The marks are independent,
        // so a player first back after four days sends both in one call.
        if (elapsed <= days * kTicksPerDay || Preferences::GetInt(sentPreference) != 0) continue;
        AnalyticsUtils::SendGameEvent(event);
        // Without this flag each later start would send the event again.
        Preferences::SetInt(sentPreference, 1);
    }
}

}  // namespace ferrowind
