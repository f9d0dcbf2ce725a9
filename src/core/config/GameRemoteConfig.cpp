/*
 * Answers lookups of tunable numbers from overrides first and a built-in table second, and holds
 * the settings of the timed events. All changing state sits in one object, which the public
 * references look into. `Initialize` has to run before the event settings are read, while the
 * number table works without it.
 */
#include "core/config/GameRemoteConfig.h"

#include <algorithm>
#include <map>

#include "engine/base/Log.h"

namespace ferrowind::GameRemoteConfig {
namespace {

// Searched by key, so the order is free. The two `opening_` keys have no row and read as 0 unless
// overridden.
constexpr Cfg kDefaults[] = {
    {RemoteConfigs::no_ads_type, 0},
    {RemoteConfigs::In_app_no_rewards_type, 1},
    {RemoteConfigs::Pop_up_delay_show_inter, 1},
    {RemoteConfigs::Pop_up_show_inter_n, 1},
    {RemoteConfigs::Inter_start_n, 151},
    {RemoteConfigs::Inter_interval_n, 121},
    {RemoteConfigs::vip_pass_3, 0},
    {RemoteConfigs::suit_super, 0},
    {RemoteConfigs::no_ads, 0},
    {RemoteConfigs::gold_drones, 0},
    {RemoteConfigs::vip_pass_1, 0},
    {RemoteConfigs::vip_pass_type, 0},
    {RemoteConfigs::gold_drones_type, 0},
    {RemoteConfigs::suit_super_type, 0},
    {RemoteConfigs::welcome_offer_type, 0},
    {RemoteConfigs::welcome_offer_price_type, 0},
};

constexpr int kOceanEvent = 0;
constexpr int kAsteroidEvent = 1;

/// The store's memory, each member as a new program holds it before loading; `Forget` puts back a new one. The
/// overrides last the process, since no load replaces them: only a test, which shares its process, forgets them.
struct Memory {
    bool initialized = false;
    std::map<RemoteConfigs, std::int64_t> overrides;
    std::vector<int> eventsIds;
    EventsSettingsJSON eventsSettingsJson;
};

Memory _memory;

}  // namespace

const std::span<const Cfg> listCfg = kDefaults;
// Both references stay bound because `Forget` assigns into `_memory` rather than replacing the
// object.
std::vector<int>& eventsIds = _memory.eventsIds;
EventsSettingsJSON& eventsSettingsJson = _memory.eventsSettingsJson;

void EventsSettingsJSON::SetDefault() {
    typeOpeningEvent = TYPE_OPENING::time;
    hoursBetweenEvents = 20;
    asteroidEventHoursDeration = 120;
    // Writes the shared list, whichever instance the method is called on.
    eventsIds = {kOceanEvent, kAsteroidEvent};
}

void Initialize() {
    eventsSettingsJson.SetDefault();
    _memory.initialized = true;
}

std::int64_t GetConfigValue(RemoteConfigs remoteConfigs) {
    // Only warns; the lookup goes on and gives the same result as after `Initialize`.
    if (!_memory.initialized) Log::Warning("Не проинициализирован Dictionary Remote Config");
    // An override wins even when it is 0: `Inter_start_n` gives 151 until `Override` sets another
    // number.
    if (const auto found = _memory.overrides.find(remoteConfigs); found != _memory.overrides.end())
        return found->second;
    const auto entry = std::ranges::find(listCfg, remoteConfigs, &Cfg::_cfgType);
    return entry != listCfg.end() ? entry->_value : 0;
}

void Override(RemoteConfigs key, std::int64_t value) {
    _memory.overrides[key] = value;
}

void Forget() {
    _memory = {};
}

}  // namespace ferrowind::GameRemoteConfig
