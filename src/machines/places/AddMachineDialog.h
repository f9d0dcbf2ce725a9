#pragma once

#include "engine/input/PointerHandler.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "machines/catalogue/MachineTypes.h"
#include "state/map/LocationTypes.h"

namespace ferrowind {

class InfoPanelOnPlace;
class Label;
class SpriteRenderer;

/// A machine place in a scene, despite the name: a plot with a sign until its machine is bought, and then the machine.
class AddMachineDialog final : public Component, public PointerHandler {
public:
    void Describe(Fields& fields) override;

    MACHINE_PLACE GetMachinePlace() const { return _machinePlace; }
    MACHINE_SUB_TYPE GetMachineSubType() const { return _machineSubType; }
    /// Anything but `NONE` says that a machine stands here.
    void SetCurrentMachineType(MACHINE_TYPE machineType) { _currentMachineType = machineType; }

    /// Shows the saved state.
    void SetMachine();
    /// The same, after opening a closed place whose machine is already at work.
    void CheckPlaceAndSpawnMachineIfNeed();
    /// The same, if the state is not the one on show.
    void RefreshStatePlace();
    void SetPlaceViewState(MACHINE_PLACE_STATE machinePlaceState);

private:
    void OnEnable() override;
    void Start() override;
    void OnPointerUp(const PointerEvent& event) override;

    void ShowSign(bool isOpen);
    void ShowPrice();
    void Pulse();
    void Blink();
    void StopBeckoning();
    void SpawnMachineIfOwned();
    void ShowOpeningConditions();

    MACHINE_PLACE _machinePlace{};
    /// That of the place, unless the file says otherwise.
    MACHINE_SUB_TYPE _machineSubType{};
    /// The plot, with the sign below it in the tree.
    Ref<SpriteRenderer> _background;
    Ref<SpriteRenderer> iconButton;
    Sprite closeIcon;
    Sprite openIcon;
    Color _colorFrame;
    Ref<Node> _closedCaption;
    Ref<Label> _price;
    /// Below the price in the tree.
    Ref<SpriteRenderer> _currency;
    Ref<Label> _namePreviousCar;
    Ref<Label> _nameCurrentMachine;
    Ref<InfoPanelOnPlace> _infoPanelOnPlace;

    MACHINE_PLACE_STATE _machinePlaceState = MACHINE_PLACE_STATE::CLOSED;
    MACHINE_TYPE _currentMachineType = MACHINE_TYPE::NONE;
    /// The pulse or the blink.
    Tween _beckoning;
};

}  // namespace ferrowind
