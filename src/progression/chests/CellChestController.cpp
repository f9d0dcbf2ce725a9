/*
 * Runs one chest cell through its states on the wall clock. `StartOpenChest` stores the chest, the
 * state and the start time in `ChestUtils`; `UpdateView` draws the cell from what is stored there
 * and starts the countdown, which sets the state to OPEN once the wait is over. A press acts on
 * the stored state as well. Changes have to be written to `ChestUtils` before `UpdateView` is
 * called, since the view reads them from there.
 */
#include "progression/chests/CellChestController.h"

#include <fmt/format.h>

#include "engine/render/Image.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "progression/chests/ChestsController.h"
#include "state/balance/GameBalance.h"
#include "state/chests/ChestUtils.h"
#include "state/setups/ChestIconsSetup.h"
#include "ui/dialogs/Dialog.h"
#include "ui/hud/ButtonsViewController.h"

namespace ferrowind {
namespace {

const ComponentTypes<CellChestController> kTypes;

using enum STATE_CELL_CHEST;

constexpr Ticks kSpeedUp = 15 * kTicksPerMinute;

// FREE shares the caption of OPEN, as only CLOSE and OPPENING are told apart here.
std::string_view CaptionOf(STATE_CELL_CHEST state) {
    if (state == CLOSE) return "CHEST_CELL_BUY";
    return state == OPPENING ? "CHEST_CELL_SPEED_UP" : "CHEST_CELL_OPEN";
}

// Works from the stored start, so time that passes while the cell is not shown counts too. With 60
// minutes to open and 20 gone, 40 are left; once the wait is over the result is no longer above
// zero.
Ticks TimeLeftIn(CELL_TYPE cell) {
    const Ticks elapsed = SaturatingSubtract(Clock::UtcNow(), ChestUtils::GetTimeStartOpening(cell));
    return SaturatingSubtract(GameBalance::GetTimeOpenChest(ChestUtils::GetChestTypeInCell(cell)), elapsed);
}

}  // namespace

void CellChestController::Describe(Fields& fields) {
    fields.Required("_cellType", _cellType);
    fields.Optional("_buttonsViewController", _buttonsViewController);
    fields.Required("_chestIcon", _chestIcon);
    fields.Required("_adsIcon", _adsIcon);
    fields.Required("_blockIcon", _blockIcon);
    fields.Required("_openChest", _openChest);
    fields.Required("_timeToOpen", _timeToOpen);
    fields.Required("_buttonText", _buttonText);
    fields.Required("_buttonSprites", _buttonSprites);
}

void CellChestController::Start() {
    _openChest->OnClick.Add(this, [this] { Press(); });
    UpdateView();
}

void CellChestController::StartOpenChest(CHEST_TYPE type) {
    ChestUtils::SetChestTypeInCell(_cellType, type);
    ChestUtils::SetStateCellChest(_cellType, OPPENING);
    ChestUtils::SetTimeStartOpening(_cellType, Clock::UtcNow());
    UpdateView();
}

void CellChestController::UpdateView() {
    const STATE_CELL_CHEST state = ChestUtils::GetStateCellChest(_cellType);
    const Sprite icon = Setup<ChestIconsSetup>::Get().GetIconChest(ChestUtils::GetChestTypeInCell(_cellType));
    _chestIcon->SetSprite(icon);
    _chestIcon->SetEnabled(static_cast<bool>(icon));
    _openChest->SetFaceSprite(_buttonSprites[state == OPEN ? 0 : 1]);
    _buttonText->SetTerm(CaptionOf(state));
    _timeToOpen->GetNode().SetActive(state == OPPENING);
    _adsIcon->SetActive(state == OPPENING);
    _blockIcon->SetActive(state == CLOSE);
    // The old countdown is stopped first, so repeated calls do not leave two running.
    StopAllRoutines();
    if (state == OPPENING) StartRoutine(StartOpenTimer());
}

Routine CellChestController::StartOpenTimer() {
    for (Ticks left = TimeLeftIn(_cellType); left > 0; left = TimeLeftIn(_cellType)) {
        const DateTime time = DateTime::FromTicks(left);
        _timeToOpen->SetText(fmt::format("{}:{:02}:{:02}", time.hour, time.minute, time.second));
        co_await Seconds(1);
    }
    // The state changes before the redraw; if it were still OPPENING, `UpdateView` would start
    // another countdown.
    ChestUtils::SetStateCellChest(_cellType, OPEN);
    UpdateView();
}

// A FREE cell ignores the press. A CLOSE cell just hides the dialog around it, if there is one.
void CellChestController::Press() {
    const STATE_CELL_CHEST state = ChestUtils::GetStateCellChest(_cellType);
    if (state == OPEN) return OpenChest();
    if (state == OPPENING) return ShowAds();
    if (auto* host = GetNode().GetInParents<Dialog>(); host && state == CLOSE) host->Hide();
}

// Moves the stored start back. With 40 minutes left, 25 remain; with 10 left, the restarted
// countdown finds nothing to wait for and sets the cell to OPEN.
void CellChestController::ShowAds() {
    const Ticks start = ChestUtils::GetTimeStartOpening(_cellType);
    ChestUtils::SetTimeStartOpening(_cellType, SaturatingSubtract(start, kSpeedUp));
    UpdateView();
}

void CellChestController::OpenChest() {
    ChestUtils::SetChestTypeInCell(_cellType, CHEST_TYPE::NONE);
    ChestUtils::SetStateCellChest(_cellType, FREE);
    for (ChestsController* card : Scene::FindAll<ChestsController>()) card->UpdateView();
    UpdateView();
    if (_buttonsViewController) _buttonsViewController->SetCenterStateBtn(true);
}

}  // namespace ferrowind
