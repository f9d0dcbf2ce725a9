/*
 * Shows blueprints with their found parts, and turns a complete one into its reward. Two indices,
 * the shown item and the current part's slot, steer the views, so `Locate` has to set them before
 * the first refresh. Part and item states are read through `ConstructorItemUtils`, and the views
 * are brought up to date from there. A new part is recorded while its stick is still on its way,
 * and the picture catches up when the stick calls `ShowLandedPart`. Collecting goes from the
 * footer button through a fresh check to `Assemble`, which sets the new state before it grants
 * anything.
 */
#include "locations/laboratory/ConstructorDialog.h"

#include <algorithm>

#include "core/Context.h"
#include "core/ads/AdsHelper.h"
#include "core/analytics/AnalyticsUtils.h"
#include "core/analytics/AnalyticsVocabulary.h"
#include "core/audio/PlaySound.h"
#include "core/bus/Messenger.h"
#include "core/bus/Signals.h"
#include "core/config/Constants.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"
#include "locations/laboratory/BlueprintViews.h"
#include "locations/laboratory/ConstructorItemUtils.h"
#include "locations/laboratory/HologramAddController.h"
#include "progression/tasks/TasksUtils.h"
#include "state/character/CharacterUtils.h"
#include "state/map/LocationUtils.h"
#include "state/map/MapUtils.h"
#include "state/tower/TowerUtils.h"
#include "ui/hub/FerrowindDialogsContainer.h"
#include "ui/hud/ButtonsViewController.h"

namespace ferrowind {
namespace {

const ComponentTypes<ConstructorDialog, AddDisk> kTypes;

// Shorter than the half second a stick takes to sink; a rise that follows cuts the sinking short.
constexpr float kTurnSeconds = 0.4f;
constexpr float kPartPopScale = 1.4f;
constexpr float kPartPopSeconds = 0.4f;
constexpr float kInterstitialPercent = 50;
constexpr Ticks kTimePerVideo = 15 * kTicksPerMinute;

// Relies on the nine swamp items being consecutive and in the order of `kPlaces`: two past
// `MACHINE_SWAMP_1` gives index 2, and so `SWAMP_3`. Only those nine may be passed in, since the
// index goes straight into the array.
void UnlockSwampPlace(CONSTRUCTOR_ITEM_TYPE machine) {
    using enum MACHINE_SUB_TYPE;
    constexpr MACHINE_SUB_TYPE kPlaces[] = {SWAMP_1, SWAMP_2, SWAMP_3, SWAMP_4, SWAMP_5,
                                            SWAMP_6, SWAMP_7, SWAMP_8, SWAMP_9};
    const int index = EnumValue(machine) - EnumValue(CONSTRUCTOR_ITEM_TYPE::MACHINE_SWAMP_1);
    LocationUtils::SetMachinePlaceState(kPlaces[index], MACHINE_PLACE_STATE::UNLOCKED);
}

void Grant(CONSTRUCTOR_ITEM_TYPE item) {
    using enum CONSTRUCTOR_ITEM_TYPE;
    switch (item) {
        case NONE: return;
        case FIRST_COSTUME: return CharacterUtils::OpenCostume(COSTUME_TYPE::YELLOW);
        case DRON: return TowerUtils::SetRobotsType(ROBOT_TYPE::FAST);
        case MAP_SWAMP: return MapUtils::ChangeLocationState(LOCATION_TYPE::SWAMP, LOCATION_STATE::OPEN);
        // Takes every item not named above for a swamp machine, so a new kind of item needs a case
        // of its own.
        default: return UnlockSwampPlace(item);
    }
}

}  // namespace

void ConstructorDialog::Describe(Fields& fields) {
    Dialog::Describe(fields);
    fields.Required("_dataStickPoints", _dataStickPoints);
    fields.Required("_hologramLights", _hologramLights);
    fields.Required("_constructorItems", _constructorItems);
    fields.Required("_nameItemText", _nameItemText);
    fields.Required("_descriptionItemText", _descriptionItemText);
    fields.Required("_pageText", _pageText);
    fields.Required("_textActivate", _textActivate);
    fields.Required("_buttonCollectCollection", _buttonCollectCollection);
    fields.Required("_buttonRightConstructorItem", _buttonRightConstructorItem);
    fields.Required("_buttonLeftConstructorItem", _buttonLeftConstructorItem);
    fields.Required("_hiddenObject", _hiddenObject);
    fields.Required("_newPartObject", _newPartObject);
    fields.Required("_partEffect", _partEffect);
    fields.Required("_collectEffect", _collectEffect);
}

void ConstructorDialog::Start() {
    Dialog::Start();
    Context::Instance->SignalBus.Fire<OpenConstructorDialogSignal>();
    _buttonCollectCollection->OnClick.Add(this, [this] { CollectCollection(); });
    _buttonRightConstructorItem->OnClick.Add(this, [this] { RightConstructorItem(); });
    _buttonLeftConstructorItem->OnClick.Add(this, [this] { LeftConstructorItem(); });
}

void ConstructorDialog::Hide() {
    // A call while already hidden must not repeat the signal, the broadcast or the click.
    if (!Visible()) return;
    Context::Instance->SignalBus.Fire<CloseConstructorDialogSignal>();
    Messenger::Broadcast(MessengerKeys::DIALOG_LABORATORY_OPEN);
    PlaySound::CommonClick();
    Dialog::Hide();
}

ConstructorItem& ConstructorDialog::ShownView() const {
    return *_constructorItems.at(_currentIndexItemInList);
}

CONSTRUCTOR_ITEM_TYPE ConstructorDialog::ShownItem() const {
    return ShownView().GetConstructorItemType();
}

DataStickFly& ConstructorDialog::GetDiskPointPosition() const {
    return *_dataStickPoints.at(_currentIndexPartInList);
}

LightHologram& ConstructorDialog::GetCurrentLightHologram() const {
    return *_hologramLights.at(_currentIndexPartInList);
}

ButtonsViewController& ConstructorDialog::Footer() const {
    // The controller sits on the collect button's direct parent, so moving the button in the scene
    // breaks this lookup.
    return _buttonCollectCollection->GetNode().Parent()->Require<ButtonsViewController>();
}

// An item with no view leaves the index equal to the list's size, and the next `at` throws. The
// part's enum value is its slot number.
void ConstructorDialog::Locate(CONSTRUCTOR_ITEM_TYPE item, CONSTRUCTOR_PART_TYPE part) {
    const auto view = std::ranges::find(_constructorItems, item, &ConstructorItem::GetConstructorItemType);
    _currentIndexItemInList = static_cast<std::size_t>(view - _constructorItems.begin());
    _currentIndexPartInList = static_cast<std::size_t>(part);
}

void ConstructorDialog::ShowDialog(CONSTRUCTOR_ITEM_TYPE item, CONSTRUCTOR_PART_TYPE part) {
    Locate(item, part);
    UpdateArrows();
    UpdateViewDialog();
    // Goes last, because the refresh shows the stick of each found part, the frame's included.
    HideFrameStick();
}

void ConstructorDialog::ShowDialogAddNewPart(CONSTRUCTOR_ITEM_TYPE item, CONSTRUCTOR_PART_TYPE part) {
    // The flying stick asks the dialog for its target, so the slot is set before the node that
    // holds it is switched on.
    Locate(item, part);
    _hiddenObject->SetActive(false);
    _newPartObject->SetActive(true);
    // Before the part is recorded, so that its slot is still empty.
    UpdateViewDialog();
    HologramAddController::RecordPart(item, part);
    // Another dialog in the scene would otherwise go on showing the part as missing.
    for (ConstructorDialog* other : Scene::FindAll<ConstructorDialog>()) {
        if (other != this) other->UpdateViewDialog();
    }
}

void ConstructorDialog::ShowLandedPart() {
    // The part was recorded when the dialog opened, but this refresh is the one that reveals its
    // piece, ready for the pop from 1.4 times its size down to 1.
    UpdateViewConstructorItem();
    GetCurrentLightHologram().GetNode().SetActive(true);
    CheckCollectCollection();

    Node& piece = ShownView().GetConstructorParts().at(_currentIndexPartInList)->GetNode();
    piece.SetScale(kPartPopScale);
    Tweens::Scale(piece, 1, kPartPopSeconds).SetEase(Ease::OutBack);
    Instantiate(_partEffect, &GetNode(), piece.Position());
    PlaySound::RewardPlay();
}

// Switches lights and sticks on, never off, so `TurnTo` has to clear away the old item's first.
void ConstructorDialog::UpdateViewDialog() {
    // Comes first, since the loop below goes by the part states that this loads.
    UpdateViewConstructorItem();
    ShownView().GetNode().SetActive(true);
    AnalyticsUtils::SendEvent(FirebaseEvents::UiConstructorShow, {{EventParameters::DraftId, ShownItem()}});
    for (const ConstructorPart* part : ShownView().GetConstructorParts()) {
        if (part->GetPartState() != CONSTRUCTOR_PART_STATE::FOUND) continue;
        const auto slot = static_cast<std::size_t>(part->GetPartType());
        _hologramLights.at(slot)->GetNode().SetActive(true);
        _dataStickPoints.at(slot)->GetNode().SetActive(true);
        _dataStickPoints.at(slot)->MoveDown(false);
    }
    UpdateTextInDialog();
    CheckCollectCollection();
}

void ConstructorDialog::UpdateViewConstructorItem() {
    ShownView().UpdateParts();
}

void ConstructorDialog::UpdateTextInDialog() {
    _nameItemText->SetTerm(ConstructorItemUtils::GetNameKey(ShownItem()));
    _descriptionItemText->SetTerm(ConstructorItemUtils::GetDescriptionKey(ShownItem()));
    switch (ConstructorItemUtils::GetItemState(ShownItem())) {
        case CONSTRUCTOR_ITEM_STATE::CLOSED: return _textActivate->SetTerm("COLLECT");
        case CONSTRUCTOR_ITEM_STATE::COLLECT: return _textActivate->SetText("Активировать");
        case CONSTRUCTOR_ITEM_STATE::OPEN: return _textActivate->SetTerm("COLLECTED");
    }
}

// Due means already marked COLLECT, or CLOSED with no part missing: a CLOSED item with five of its
// six parts gives false, with all six true. An OPEN one is never due, and gets its finished
// picture without the animation.
bool ConstructorDialog::CheckCollectCollection() {
    using enum CONSTRUCTOR_ITEM_STATE;
    const auto state = ConstructorItemUtils::GetItemState(ShownItem());
    const bool hasAllParts = ConstructorItemUtils::GetAllNotFoundParts(ShownItem()).empty();
    const bool isDue = state == COLLECT || (state == CLOSED && hasAllParts);
    Footer().SetCenterStateBtn(isDue);
    if (state == OPEN) ShownView().StartAnimation(false);
    return isDue;
}

void ConstructorDialog::CollectCollection() {
    Footer().OnClickButton();
    // The check is made again at the click, whatever the button showed. Once assembled the item is
    // OPEN, so a second click grants nothing more.
    if (CheckCollectCollection() && ConstructorItemUtils::GetItemState(ShownItem()) == CONSTRUCTOR_ITEM_STATE::CLOSED) {
        Assemble();
    }
    UpdateTextInDialog();
}

void ConstructorDialog::Assemble() {
    const CONSTRUCTOR_ITEM_TYPE item = ShownItem();
    ConstructorItemUtils::SetItemState(item, CONSTRUCTOR_ITEM_STATE::OPEN);
    ShownView().StartAnimation(true);
    TasksUtils::AppendProgress(TASK_TYPE::COLLECT_DRAWINGS, 1);
    TasksUtils::BroadcastUpdate(TASK_TYPE::COLLECT_DRAWINGS);
    AnalyticsUtils::SendEvent(FirebaseEvents::BlueprintCollect, {{EventParameters::Blueprint, item}});
    Grant(item);

    for (LightHologram* light : _hologramLights) light->StartComplete();
    Instantiate(_collectEffect, &GetNode(), ShownView().GetNode().Position());
    PlaySound::LevelUP();
    // The item is now OPEN, so this takes the footer out of its collect state. The finished
    // picture is set active again, but its animation is not restarted.
    CheckCollectCollection();

    if (Constants::GetRandomValue(0, 100) < kInterstitialPercent) {
        Context::AdsHelper->ShowInterstitialIfNeed("blueprint_collect");
    }
}

void ConstructorDialog::RightConstructorItem() {
    PlaySound::CommonClick();
    if (_currentIndexItemInList + 1 < _constructorItems.size()) TurnTo(_currentIndexItemInList + 1);
}

void ConstructorDialog::LeftConstructorItem() {
    PlaySound::CommonClick();
    // The index is unsigned, so 0 minus 1 would wrap round to a huge number.
    if (_currentIndexItemInList > 0) TurnTo(_currentIndexItemInList - 1);
}

// The index and the arrows change at once, while the new picture waits for the old sticks to sink.
// Each quick click moves the index and restarts the wait, so three clicks to the right from page 1
// show only page 4.
void ConstructorDialog::TurnTo(std::size_t index) {
    OffHologramPart();
    for (DataStickFly* stick : _dataStickPoints) {
        if (stick->GetNode().ActiveSelf()) stick->ChangeItemDown();
    }
    _currentIndexItemInList = index;
    UpdateArrows();
    _turning.Stop();
    _turning = After(kTurnSeconds, [this] {
        UpdateViewDialog();
        HideFrameStick();
    });
}

void ConstructorDialog::UpdateArrows() {
    _buttonLeftConstructorItem->SetInteractable(_currentIndexItemInList > 0);
    _buttonRightConstructorItem->SetInteractable(_currentIndexItemInList + 1 < _constructorItems.size());
    // The index counts from 0, so with ten items the first page reads "1/10".
    _pageText->SetText(fmt::format("{}/{}", _currentIndexItemInList + 1, _constructorItems.size()));
}

void ConstructorDialog::HideFrameStick() const {
    _dataStickPoints.at(static_cast<std::size_t>(CONSTRUCTOR_PART_TYPE::NONE))->GetNode().SetActive(false);
}

// Sticks are left out, since they are still to be seen sinking.
void ConstructorDialog::OffHologramPart() {
    for (const ConstructorItem* item : _constructorItems) item->GetNode().SetActive(false);
    for (const LightHologram* light : _hologramLights) light->GetNode().SetActive(false);
}

void ConstructorDialog::UpdateTimePerAds() {
    const Ticks start = ConstructorItemUtils::GetStartCollectCollection(ShownItem());
    // A start of 12:00 becomes 11:45, as though collecting had begun earlier.
    ConstructorItemUtils::SetStartCollectCollection(ShownItem(), SaturatingSubtract(start, kTimePerVideo));
    UpdateTextInDialog();
}

void AddDisk::OnPointerClick(const PointerEvent&) {
    PlaySound::CommonClick();
    FerrowindDialogsContainer::InScene()->ShowConstructorDialog(CONSTRUCTOR_ITEM_TYPE::FIRST_COSTUME,
                                                                CONSTRUCTOR_PART_TYPE::NONE, false);
}

}  // namespace ferrowind
