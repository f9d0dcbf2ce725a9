#pragma once

#include "machines/catalogue/MachineTypes.h"
#include "state/map/LocationTypes.h"
#include "state/wallet/WalletTypes.h"

namespace ferrowind {

/// The places on which machines stand, and what each location mines. A place and its machine line name each other;
/// one without a record answers `NONE` or `CLOSED`.
class LocationUtils {
public:
    static void InitializeLocations();
    static void ClearProgress();
    static void Forget();

    static MACHINE_PLACE_STATE GetStateMachinePlace(MACHINE_PLACE place);
    static MACHINE_PLACE_STATE GetStateMachinePlace(MACHINE_SUB_TYPE subType);
    /// This form also reports the unlock to analytics.
    static void SetMachinePlaceState(MACHINE_PLACE place, MACHINE_PLACE_STATE state);
    static void SetMachinePlaceState(MACHINE_SUB_TYPE subType, MACHINE_PLACE_STATE state);

    static MACHINE_PLACE GetMachinePlace(MACHINE_SUB_TYPE subType);
    static MACHINE_SUB_TYPE GetMachineSubTypeByPlace(MACHINE_PLACE place);
    /// Not saved.
    static void SetMachineTypeOnMachinePlaceBySubType(MACHINE_SUB_TYPE subType, MACHINE_TYPE type);

    /// Recomputes the rates below, which are 0 until then.
    static void RefreshMiningCount();
    static double GetMiningInSecond(LOCATION_TYPE location);
    /// Leaves the event locations out.
    static double GetGlobalMiningInSecond();

    /// The product that a location yields.
    static PRODUCT_TYPE GetCurrentProduct(LOCATION_TYPE location);
};

}  // namespace ferrowind
