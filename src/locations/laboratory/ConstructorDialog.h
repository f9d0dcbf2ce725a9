#pragma once

#include <cstddef>
#include <vector>

#include "engine/content/Template.h"
#include "engine/input/PointerHandler.h"
#include "locations/laboratory/ConstructorTypes.h"
#include "ui/dialogs/Dialog.h"

namespace ferrowind {

class ButtonsViewController;
class ConstructorItem;
class DataStickFly;
class Label;
class LightHologram;

/// Shows the blueprints one at a time, and assembles one whose six parts have been found.
class ConstructorDialog final : public Dialog {
public:
    void Describe(Fields& fields) override;
    void Hide() override;

    /// For browsing, from this item on.
    void ShowDialog(CONSTRUCTOR_ITEM_TYPE item, CONSTRUCTOR_PART_TYPE part);
    /// Records the part at once, and then shows it arriving.
    void ShowDialogAddNewPart(CONSTRUCTOR_ITEM_TYPE item, CONSTRUCTOR_PART_TYPE part);

    /// The stick in the new part's slot.
    DataStickFly& GetDiskPointPosition() const;
    /// That stick has come to rest.
    void ShowLandedPart();

    /// Moves the shown item's saved start a quarter of an hour back. Assembly takes no time, so no button offers it.
    void UpdateTimePerAds();

private:
    void Start() override;

    ConstructorItem& ShownView() const;
    CONSTRUCTOR_ITEM_TYPE ShownItem() const;
    LightHologram& GetCurrentLightHologram() const;
    ButtonsViewController& Footer() const;
    void Locate(CONSTRUCTOR_ITEM_TYPE item, CONSTRUCTOR_PART_TYPE part);

    void UpdateViewDialog();
    void UpdateViewConstructorItem();
    void UpdateTextInDialog();
    /// Whether the item may be collected; the footer and the picture are made to say so.
    bool CheckCollectCollection();
    void CollectCollection();
    void Assemble();

    void RightConstructorItem();
    void LeftConstructorItem();
    void TurnTo(std::size_t index);
    void UpdateArrows();
    void OffHologramPart();
    /// The frame is always found, but has no slot of its own to show a stick in.
    void HideFrameStick() const;

    /// These two are indexed by `CONSTRUCTOR_PART_TYPE`.
    std::vector<Ref<DataStickFly>> _dataStickPoints;
    std::vector<Ref<LightHologram>> _hologramLights;
    std::vector<Ref<ConstructorItem>> _constructorItems;
    Ref<Label> _nameItemText;
    Ref<Label> _descriptionItemText;
    Ref<Label> _pageText;
    Ref<Label> _textActivate;
    Ref<Button> _buttonCollectCollection;
    Ref<Button> _buttonRightConstructorItem;
    Ref<Button> _buttonLeftConstructorItem;
    /// For a new part the first gives way to the second, which holds the flying stick.
    Ref<Node> _hiddenObject;
    Ref<Node> _newPartObject;
    Template _partEffect;
    Template _collectEffect;

    std::size_t _currentIndexItemInList = 0;
    std::size_t _currentIndexPartInList = 0;
    RoutineHandle _turning;
};

/// The laboratory's console, which opens that dialog.
class AddDisk final : public Component, public PointerHandler {
private:
    void OnPointerClick(const PointerEvent& event) override;
};

}  // namespace ferrowind
