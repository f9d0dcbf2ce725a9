/*
 * Runs one machine place, from the closed sign through the price sign to the machine itself.
 * `SetMachine` copies the saved state into `_machinePlaceState` and draws it; `Start` and the
 * place-changed message both lead there, the message just when the saved state differs from the
 * copy. An open place calls for attention with a pulse or a blink, held in `_beckoning`, until
 * `SpawnMachineIfOwned` finds an active machine. It then hides the plot, turns off the collider
 * and creates the machine as a child. `_currentMachineType` keeps that from happening twice.
 */
#include "machines/places/AddMachineDialog.h"

#include "core/bus/Messenger.h"
#include "engine/input/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"
#include "machines/catalogue/MachineUtils.h"
#include "machines/places/InfoPanelOnPlace.h"
#include "state/map/LocationUtils.h"
#include "state/setups/MachineSetup.h"
#include "state/text/TextUtils.h"
#include "ui/hub/FerrowindDialogsContainer.h"
#include "ui/widgets/PressButtons.h"

namespace ferrowind {
namespace {

const ComponentTypes<AddMachineDialog> kTypes;

using enum MACHINE_PLACE_STATE;

constexpr float kPulseSeconds = 0.6f;
constexpr float kBlinkSeconds = 1;

constexpr std::pair<MONEY_TYPE, std::string_view> kCurrencyIcons[] = {
    {MONEY_TYPE::MONEY, "icons/money"},
    {MONEY_TYPE::DIAMOND, "icons/diamond"},
    {MONEY_TYPE::PRODUCT_EVENT, "icons/product_pearl"},
    {MONEY_TYPE::PRODUCT_UNIQ, "icons/product_star_shard"},
};

}  // namespace

void AddMachineDialog::Describe(Fields& fields) {
    fields.Optional("_machinePlace", _machinePlace);
    fields.Optional("_machineSubType", _machineSubType);
    // The subtype is looked up from `_machinePlace`, so the place has to be known by the time this
    // fallback runs.
    fields.Otherwise("_machineSubType",
                     [this] { _machineSubType = LocationUtils::GetMachineSubTypeByPlace(_machinePlace); });
    fields.Required("_background", _background);
    fields.Required("iconButton", iconButton);
    fields.Required("closeIcon", closeIcon);
    fields.Required("openIcon", openIcon);
    fields.Required("_colorFrame", _colorFrame);
    fields.Required("_closedCaption", _closedCaption);
    fields.Required("_price", _price);
    fields.Required("_currency", _currency);
    fields.Required("_namePreviousCar", _namePreviousCar);
    fields.Required("_nameCurrentMachine", _nameCurrentMachine);
    fields.Required("_infoPanelOnPlace", _infoPanelOnPlace);
}

void AddMachineDialog::OnEnable() {
    Messenger::AddListener(MessengerKeys::MACHINE_PLACE_CHANGED, WhileEnabled(), [this] { RefreshStatePlace(); });
}

void AddMachineDialog::Start() {
    // Without a place there is no state to look up, so the closed sign is shown and nothing more
    // is done.
    if (_machinePlace == MACHINE_PLACE::NONE) return ShowSign(false);
    CheckPlaceAndSpawnMachineIfNeed();
}

void AddMachineDialog::SetMachine() {
    // The copy must be renewed before the drawing, because `SetPlaceViewState` reads it as well as
    // its argument.
    _machinePlaceState = LocationUtils::GetStateMachinePlace(_machinePlace);
    SetPlaceViewState(_machinePlaceState);
}

void AddMachineDialog::CheckPlaceAndSpawnMachineIfNeed() {
    const bool isOwned = MachineUtils::GetFirstActiveSecondaryMachine(_machineSubType) != MACHINE_TYPE::NONE;
    // An active machine outweighs a saved closed state. The place is opened in the saved state
    // first, so that `SetMachine` reads it as open.
    if (isOwned && LocationUtils::GetStateMachinePlace(_machinePlace) == CLOSED) {
        LocationUtils::SetMachinePlaceState(_machinePlace, OPEN);
    }
    SetMachine();
}

void AddMachineDialog::RefreshStatePlace() {
    // An unchanged state is not drawn again, so a running pulse is not restarted by news of
    // another place.
    if (LocationUtils::GetStateMachinePlace(_machinePlace) != _machinePlaceState) return SetMachine();
    // The desert's first place is already open when its machine is bought.
    if (_machinePlaceState != CLOSED) SpawnMachineIfOwned();
}

void AddMachineDialog::SetPlaceViewState(MACHINE_PLACE_STATE machinePlaceState) {
    // Has to come before `Pulse`, which takes the background's present colour as the one to return
    // to.
    StopBeckoning();
    ShowSign(machinePlaceState != CLOSED);
    if (machinePlaceState == CLOSED) return;
    // The argument can be open while the copy is still closed, if a caller passes a state of its
    // own. Such a place just blinks, as does one without a subtype, and neither spawns a machine.
    // Through `SetMachine` the two states are equal.
    if (_machineSubType == MACHINE_SUB_TYPE::NONE || _machinePlaceState == CLOSED) return Blink();
    if (machinePlaceState == UNLOCKED) Pulse();
    SpawnMachineIfOwned();
}

void AddMachineDialog::ShowSign(bool isOpen) {
    iconButton->SetSprite(isOpen ? openIcon : closeIcon);
    _closedCaption->SetActive(!isOpen);
    _price->GetNode().SetActive(isOpen);
    if (isOpen) ShowPrice();
}

void AddMachineDialog::ShowPrice() {
    const SecondaryMachine* machine = MachineUtils::FindMachine(MachineUtils::GetMachineTypeBySubType(_machineSubType));
    // With no machine for the subtype, the price and currency icon stay as they were.
    if (!machine) return;
    const double price = std::round(MachineUtils::GetMachinePriceMaxLevels(machine->GetMachineType(), 1));
    _price->Bind([price] { return TextUtils::FormatShort(price); });
    // A currency that is not in the table leaves the icon unchanged.
    for (const auto& [currency, icon] : kCurrencyIcons) {
        if (currency == machine->GetTypePriceMoney()) _currency->SetSprite(Sprite(icon));
    }
}

// One round takes 1.2 seconds, 0.6 to the frame colour and 0.6 back. Plot and sign both return to
// the background's colour, which fits because `StopBeckoning` has just given them the same one.
void AddMachineDialog::Pulse() {
    const Color rest = _background->GetColor();
    _beckoning = Sequence(this)
                     .Append(Tweens::Tint(*_background, _colorFrame, kPulseSeconds))
                     .Join(Tweens::Tint(*iconButton, _colorFrame, kPulseSeconds))
                     .Append(Tweens::Tint(*_background, rest, kPulseSeconds))
                     .Join(Tweens::Tint(*iconButton, rest, kPulseSeconds))
                     .SetLoops(kForever);
}

void AddMachineDialog::Blink() {
    // The yoyo loop runs the fade backwards every second time, so the plot is gone after one
    // second and back after two.
    _beckoning = Tweens::Fade(*_background, 0, kBlinkSeconds).SetLoops(kForever, Loop::Yoyo);
}

void AddMachineDialog::StopBeckoning() {
    _beckoning.Kill();
    // The tween can be killed halfway, with the plot tinted or faded out. Both sprites are
    // therefore put back to the default colour.
    _background->SetColor({});
    iconButton->SetColor({});
}

void AddMachineDialog::SpawnMachineIfOwned() {
    const MACHINE_TYPE working = MachineUtils::GetFirstActiveSecondaryMachine(_machineSubType);
    // Leaves if no machine is active, or if one already stands here, whether spawned below or
    // reported through `SetCurrentMachineType`.
    if (working == MACHINE_TYPE::NONE || _currentMachineType != MACHINE_TYPE::NONE) return;
    _currentMachineType = working;
    StopBeckoning();
    // The sign lies below the background in the tree and disappears with it. The machine must
    // therefore hang on this component's node, not on the background.
    _background->GetNode().SetActive(false);
    Require<BoxCollider>().SetEnabled(false);
    if (auto* tapScaling = Get<ScaleTouuchBtnObj>()) tapScaling->SetEnabled(false);
    if (const Template machine = Setup<MachineSetup>::Get().GetMachineObject(_machineSubType)) {
        Instantiate(machine, &GetNode());
    }
}

void AddMachineDialog::OnPointerUp(const PointerEvent& event) {
    // Once the machine stands here the collider is off, and a release that still arrives is
    // ignored.
    if (event.cancelled || !Require<BoxCollider>().Enabled()) return;
    // A closed place explains how to open it. An open one without its machine leads to the upgrade
    // dialog.
    if (_machinePlaceState == CLOSED) return ShowOpeningConditions();
    if (const auto hub = FerrowindDialogsContainer::InScene()) {
        hub->ShowUpgradeMachinesDialog(MachineUtils::GetMachineTypeBySubType(_machineSubType));
    }
}

void AddMachineDialog::ShowOpeningConditions() {
    _infoPanelOnPlace->Play();
    // Despite its name, this label gets the text of the place's opening conditions.
    _namePreviousCar->SetText(MachineUtils::GetMachineOpeningConditions(_machinePlace));
    _nameCurrentMachine->SetText(MachineUtils::GetMachineNameBySubType(_machineSubType));
}

}  // namespace ferrowind
