#include "state/map/MapUtils.h"

#include "state/SavedField.h"
#include "state/Tables.h"
#include "state/character/CharacterUtils.h"

namespace ferrowind {
namespace {

constexpr std::string_view STR_LOCATION_STATE = "LOCATION_STATE_";
constexpr std::string_view STR_LOCATION_UNLOCKING = "LOCATION_UNLOCKING_";
constexpr std::string_view STR_TIME_SPAWN_AIRSHIT = "TIME_SPAWN_AIRSHIT";

constexpr Ticks kAirshipInterval = 15 * kTicksPerMinute;
constexpr Ticks kNoUnlockingTime = -1;
constexpr int kJungleLevel = 10;

struct Location {
    LOCATION_TYPE type;
    LOCATION_STATE state = LOCATION_STATE::CLOSED;
    Ticks unlockingStart = 0;
};

constexpr auto kDefaultLocations = std::to_array<Location>({
    {LOCATION_TYPE::DESERT, LOCATION_STATE::OPEN},
    {LOCATION_TYPE::ALASKA},
    {LOCATION_TYPE::ASTEROID},
    {LOCATION_TYPE::CAVE},
    {LOCATION_TYPE::CITY},
    {LOCATION_TYPE::LABORATORY},
    {LOCATION_TYPE::JUNGLE},
    {LOCATION_TYPE::MAP, LOCATION_STATE::OPEN},
    {LOCATION_TYPE::MINE},
    {LOCATION_TYPE::MOON},
    {LOCATION_TYPE::NUCLEAR, LOCATION_STATE::OPEN},
    {LOCATION_TYPE::OCEAN},
    {LOCATION_TYPE::SAVANA},
    {LOCATION_TYPE::SWAMP},
    {LOCATION_TYPE::TOWNCITY},
    {LOCATION_TYPE::VOLCANO},
    {LOCATION_TYPE::WINTER},
});

auto _locations = kDefaultLocations;
Ticks _timeSpawnAirship = 0;

Location* FindLocation(LOCATION_TYPE type) {
    return FindRow(_locations, &Location::type, type);
}

void LoadLocation(Location& location) {
    const std::int64_t state = Context::DataHelper->GetLong(KeyByName(STR_LOCATION_STATE, location.type));
    const Ticks start = Context::DataHelper->GetLong(KeyByName(STR_LOCATION_UNLOCKING, location.type));
    location.state = EnumFrom<LOCATION_STATE>(state).value_or(LOCATION_STATE::CLOSED);
    location.unlockingStart = start != 0 ? start : Clock::UtcNow();
}

void SaveState(LOCATION_TYPE type, LOCATION_STATE state) {
    Context::DataHelper->SetLong(KeyByName(STR_LOCATION_STATE, type), EnumValue(state));
}

void SetState(LOCATION_TYPE type, LOCATION_STATE state, Ticks unlockingStart) {
    SaveState(type, state);
    Location* location = FindLocation(type);
    if (!location) return;
    location->state = state;
    if (state != LOCATION_STATE::UNLOCKING) return;
    location->unlockingStart = unlockingStart;
    Context::DataHelper->SetLong(KeyByName(STR_LOCATION_UNLOCKING, type), unlockingStart);
}

void SaveAirshipTime(Ticks utc) {
    _timeSpawnAirship = utc;
    Context::DataHelper->SetLong(STR_TIME_SPAWN_AIRSHIT, utc);
}

}  // namespace

void MapUtils::InitializeMap() {
    _locations = kDefaultLocations;
    for (Location& location : _locations) {
        if (location.state != LOCATION_STATE::OPEN) LoadLocation(location);
    }
    _timeSpawnAirship = Context::DataHelper->GetLong(STR_TIME_SPAWN_AIRSHIT);
    if (_timeSpawnAirship == 0) SaveAirshipTime(Clock::UtcNow() - kAirshipInterval);
}

void MapUtils::ClearProgress() {
    _locations = kDefaultLocations;
    for (const Location& location : _locations) SaveState(location.type, location.state);
    _timeSpawnAirship = 0;
}

LOCATION_STATE MapUtils::GetLocationState(LOCATION_TYPE location) {
    if (location == LOCATION_TYPE::JUNGLE && CharacterUtils::GetLVL() >= kJungleLevel) return LOCATION_STATE::OPEN;
    const Location* record = FindLocation(location);
    return record ? record->state : LOCATION_STATE::CLOSED;
}

void MapUtils::ChangeLocationState(LOCATION_TYPE location, LOCATION_STATE state) {
    SetState(location, state, Clock::UtcNow());
}

void MapUtils::LocationSimpleOpen(LOCATION_TYPE location, LOCATION_STATE state) {
    SetState(location, state, kNoUnlockingTime);
}

Ticks MapUtils::GetStartOpenningLocation(LOCATION_TYPE location) {
    const Location* record = FindLocation(location);
    return record ? record->unlockingStart : kNoUnlockingTime;
}

bool MapUtils::GetSpawnAirship() {
    return SaturatingSubtract(Clock::UtcNow(), _timeSpawnAirship) >= kAirshipInterval;
}

void MapUtils::ResetTimeSpawnAirship() {
    SaveAirshipTime(Clock::UtcNow());
}

}  // namespace ferrowind
