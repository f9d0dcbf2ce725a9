/*
 * Turns the features' calls into `Composed` events. The game and tutorial helpers only build a
 * name and go through the single-value overload, which also hands the event to
 * `Context::Analytics` when there is one.
 */
#include "core/analytics/AnalyticsUtils.h"

#include <fmt/format.h>

#include "core/Context.h"
#include "core/analytics/Analytics.h"
#include "core/config/GameRemoteConfig.h"
#include "tutorials/progress/TutorialTypes.h"

namespace ferrowind::AnalyticsUtils {

void SendEvent(std::string_view eventType, const EventProperties& properties) {
    Composed(eventType, properties);
}

void SendEvent(std::string_view event, std::string_view parameter) {
    Composed(event, {{"value", parameter}});
    if (Context::Analytics) Context::Analytics->SendEvent(event, parameter);
}

void SendGameEvent(EVENT_TYPE eventType, std::string_view postfix) {
    // The postfix is joined with no separator, so BUY_FLOOR_ with "3" gives INFO_BUY_FLOOR_3, its
    // underscore coming from the enumerator.
    SendEvent(fmt::format("INFO_{}{}", EnumName(eventType), postfix), "info");
}

void SendTutorEvent(TUTOR_MAIN event) {
    SendEvent("TUTOR_" + EnumName(event), "tutor");
}

std::map<std::string, std::int64_t> InitializeRemoteConfig() {
    std::map<std::string, std::int64_t> defaults;
    for (const auto& [key, value] : GameRemoteConfig::listCfg) defaults[EnumName(key)] = value;
    return defaults;
}

}  // namespace ferrowind::AnalyticsUtils
