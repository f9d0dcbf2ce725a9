#pragma once

#include "state/buildings/BuildingTypes.h"
#include "state/wallet/WalletTypes.h"

namespace ferrowind {

/// A building of the nuclear station. Once it is bought it raises the maximum energy.
class Building {
public:
    constexpr Building(BUILDING_PARENT parent, BUILDING_TYPE type, BUILDING_TYPE dependency, double bonusMaxEnergy,
                       double price)
        : _buldingParent(parent),
          _buildingType(type),
          _buildingDependency(dependency),
          _bonusMaxEnergy(bonusMaxEnergy),
          _price(price) {}

    BUILDING_PARENT GetBuildingParent() const { return _buldingParent; }
    void SetBuildingParent(BUILDING_PARENT parent) { _buldingParent = parent; }
    BUILDING_TYPE GetBuildingType() const { return _buildingType; }
    void SetBuildingType(BUILDING_TYPE type) { _buildingType = type; }
    /// The stage to buy first, or `NONE`. The store does not enforce it.
    BUILDING_TYPE GetBuildingDependency() const { return _buildingDependency; }
    void SetBuildingDependency(BUILDING_TYPE dependency) { _buildingDependency = dependency; }
    MONEY_TYPE GetMoneyType() const { return _moneyType; }
    void SetMoneyType(MONEY_TYPE moneyType) { _moneyType = moneyType; }
    double GetBonusMaxEnergy() const { return _bonusMaxEnergy; }
    void SetBonusMaxEnergy(double bonusMaxEnergy) { _bonusMaxEnergy = bonusMaxEnergy; }
    double GetPrice() const { return _price; }
    /// Sets the price, despite the name.
    void SetMoneyType(double price) { _price = price; }

    BUILDING_STATE GetBuildingState() const { return _buildingState; }
    void SetBuildingState(BUILDING_STATE state) { _buildingState = state; }

private:
    BUILDING_PARENT _buldingParent;
    BUILDING_TYPE _buildingType;
    BUILDING_TYPE _buildingDependency;
    BUILDING_STATE _buildingState = BUILDING_STATE::NOT_PURCHASED;
    MONEY_TYPE _moneyType = MONEY_TYPE::MONEY;
    double _bonusMaxEnergy;
    double _price;
};

}  // namespace ferrowind
