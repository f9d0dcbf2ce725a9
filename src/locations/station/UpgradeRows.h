#pragma once

#include "engine/content/Setup.h"
#include "engine/scene/Component.h"
#include "state/setups/BuildingsSetup.h"

namespace ferrowind {

class Button;
class ButtonsViewController;
class Image;
class Label;
class NuclearUpgradeDialog;

/// A row of the station's upgrades, which sells one thing for money. The parent of its button carries a
/// `ButtonsViewController`.
class UpgradeRow : public Component {
public:
    void Describe(Fields& fields) override;

    virtual double Price() const = 0;

protected:
    void OnEnable() override;
    void Start() override;
    void UpdateButtonView();

    /// Hands over what has just been paid for.
    virtual void Deliver(NuclearUpgradeDialog& dialog) = 0;
    /// The same for when diamonds make up the price, which is after the dialog and its rows are gone.
    virtual Action BuyUpgradeNuclear() const = 0;

    Ref<Button> _buyUpgrade;
    Ref<Label> _priceUpgrade;
    Ref<Label> _upgradeEnergyText;

private:
    ButtonsViewController& Footer() const;
    void BuyUpgrade();
};

/// The row of a family of buildings, or of a building that has none.
class UpgradeNuclearSegment final : public UpgradeRow {
public:
    void Describe(Fields& fields) override;

    BUILDING_PARENT GetBuildingParent() const { return _currentBuildingParent; }
    BUILDING_TYPE GetBuildingType() const { return _currentBuildingType; }
    double Price() const override;
    bool IsPurchased() const;

    /// Offers the family's next stage. With none left, or with no family, the row stands for `type`.
    void ShowNextOffer(BUILDING_PARENT parent, BUILDING_TYPE type);

private:
    void UpdateView(std::string_view stageText);
    /// The look of a row with nothing left to buy.
    void BuyAll();

    void Deliver(NuclearUpgradeDialog& dialog) override;
    Action BuyUpgradeNuclear() const override;
    void SendFirebaseEvent() const;

    Setup<BuildingsSetup> _buildingsSetup;
    Ref<Image> _iconUpgrade;
    Ref<Node> _backgroundGrey;
    Ref<Label> _nameUpgrade;
    Ref<Label> _countUpgrade;
    Ref<Node> _maximumUpgradeText;
    BUILDING_PARENT _currentBuildingParent{};
    BUILDING_TYPE _currentBuildingType{};
};

/// The row of the energy storage, whose levels never end.
class UpgradeStorage final : public UpgradeRow {
public:
    void Describe(Fields& fields) override;
    double Price() const override;

private:
    void Start() override;
    void UpdateView();

    void Deliver(NuclearUpgradeDialog& dialog) override;
    Action BuyUpgradeNuclear() const override;

    Ref<Label> _currentLvlText;
    Ref<Label> _upgradeStoraqeLvlText;
};

}  // namespace ferrowind
