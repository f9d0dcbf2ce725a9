#pragma once

#include <vector>

#include "engine/content/Setup.h"
#include "engine/content/Template.h"
#include "machines/catalogue/MachineTypes.h"
#include "state/setups/SceneIconsSetup.h"
#include "ui/dialogs/Dialog.h"

namespace ferrowind {

class Image;
class Label;
class ScrollView;
class UpgradeMachineElement;

/// Lists the secondary machines of the location on screen, to buy and to upgrade.
class UpgradeSecondaryMachinesDialog final : public Dialog {
public:
    void Describe(Fields& fields) override;
    void Hide() override;

    /// The machine whose row the dialog opens on. One that is not bought yet is shown alone.
    void ShowCurrentMachine(MACHINE_TYPE type) { _targetMachineType = type; }

private:
    void OnEnable() override;
    void Start() override;

    void Initialize();
    void PointAtTarget();
    void ShowTargetMachineOtherHide();
    void SetSmallSize();
    void RefreshAll();
    void UpdateExpenseText();

    /// The panel, which shrinks to `_smallSize` around a single row.
    Ref<Node> _animSmallSize;
    Vec2 _smallSize{};
    Ref<ScrollView> _scrollRect;
    Ref<Node> _parentElements;
    Template _upgradeElements;
    Setup<SceneIconsSetup> _sceneIconsSetup;
    Ref<Image> _iconProduct;
    Ref<Image> _icoMoneyProduct;
    Sprite _spriteEventMoney;
    Ref<Label> expenseText;
    Ref<Label> productionText;
    Ref<Label> _currentMoneyText;

    std::vector<Ref<UpgradeMachineElement>> _elements;
    MACHINE_TYPE _targetMachineType = MACHINE_TYPE::NONE;
};

}  // namespace ferrowind
