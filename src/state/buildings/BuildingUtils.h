#pragma once

#include <cstdint>
#include <vector>

#include "state/buildings/Building.h"

namespace ferrowind {

/// The station's energy buildings. A record keeps its address for the whole process, through loads and wipes.
class BuildingUtils {
public:
    static void InitializeBuildings();
    static void ClearProgress();
    static void Forget();

    /// A type without a record answers as the first one, the pump.
    static const Building& GetBuilding(BUILDING_TYPE type);
    static double GetBuildingPrice(BUILDING_TYPE type);
    static BUILDING_STATE GetBuildingState(BUILDING_TYPE type);
    /// The energy that it adds to the maximum.
    static double GetBuildingVolume(BUILDING_TYPE type);

    /// Records the purchase. Paying, and refreshing the maximum energy, are up to the caller.
    static void BuyBuilding(BUILDING_TYPE type);

    static std::vector<const Building*> GetAllPurchasedBuildings();
    /// In the order of purchase. `NONE` gives the buildings that stand alone.
    static std::vector<const Building*> GetAllBuildingsInFamily(BUILDING_PARENT family);
    static double GetMaximumBonusEnergyBuildingsInFamily(BUILDING_PARENT family);
    /// The lowest price among the buildings that can be bought next, and at most 1,000,000,000.
    static double GetCheapPurchaseBuildings();
    /// Each level of the storage counts as a building.
    static std::int64_t GetNumberPurchasedBuildingsInNuclear();
    static int GetAllBuildings();
};

}  // namespace ferrowind
