#pragma once

#include <cstdint>

#include "engine/content/Template.h"
#include "locations/mine/MineTypes.h"
#include "ui/dialogs/Dialog.h"

namespace ferrowind {

class ButtonsViewController;
class Label;

/// Sells the levels of the three tool plants. The first level builds a plant.
class MineUpgradeDialog final : public Dialog {
public:
    static void SendAmplitudeEvent();

    void Describe(Fields& fields) override;
    void Hide() override;

    void UpdateViewDialog();

private:
    void OnEnable() override;
    void Start() override;

    Ref<Label> _money;
};

/// One plant's row in that dialog.
class UpgradeMineSegment final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    /// Completes a purchase that the not-enough-money dialog has charged for, after the row is gone.
    static void BuyUpgradeMine(MINE_BUILDING_TYPE plant, MineGameToolType tool);

    void OnEnable() override;
    void Start() override;

    std::int64_t Level() const;
    /// Of the next level.
    double Price() const;
    ButtonsViewController& Footer() const;
    void UpdateButtonView();
    void UpdateView();
    void BuyUpgrade();
    void OfferDiamonds();

    MINE_BUILDING_TYPE _mineBuildingType{};
    MineGameToolType _mineToolType{};
    Ref<Button> _buyUpgrade;
    Ref<Label> _priceUpgrade;
    /// The size of a batch.
    Ref<Label> _upgradeEnergyText;
    Ref<Label> _upgradeStoraqeLvlText;
    /// The level, out of the highest.
    Ref<Label> _countToolText;
    /// Takes the button's place at the highest level.
    Ref<Node> _maximumUpgrade;
    Template _purchaseEffect;
};

}  // namespace ferrowind
