/*
 * Keeps the state of every machine place and the product and mining rate of every site, all in one
 * `_memory`. Place records are built from the enumerations with their start states, and saved
 * states are then loaded over them. Queries find a record by place or by machine line, and a state
 * change goes through the record's saved field. Mining rates are a snapshot that lasts until the
 * next refresh, so `RefreshMiningCount` has to run before the rate getters mean anything.
 */
#include "state/map/LocationUtils.h"

#include <array>

#include "core/analytics/AnalyticsUtils.h"
#include "machines/catalogue/MachineUtils.h"
#include "state/SavedField.h"
#include "state/Tables.h"

namespace ferrowind {
namespace {

constexpr std::string_view STR_LOCATION_MACHINE_PLACE_STATE = "LOCATION_MACHINE_PLACE_STATE_";

using enum MACHINE_PLACE;

/// A location with machines.
struct Site {
    LOCATION_TYPE location;
    PRODUCT_TYPE product;
    MACHINE_PLACE lastPlace;
    bool isEvent = false;
    double miningInSecond = 0;
};

/// In the order of their places, as a new program has them.
constexpr Site kSites[] = {
    {LOCATION_TYPE::DESERT, PRODUCT_TYPE::PRODUCT_A, PLACE_DESERT_10},
    {LOCATION_TYPE::JUNGLE, PRODUCT_TYPE::PRODUCT_B, PLACE_JUNGLE_09},
    {LOCATION_TYPE::SWAMP, PRODUCT_TYPE::PRODUCT_C, PLACE_SWAMP_09},
    {LOCATION_TYPE::WINTER, PRODUCT_TYPE::PRODUCT_D, PLACE_WINTER_09},
    {LOCATION_TYPE::VOLCANO, PRODUCT_TYPE::PRODUCT_A, PLACE_VOLCANO_09},
    {LOCATION_TYPE::OCEAN, PRODUCT_TYPE::PRODUCT_EVENT, PLACE_OCEAN_09, true},
    {LOCATION_TYPE::ASTEROID, PRODUCT_TYPE::PRODUCT_UNIQ, PLACE_ASTEROID_09, true},
};

constexpr MACHINE_PLACE kUnlockedAtStart[] = {
    PLACE_DESERT_05,  PLACE_JUNGLE_01,  PLACE_JUNGLE_07, PLACE_WINTER_01,   PLACE_WINTER_06,
    PLACE_VOLCANO_01, PLACE_VOLCANO_06, PLACE_OCEAN_01,  PLACE_ASTEROID_01,
};

/// A spot for a machine. The machine standing on it is known in memory only.
class MachinePlace {
public:
    MachinePlace(MACHINE_PLACE place, MACHINE_SUB_TYPE subType, MACHINE_PLACE_STATE state, LOCATION_TYPE location)
        : _machinePlace(place),
          _machineSubType(subType),
          _machinePlaceState(KeyByName(STR_LOCATION_MACHINE_PLACE_STATE, place), state),
          _location(location) {}

    MACHINE_PLACE GetMachinePlace() const { return _machinePlace; }
    void SetMachinePlace(MACHINE_PLACE place) { _machinePlace = place; }
    MACHINE_SUB_TYPE GetMachineSubType() const { return _machineSubType; }
    LOCATION_TYPE GetMachineLocation() const { return _location; }
    MACHINE_TYPE GetMachineType() const { return _machineType; }
    void SetMachineType(MACHINE_TYPE type) { _machineType = type; }

    MACHINE_PLACE_STATE GetMachinePlaceState() const { return _machinePlaceState.Get(); }
    /// Saves it as well.
    void SetMachinePlaceState(MACHINE_PLACE_STATE state) { _machinePlaceState.Set(state); }
    /// A saved CLOSED cannot be told from a key never written, so it leaves the start state.
    void Load() { _machinePlaceState.Load(); }
    void Save() const { _machinePlaceState.Write(_machinePlaceState.Get()); }

private:
    MACHINE_PLACE _machinePlace;
    MACHINE_SUB_TYPE _machineSubType;
    SavedField<MACHINE_PLACE_STATE> _machinePlaceState;
    LOCATION_TYPE _location;
    MACHINE_TYPE _machineType = MACHINE_TYPE::NONE;
};

// Gives the state of a place before a save is applied: `PLACE_DESERT_01` is OPEN, a listed one
// such as `PLACE_DESERT_05` is UNLOCKED, and an unlisted one such as `PLACE_DESERT_02` is CLOSED.
MACHINE_PLACE_STATE StartState(MACHINE_PLACE place) {
    if (place == PLACE_DESERT_01) return MACHINE_PLACE_STATE::OPEN;
    return std::ranges::count(kUnlockedAtStart, place) ? MACHINE_PLACE_STATE::UNLOCKED : MACHINE_PLACE_STATE::CLOSED;
}

// Takes the first site whose last place is not before the given one. `PLACE_JUNGLE_03` comes after
// `PLACE_DESERT_10` but not after `PLACE_JUNGLE_09`, so it belongs to the jungle. This needs
// `kSites` sorted by `lastPlace`, and a last site that reaches the final place, since the result
// is dereferenced without a check for the end.
LOCATION_TYPE LocationOf(MACHINE_PLACE place) {
    return std::ranges::lower_bound(kSites, place, {}, &Site::lastPlace)->location;
}

/// Places and machine lines are declared in the same order, after their `NONE`: the n-th line stands on the n-th place.
std::vector<MachinePlace> DefaultPlaces() {
    const auto& places = EnumValues<MACHINE_PLACE>();
    const auto& subTypes = EnumValues<MACHINE_SUB_TYPE>();
    std::vector<MachinePlace> records;
    // Starts at 1 to leave out `NONE`, so no record exists for it and a lookup of `NONE` finds
    // nothing.
    for (std::size_t i = 1; i < places.size(); ++i) {
        const MACHINE_PLACE place = places[i];
        // `at` throws if there are fewer machine lines than places, rather than pairing a place
        // with a value out of range.
        records.emplace_back(place, subTypes.at(i), StartState(place), LocationOf(place));
    }
    return records;
}

/// The store's memory, each member as a new program holds it before loading; `Forget` puts back a new one.
struct Memory {
    std::array<Site, std::size(kSites)> sites = std::to_array(kSites);
    std::vector<MachinePlace> machinePlaces = DefaultPlaces();
};

Memory _memory;

void SetDefaultState() {
    // New records also drop the machine type set on each place back to `NONE`; the sites and their
    // rates stay as they are.
    _memory.machinePlaces = DefaultPlaces();
}

void InitializeMachinePlacesFromDB() {
    for (MachinePlace& record : _memory.machinePlaces) record.Load();
}

void SaveMachinePlacesToDB() {
    for (const MachinePlace& record : _memory.machinePlaces) record.Save();
}

MachinePlace* FindPlace(MACHINE_PLACE place) {
    return FindRow(_memory.machinePlaces, &MachinePlace::GetMachinePlace, place);
}

MachinePlace* FindPlace(MACHINE_SUB_TYPE subType) {
    return FindRow(_memory.machinePlaces, &MachinePlace::GetMachineSubType, subType);
}

}  // namespace

void LocationUtils::InitializeLocations() {
    // The defaults must come first: loading leaves a place as it is when it finds no saved value,
    // so a state from earlier play would otherwise survive.
    SetDefaultState();
    InitializeMachinePlacesFromDB();
}

void LocationUtils::Forget() {
    _memory = {};
}

void LocationUtils::ClearProgress() {
    SetDefaultState();
    // Writes every place, not just the changed ones, so that the old states do not return at the
    // next load.
    SaveMachinePlacesToDB();
}

MACHINE_PLACE_STATE LocationUtils::GetStateMachinePlace(MACHINE_PLACE place) {
    const MachinePlace* record = FindPlace(place);
    return record ? record->GetMachinePlaceState() : MACHINE_PLACE_STATE::CLOSED;
}

MACHINE_PLACE_STATE LocationUtils::GetStateMachinePlace(MACHINE_SUB_TYPE subType) {
    // Goes through the place, so an unknown line becomes `NONE` and then reads as CLOSED.
    return GetStateMachinePlace(GetMachinePlace(subType));
}

void LocationUtils::SetMachinePlaceState(MACHINE_PLACE place, MACHINE_PLACE_STATE state) {
    MachinePlace* record = FindPlace(place);
    if (!record) return;
    // Sent for whichever state is passed, and only once the place is known to have a record. Use
    // the machine line form to change a state without an event.
    AnalyticsUtils::SendEvent(
        FirebaseEvents::MachineAddUnlock,
        {{EventParameters::Location, record->GetMachineLocation()},
         {EventParameters::Machine, MachineUtils::GetMachineTypeBySubType(record->GetMachineSubType())}});
    record->SetMachinePlaceState(state);
}

void LocationUtils::SetMachinePlaceState(MACHINE_SUB_TYPE subType, MACHINE_PLACE_STATE state) {
    if (MachinePlace* record = FindPlace(subType)) record->SetMachinePlaceState(state);
}

MACHINE_PLACE LocationUtils::GetMachinePlace(MACHINE_SUB_TYPE subType) {
    const MachinePlace* record = FindPlace(subType);
    return record ? record->GetMachinePlace() : MACHINE_PLACE::NONE;
}

MACHINE_SUB_TYPE LocationUtils::GetMachineSubTypeByPlace(MACHINE_PLACE place) {
    const MachinePlace* record = FindPlace(place);
    return record ? record->GetMachineSubType() : MACHINE_SUB_TYPE::NONE;
}

void LocationUtils::SetMachineTypeOnMachinePlaceBySubType(MACHINE_SUB_TYPE subType, MACHINE_TYPE type) {
    if (MachinePlace* record = FindPlace(subType)) record->SetMachineType(type);
}

void LocationUtils::RefreshMiningCount() {
    // Asks for each site's rate once and keeps it, so the getters below stay cheap but do not
    // notice a machine change until this runs again.
    for (Site& site : _memory.sites) site.miningInSecond = MachineUtils::GetMachineExtractionInSecond(site.location);
}

double LocationUtils::GetMiningInSecond(LOCATION_TYPE location) {
    const Site* site = FindRow(_memory.sites, &Site::location, location);
    return site ? site->miningInSecond : 0;
}

double LocationUtils::GetGlobalMiningInSecond() {
    double sum = 0;
    for (const Site& site : _memory.sites) {
        // The ocean and the asteroid are event sites. With 5 from the desert, 2 from the jungle
        // and 3 from the ocean, the sum is 7.
        if (!site.isEvent) sum += site.miningInSecond;
    }
    return sum;
}

PRODUCT_TYPE LocationUtils::GetCurrentProduct(LOCATION_TYPE location) {
    const Site* site = FindRow(_memory.sites, &Site::location, location);
    // A location without a site, such as the map, answers `PRODUCT_A`, so the result alone does
    // not prove that anything is mined there.
    return site ? site->product : PRODUCT_TYPE::PRODUCT_A;
}

}  // namespace ferrowind
