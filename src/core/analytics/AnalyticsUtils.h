#pragma once

#include <concepts>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "core/analytics/AnalyticsVocabulary.h"
#include "engine/base/Event.h"
#include "engine/base/NamedEnum.h"

namespace ferrowind {

enum class TUTOR_MAIN : int;

/// One property of an event: a number, a text, or an enumerator, which goes by its name.
struct AnalyticsValue {
    AnalyticsValue() = default;
    AnalyticsValue(std::integral auto number) : value(static_cast<std::int64_t>(number)) {}
    AnalyticsValue(std::floating_point auto number) : value(static_cast<double>(number)) {}
    AnalyticsValue(const std::convertible_to<std::string_view> auto& text) : value(std::string(text)) {}
    AnalyticsValue(NamedEnum auto enumerator) : value(EnumName(enumerator)) {}

    bool operator==(const AnalyticsValue&) const = default;

    std::variant<std::int64_t, double, std::string> value;
};

/// Keyed by `EventParameters`.
using EventProperties = std::map<std::string_view, AnalyticsValue>;

/// Where the features describe what the player does. No analytics service is connected: nothing leaves the game.
namespace AnalyticsUtils {

NAMED_ENUM(EVENT_TYPE, FIRST_OPEN_LOCATION_ = 0, PREMSHOP_OPEN = 5, RATE_US_ = 10, MINE_PURCHASE_FACTORY_PICK = 15,
           MINE_PURCHASE_FACTORY_BOMB = 20, MINE_PURCHASE_FACTORY_DYNAMITE = 25, MINE_FACTORYS_UPGRADES_LVL_ = 30,
           GETTING_BLUEPRINT = 35, BUY_FLOOR_ = 40, TAKE_FREE_5_DIAMONDS = 45, SHOW_START_PACK_DIALOG = 50,
           RETENTION_D1 = 55, RETENTION_D3 = 56, TUTOR_DIALOG_1 = 71, TUTOR_DIALOG_2 = 72, TUTOR_DIALOG_3 = 73,
           TUTOR_DIALOG_4 = 74, TUTOR_COLLECT_5_PRODUCT_A = 75)

/// Whether an analytics service has started, which none does.
inline bool Initialized = false;

/// Raised for every event, with its name and properties. A single value comes under the key "value".
inline Event<std::string_view, const EventProperties&> Composed;

///     SendEvent(FirebaseEvents::PlayerLvlUp, {{EventParameters::Lvl, level}});
void SendEvent(std::string_view eventType, const EventProperties& properties = {});
void SendEvent(std::string_view event, std::string_view parameter);
void SendGameEvent(EVENT_TYPE eventType, std::string_view postfix = "");
void SendTutorEvent(TUTOR_MAIN event);

/// The built-in tunable numbers by name, as a configuration service would take them for its defaults.
std::map<std::string, std::int64_t> InitializeRemoteConfig();

}  // namespace AnalyticsUtils
}  // namespace ferrowind
