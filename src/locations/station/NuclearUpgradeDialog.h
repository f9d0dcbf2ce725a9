#pragma once

#include "engine/content/Template.h"
#include "state/buildings/BuildingTypes.h"
#include "ui/dialogs/Dialog.h"

namespace ferrowind {

class Label;
class ScrollView;
class UpgradeNuclearSegment;

/// Sells what raises the maximum energy: the station's buildings, a row for each family, and the levels of the storage.
/// The scene shows what was bought when it closes.
class NuclearUpgradeDialog final : public Dialog {
public:
    void Describe(Fields& fields) override;
    void Hide() override;

    /// Records a building that has been paid for, and moves its row on.
    void BuyUpgradeNuclearStation(BUILDING_PARENT parent, BUILDING_TYPE type);
    /// Takes the price of the storage's next level and raises it, when the money is there.
    void BuyUpgradeStorage(double price);
    /// Refreshes the header and the order of the rows.
    void UpdateViewDialog();
    /// Marks a purchase with a burst over its button.
    void Celebrate(const Node& button);

private:
    void OnEnable() override;
    void Start() override;

    void CreateUpgrades();
    UpgradeNuclearSegment& AddSegment();
    /// What is on sale goes above the storage, cheapest first; what is finished goes below, dearest first.
    void AdditionalSorting();

    Template _upgradeSegment;
    Template _purchaseEffect;
    Ref<Node> _context;
    Ref<ScrollView> _scrollRect;
    Ref<Label> _money;
    Ref<Label> _currentLevelText;
    Ref<Label> _maxLevelText;

    std::vector<Ref<UpgradeNuclearSegment>> _allSegments;
    std::int64_t _oldLevelWarehouse = 0;
};

}  // namespace ferrowind
