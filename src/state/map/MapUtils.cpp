/*
 * Tracks the state of each map location, when its unlocking began, and the time of the last
 * airship. Starting up restores the default table and then lays the saved values over it. Both
 * public setters meet in `SetState`, which saves the state, updates the record and, for UNLOCKING
 * only, stores a start time. They differ just in the start they pass: 0 for the current time, or
 * -1 for no clock.
 */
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

/// A location of the map, and when it began unlocking.
class Location {
public:
    constexpr Location(LOCATION_TYPE location, LOCATION_STATE state = LOCATION_STATE::CLOSED, Ticks start = 0)
        : _location(location), _locationState(state), _startOpenningTimeInTicks(start) {}

    LOCATION_TYPE GetLocation() const { return _location; }
    LOCATION_STATE GetLocationState() const { return _locationState; }
    void SetLocationState(LOCATION_STATE state) { _locationState = state; }

    Ticks GetOpeningTime() const { return _startOpenningTimeInTicks; }
    /// 0 stands for now.
    void SetOpeningTime(Ticks ticks) { _startOpenningTimeInTicks = ticks != 0 ? ticks : Clock::UtcNow(); }

private:
    LOCATION_TYPE _location;
    LOCATION_STATE _locationState;
    Ticks _startOpenningTimeInTicks;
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

/// The store's memory, each member as a new program holds it before loading; `Forget` puts back a new one.
struct Memory {
    std::remove_const_t<decltype(kDefaultLocations)> locations = kDefaultLocations;
    Ticks timeSpawnAirship = 0;
};

Memory _memory;

void CreateLocations() {
    _memory.locations = kDefaultLocations;
}

Location* FindLocation(LOCATION_TYPE type) {
    return FindRow(_memory.locations, &Location::GetLocation, type);
}

void SaveState(LOCATION_TYPE type, LOCATION_STATE state) {
    // Stored as the enumerator's number, so renumbering `LOCATION_STATE` would change the meaning
    // of existing saves.
    Context::DataHelper->SetLong(KeyByName(STR_LOCATION_STATE, type), EnumValue(state));
}

void SaveAirshipTime(Ticks utc) {
    _memory.timeSpawnAirship = utc;
    Context::DataHelper->SetLong(STR_TIME_SPAWN_AIRSHIT, utc);
}

/// The locations that are open from the start never read their keys, so they cannot be closed by a save.
void InitializeFromBD() {
    for (Location& location : _memory.locations) {
        if (location.GetLocationState() == LOCATION_STATE::OPEN) continue;
        const std::int64_t state = Context::DataHelper->GetLong(KeyByName(STR_LOCATION_STATE, location.GetLocation()));
        // A number that matches no state reads as CLOSED instead of becoming an invalid
        // enumerator.
        location.SetLocationState(EnumFrom<LOCATION_STATE>(state).value_or(LOCATION_STATE::CLOSED));
        // `SetOpeningTime` turns a stored 0 into the current time, while a stored -1 passes
        // through unchanged and still means no clock.
        location.SetOpeningTime(
            Context::DataHelper->GetLong(KeyByName(STR_LOCATION_UNLOCKING, location.GetLocation())));
    }
    _memory.timeSpawnAirship = Context::DataHelper->GetLong(STR_TIME_SPAWN_AIRSHIT);
    // On a first run the last flight is put one full interval back. The difference is then exactly
    // 15 minutes, which meets the `>=` test, so the airship is due at once.
    if (_memory.timeSpawnAirship == 0) SaveAirshipTime(Clock::UtcNow() - kAirshipInterval);
}

void SaveProgressInBD() {
    for (const Location& location : _memory.locations) SaveState(location.GetLocation(), location.GetLocationState());
}

void SetState(LOCATION_TYPE type, LOCATION_STATE state, Ticks unlockingStart) {
    // The state is written before the record is looked up, so it is saved even for a type that the
    // table lacks.
    SaveState(type, state);
    Location* location = FindLocation(type);
    if (!location) return;
    location->SetLocationState(state);
    // Any other state leaves the earlier start time alone, both in memory and in the save.
    if (state != LOCATION_STATE::UNLOCKING) return;
    location->SetOpeningTime(unlockingStart);
    // Saves the time read back from the record, not the argument, so that a passed 0 is stored as
    // the actual moment and the clock does not restart on the next load.
    Context::DataHelper->SetLong(KeyByName(STR_LOCATION_UNLOCKING, type), location->GetOpeningTime());
}

}  // namespace

void MapUtils::InitializeMap() {
    // Resetting first matters because loading skips records that are already OPEN. A location
    // opened during play would otherwise keep that state instead of taking the saved one.
    CreateLocations();
    InitializeFromBD();
}

void MapUtils::Forget() {
    _memory = {};
}

void MapUtils::ClearProgress() {
    CreateLocations();
    SaveProgressInBD();
    // With 0 as the last flight, the time elapsed is far beyond the interval and the airship is
    // due.
    _memory.timeSpawnAirship = 0;
}

LOCATION_STATE MapUtils::GetLocationState(LOCATION_TYPE location) {
    // Only the answer changes, not the record: at level 9 the stored state still decides, and from
    // level 10 it is ignored.
    if (location == LOCATION_TYPE::JUNGLE && CharacterUtils::GetLVL() >= kJungleLevel) return LOCATION_STATE::OPEN;
    const Location* record = FindLocation(location);
    return record ? record->GetLocationState() : LOCATION_STATE::CLOSED;
}

void MapUtils::ChangeLocationState(LOCATION_TYPE location, LOCATION_STATE state) {
    SetState(location, state, 0);
}

void MapUtils::LocationSimpleOpen(LOCATION_TYPE location, LOCATION_STATE state) {
    SetState(location, state, kNoUnlockingTime);
}

Ticks MapUtils::GetStartOpenningLocation(LOCATION_TYPE location) {
    const Location* record = FindLocation(location);
    return record ? record->GetOpeningTime() : kNoUnlockingTime;
}

bool MapUtils::GetSpawnAirship() {
    // The subtraction saturates, so an extreme stored time cannot overflow and flip the result. A
    // last flight 14 minutes ago gives false, and one 15 minutes ago gives true.
    return SaturatingSubtract(Clock::UtcNow(), _memory.timeSpawnAirship) >= kAirshipInterval;
}

void MapUtils::ResetTimeSpawnAirship() {
    SaveAirshipTime(Clock::UtcNow());
}

}  // namespace ferrowind
