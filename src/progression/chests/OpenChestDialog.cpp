/*
 * Leads the player through one chest, from the first press to the list of everything won. The
 * prizes are rolled and paid in `InitializeDialog`, so what follows is display, except for a
 * blueprint part, which `_owesPart` remembers until the dialog closes. Presses on the chest button
 * go through `OpenChest`, which chooses the step from `_isOpen`, the chest's own state and
 * `_amountPrize`. `InitializeDialog` has to come before the first press, as it fills the prizes
 * and picks the chest.
 */
#include "progression/chests/OpenChestDialog.h"

#include "core/Context.h"
#include "core/audio/PlaySound.h"
#include "core/bus/Signals.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/Image.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"
#include "locations/laboratory/HologramAddController.h"
#include "progression/chests/ChestViews.h"
#include "state/setups/PrizeIconsSetup.h"

namespace ferrowind {
namespace {

const ComponentTypes<OpenChestDialog> kTypes;

// One loop moves the background by this much and then starts over; a pattern that repeats at this
// height shows no jump.
constexpr float kBackgroundTile = 256;
constexpr float kBackgroundSeconds = 1;
constexpr float kFlySeconds = 0.2f;
// Nearly edge-on, so the card, which starts its own turn at 90 degrees, seems to carry the
// movement on.
constexpr float kFlyTurn = 80;
// Three cards start to turn after 0.14, 0.28 and 0.42 seconds.
constexpr float kFlipInterval = 0.14f;

}  // namespace

void OpenChestDialog::Describe(Fields& fields) {
    Dialog::Describe(fields);
    fields.Required("_listChests", _listChests);
    fields.Required("_listCellPrizeChests", _listCellPrizeChests);
    fields.Required("_buttonOpenChest", _buttonOpenChest);
    fields.Required("_openChestBackground", _openChestBackground);
    fields.Required("_textClickOn", _textClickOn);
    fields.Required("_objectCurrentInfoPrize", _objectCurrentInfoPrize);
    fields.Required("_objectAllInfoPrize", _objectAllInfoPrize);
    fields.Required("_flyPrizeObject", _flyPrizeObject);
    fields.Required("_iconFlyPrize", _iconFlyPrize);
    fields.Required("_cardPrize", _cardPrize);
    fields.Required("_iconLightPrize", _iconLightPrize);
    fields.Required("_effectsPrize", _effectsPrize);
    fields.Required("_textNamePrize", _textNamePrize);
    fields.Required("_textDescriptionPrize", _textDescriptionPrize);
    fields.Required("_textAmountPrize", _textAmountPrize);
    fields.Required("_objectsBackgroundCountPrize", _objectsBackgroundCountPrize);
}

void OpenChestDialog::InitializeDialog(CHEST_TYPE type) {
    Context::Instance->SignalBus.Fire<OpenChestSignal>();
    _prizeFromChests = GetRandomPrize(type);
    _amountPrize = _prizeFromChests.size();
    for (const PrizeFromChest& prize : _prizeFromChests) {
        CreditChestPrize(prize);
        // A part is only noted here, because `CreditChestPrize` does not pay it.
        if (prize.PrizeType == CHEST_PRIZE_TYPE::DRAWING) _owesPart = true;
    }
    ShowChest(type);
}

// Without a view for the type `_currentChest` stays empty, and the first press goes straight to
// the list of prizes.
void OpenChestDialog::ShowChest(CHEST_TYPE type) {
    const auto chest = std::ranges::find(_listChests, type, [](const Chest* view) { return view->ChestType(); });
    if (chest == _listChests.end()) return;
    _currentChest = *chest;
    _currentChest->GetNode().SetActive(true);
    _currentChest->OnOpened.Add(this, [this] {
        ActivePanelInfoCountPrize(true);
        GetPrizeFromChest();
    });
}

void OpenChestDialog::Start() {
    Dialog::Start();
    Context::Instance->SignalBus.Fire<OpenChestSignal>();
    _buttonOpenChest->OnClick.Add(this, [this] { OpenChest(); });
    // Taken before the first flight, since `RestFlyingPrize` puts the object back to this place.
    _positionStartFly = _flyPrizeObject->LocalPosition();
    MoveBackGround();
    ResetViewPrize();
}

void OpenChestDialog::MoveBackGround() {
    Tweens::LocalMoveY(*_openChestBackground, kBackgroundTile, kBackgroundSeconds)
        .SetRelative()
        .SetEase(Ease::Linear)
        .SetLoops(kForever);
}

// With three prizes, the first press starts the opening, a second may skip the rest of it, and one
// prize then flies out by itself. Two more presses bring the others, and the next shows the full
// list.
void OpenChestDialog::OpenChest() {
    if (!_currentChest) return ActiveFinallyViewDialog();
    if (!std::exchange(_isOpen, true)) {
        _currentChest->OpenChest();
        _textClickOn->SetActive(false);
    } else if (!_currentChest->IsOpen()) {
        _currentChest->SkipOpenChest();
    } else if (_amountPrize == 0) {
        ActiveFinallyViewDialog();
    } else {
        GetPrizeFromChest();
    }
}

void OpenChestDialog::ActivePanelInfoCountPrize(bool isActive) {
    _objectsBackgroundCountPrize->SetActive(isActive);
}

// `_amountPrize` is the number of prizes left, and once lowered also the index of the next, so
// they come from last to first: 2, 1, 0 for three prizes. It must be above zero on entry.
void OpenChestDialog::GetPrizeFromChest() {
    ResetViewPrize();
    FlyPrize(_prizeFromChests.at(--_amountPrize));
    _textAmountPrize->SetText(std::to_string(_amountPrize));
}

// Resting the object first lets a quick press cut the previous flight short: the new prize starts
// from the beginning, at scale 0. The closure keeps its own copy of the prize.
void OpenChestDialog::FlyPrize(const PrizeFromChest& prize) {
    RestFlyingPrize();
    _iconFlyPrize->SetSprite(Setup<PrizeIconsSetup>::Get().GetPrizeChestIcon(prize.PrizeType));
    _sequence = Sequence(this)
                    .Append(Tweens::Move(*_flyPrizeObject, _cardPrize->GetNode().Position(), kFlySeconds))
                    .Join(Tweens::Scale(*_flyPrizeObject, 1, kFlySeconds))
                    .Join(Tweens::Turn(*_flyPrizeObject, kFlyTurn, kFlySeconds).SetEase(Ease::InQuad));
    _sequence.OnComplete([this, prize] {
        PlaySound::RewardPlay();
        RestFlyingPrize();
        for (ParticleSystem* effect : _effectsPrize) effect->Play();
        UpdateViewPrize(prize);
    });
}

// The sequence is killed first; if it still ran, it would move the object away again.
void OpenChestDialog::RestFlyingPrize() {
    _sequence.Kill();
    _flyPrizeObject->SetScale(0);
    _flyPrizeObject->SetTurn(0);
    _flyPrizeObject->SetLocalPosition(_positionStartFly);
}

void OpenChestDialog::UpdateViewPrize(const PrizeFromChest& prize) {
    for (Node* light : _iconLightPrize) light->SetActive(true);
    _cardPrize->GetNode().SetActive(true);
    _cardPrize->SetPrizeInCell(prize);
    _cardPrize->TurnFaceUp();

    const auto& setup = Setup<PrizeIconsSetup>::Get();
    _textNamePrize->SetTerm(setup.GetPrizeChestName(prize.PrizeType));
    _textDescriptionPrize->SetTerm(setup.GetPrizeChestNameRarity(prize.PrizeType));
    _textDescriptionPrize->SetColor(setup.GetPrizeChestColorRarity(prize.PrizeType));
}

void OpenChestDialog::ResetViewPrize() {
    for (Node* light : _iconLightPrize) light->SetActive(false);
    _cardPrize->GetNode().SetActive(false);
    _textNamePrize->SetText({});
    _textDescriptionPrize->SetText({});
}

// Once the list is up further calls do nothing, so the cards do not turn twice. There must be a
// cell for each prize, six for a RARE chest, because `at` throws past the end.
void OpenChestDialog::ActiveFinallyViewDialog() {
    if (_objectAllInfoPrize->ActiveSelf()) return;
    RestFlyingPrize();
    ActivePanelInfoCountPrize(false);
    _objectCurrentInfoPrize->SetActive(false);
    _objectAllInfoPrize->SetActive(true);
    _closeButton->GetNode().SetActive(true);
    for (std::size_t index = 0; index < _prizeFromChests.size(); ++index) {
        CellPrizeChest& cell = *_listCellPrizeChests.at(index);
        cell.GetNode().SetActive(true);
        cell.SetPrizeInCell(_prizeFromChests[index]);
        cell.Flip(kFlipInterval * static_cast<float>(index + 1));
    }
}

void OpenChestDialog::Hide() {
    // A dialog that is already hidden stops here, so the close signal is not fired again.
    if (!Visible()) return;
    Context::Instance->SignalBus.Fire<CloseChestDialogSignal>();
    const auto* laboratory = Scene::Find<HologramAddController>();
    // The laboratory is tested first: without one the part stays owed, and `OnDisable` records it
    // instead. With one, the debt is cleared before `Dialog::Hide`, so `OnDisable` finds nothing
    // left to record.
    if (laboratory && std::exchange(_owesPart, false)) laboratory->AddRandomPart();
    Dialog::Hide();
}

// Also catches a dialog that is disabled without a call to `Hide`.
void OpenChestDialog::OnDisable() {
    _sequence.Kill();
    RecordOwedPart();
}

// The flag is cleared as it is read, so one debt is not paid twice, be it by `Hide` or here.
void OpenChestDialog::RecordOwedPart() {
    if (std::exchange(_owesPart, false)) HologramAddController::AddRandomPartWithoutDialog();
}

}  // namespace ferrowind
