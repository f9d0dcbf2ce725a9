#pragma once

#include "engine/base/Clock.h"
#include "state/map/LocationTypes.h"

namespace ferrowind {

/// Which locations of the map are open, and when the airship last flew. Whoever changes a state announces it.
class MapUtils {
public:
    static void InitializeMap();
    static void ClearProgress();
    static void Forget();

    /// The jungle reads as open from character level 10, whatever is stored.
    static LOCATION_STATE GetLocationState(LOCATION_TYPE location);
    /// `UNLOCKING` starts the location's clock.
    static void ChangeLocationState(LOCATION_TYPE location, LOCATION_STATE state);
    /// The same, but `UNLOCKING` leaves the location without a clock.
    static void LocationSimpleOpen(LOCATION_TYPE location, LOCATION_STATE state);
    /// When the unlocking began, or -1.
    static Ticks GetStartOpenningLocation(LOCATION_TYPE location);

    /// Whether the airship is due.
    static bool GetSpawnAirship();
    static void ResetTimeSpawnAirship();
};

}  // namespace ferrowind
