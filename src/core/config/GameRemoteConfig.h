#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/NamedEnum.h"

namespace ferrowind {

NAMED_ENUM(RemoteConfigs, Pop_up_show_inter_n = 0, Pop_up_delay_show_inter = 1, In_app_no_rewards_type = 3,
           Inter_start_n = 5, Inter_interval_n = 6, vip_pass_3 = 21, suit_super = 22, no_ads = 23, gold_drones = 24,
           vip_pass_1 = 25, no_ads_type = 26, vip_pass_type = 50, gold_drones_type = 51, suit_super_type = 52,
           welcome_offer_type = 53, welcome_offer_price_type = 54, opening_start_type = 60,
           opening_opening_start_value = 61)

/// The built-in value of one key.
struct Cfg {
    RemoteConfigs _cfgType;
    std::int64_t _value;
};

/// The tunable numbers: advert pacing, variants of the packs, the rhythm of the timed events. No service stands behind
/// them, so the game runs on the built-in values.
namespace GameRemoteConfig {

struct EventsSettingsJSON {
    enum class TYPE_OPENING { floors, time, opening_locations };

    /// Also puts `eventsIds` in its default order.
    void SetDefault();

    TYPE_OPENING typeOpeningEvent = TYPE_OPENING::floors;
    int hoursBetweenEvents = 0;
    /// The length of every event, not only the asteroid's.
    int asteroidEventHoursDeration = 0;
};

extern const std::span<const Cfg> listCfg;

/// `GAME_EVENT_TYPE` values, in the order in which the events run. Empty until `Initialize`.
extern std::vector<int>& eventsIds;
extern EventsSettingsJSON& eventsSettingsJson;

void Initialize();

/// 0 for a key that has no built-in value.
std::int64_t GetConfigValue(RemoteConfigs remoteConfigs);
/// Replaces a built-in value until the process ends, to try a variant out.
void Override(RemoteConfigs key, std::int64_t value);

/// Drops every override and forgets the load, as at the program's start.
void Forget();

}  // namespace GameRemoteConfig
}  // namespace ferrowind
