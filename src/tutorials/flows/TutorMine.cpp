/*
 * Plays the last flow in two parts. `ShowMineGame` runs outside the mine: it waits for the third
 * floor, opens the location and stores sub-step 1. Inside the mine, states 1 to 5 lead through the
 * digging game, a gift chest and the first plant, and the last one stores `FinishTutor`. Arrows
 * that must appear late or come back are put up by helper routines running beside the state, which
 * share them through fields and have to be stopped before the arrow is hidden.
 */
#include "tutorials/flows/TutorMine.h"

#include <algorithm>
#include <numbers>

#include "core/analytics/AnalyticsVocabulary.h"
#include "core/bus/Signals.h"
#include "locations/mine/MineUtils.h"
#include "state/chests/ChestUtils.h"
#include "tutorials/flows/TowerFlows.h"
#include "tutorials/progress/TutorialUtils.h"
#include "tutorials/runtime/TutorialSceneContainer.h"
#include "tutorials/views/Pointer.h"

namespace ferrowind {
namespace {

using enum SkinType;
using enum TUTOR_MAIN;
using Branch = TUTOR_SUBBRANCH;

// clang-format off
constexpr TutorLine kMineFound{ASSISTANT, "TUTOR_MINE_GREETINGS_5_1",
    MINE_DIALOG_5, Branch::MINE, LOCATION_TYPE::TOWNCITY, "TUTOR_M_MINE_GO_TO_LOCATION"};
constexpr TutorLine kOpenChest{ASSISTANT, "TUTOR_CHEST_NEW_1",
    MAIN_DIALOG_GREETINGS_3, Branch::DESERT, LOCATION_TYPE::NUCLEAR, "TUTOR_M_GO_TO_NUCLEAR_STATION"};
constexpr TutorLine kMoreChests{ASSISTANT, "TUTOR_CHEST_NEW_2",
    MAIN_DIALOG_GREETINGS_3, Branch::DESERT, LOCATION_TYPE::NUCLEAR, "TUTOR_M_GO_TO_NUCLEAR_STATION"};
constexpr TutorLine kBuildPlant{ASSISTANT, "TUTOR_INSTRUMENTS_NEW",
    MAIN_DIALOG_GREETINGS_3, Branch::DESERT, LOCATION_TYPE::MINE, "TUTOR_M_GO_TO_NUCLEAR_STATION"};
// clang-format on

constexpr float kSecondsToLookAround = 1;
// Named because the chest states store it as a sub-step as well, and it must agree with the case
// in `GetStateTask`.
constexpr int kPlantState = 5;

/// A clear spot just round the button, placed by following it. The spot is an ellipse, and an ellipse through the
/// corners of a rectangle is the square root of two times as wide and as tall.
TutorSpot AroundButton(const Node& button) {
    // A button 2 wide and 1 tall needs an ellipse of about 2.83 by 1.41. Dividing by the hole's
    // diameter turns that size into a scale, and the zero places leave the position to `Follow`.
    return {{0, 0}, button.Size() * std::numbers::sqrt2_v<float> / Pointer::kHoleDiameter, {0, 0}};
}

}  // namespace

bool TutorMine::HasBuiltPlant() {
    using enum MINE_BUILDING_TYPE;
    constexpr MINE_BUILDING_TYPE kPlants[] = {MINE_FIRST_PLANT, MINE_SECOND_PLANT, MINE_THIRD_PLANT};
    return std::ranges::any_of(kPlants, [](auto plant) { return MineUtils::GetLvlBuildings(plant) > 0; });
}

Routine TutorMine::ShowMineGame() {
    // `exchange` sets the flag and returns its old value, so the first call goes on and later ones
    // end at once.
    if (std::exchange(isSubsribe, true)) co_return;
    if (!FloorTutorial::IsFloorOpen(3)) co_await Await<CompleteFirstFloorSignal>();
    Report(FirebaseEvents::TutorOffice3Buy);
    Report(FirebaseEvents::TutorOffice3TimerEnd);
    Report(FirebaseEvents::TutorOffice3BreakGlass);
    Report(FirebaseEvents::TutorMinesMapLocationEnter);
    FinishTask(BUY_THIRD_FLOOR);
    OpenTask(MINE_POINTER_BTN);
    Stage().OpenLocationIfClosed(LOCATION_TYPE::MINE);
    // Stored before the speech, so a player who goes straight to the mine starts there at state 1.
    TutorialUtils::SetStepIndexTutor(TutorStep::Mine, 1);
    co_await Say(kMineFound);
    PointAtMap();
}

// State 0 has no routine here, because `ShowMineGame` covers that stretch from outside the mine.
std::optional<Routine> TutorMine::GetStateTask(int state) {
    switch (state) {
        case 1: return OpenMine();
        case 2: return ShowAssistance();
        case 3: return WaitOpenChestDialog();
        case 4: return WaitCloseChestDialog();
        case kPlantState: return UpgradeMine();
        default: return std::nullopt;
    }
}

Routine TutorMine::OpenMine() {
    // Kept out of sight until `UpgradeMine` shows it in the plant's state.
    SetShown(Stage().buttonOpenMineUpgradeDialog, false);
    if (!Stage().buttonOpenMinePosition) co_return;
    // The game may be opened before the arrow is there.
    const RoutineHandle pointing = StartInRun(PointAtMineSoon());
    // Qualified, because inside the class the plain name means the member function and not the
    // signal.
    co_await Await<ferrowind::OpenMine>();
    // Stopped first, so a game opened within the first second gets no arrow afterwards.
    pointing.Stop();
    Report(FirebaseEvents::TutorMinesOpen);
    Hide(_mineArrow);
    co_await Await<CloseMine>();
}

Routine TutorMine::PointAtMineSoon() {
    co_await Seconds(kSecondsToLookAround);
    _mineArrow = PointAt(Stage().buttonOpenMinePosition);
}

void TutorMine::FinishDiggingTask() {
    FinishTask(MINE_POINTER_BTN);
    OpenTask(MINE_WAITING_UPGRADE_MINE);
}

Routine TutorMine::ShowAssistance() {
    FinishDiggingTask();
    SetShown(Stage().buttonOpenChestDialog, true);
    co_await Say(kOpenChest);
}

Routine TutorMine::WaitOpenChestDialog() {
    // Given before the pointing starts, so there is a chest to open when the player follows the
    // arrow.
    ChestUtils::AppendChests(CHEST_TYPE::NORMAL, 1);
    SetShown(Stage().buttonOpenChestDialog, true);
    // Runs through both waits below, since the player may leave the dialog without opening the
    // chest.
    const RoutineHandle pointing = StartInRun(KeepPointingAtChests());
    co_await Await<OpenChestDialogSignal>();

    const auto highlight = HighlightInDialog(AroundButton(*Stage().ButtonOpenChestPosition));
    highlight->Follow(*Stage().ButtonOpenChestPosition);
    co_await Await<OpenChestSignal>();
    // Must come before the hiding: the loop takes an empty `_chestArrow` as its cue to point
    // again.
    pointing.Stop();
    Hide(_chestArrow);
    Hide(highlight);
    // Passes over state 4 on purpose of resuming: a run cut short with the chest open comes back
    // to the plant, and not to a second gift chest.
    TutorialUtils::SetStepIndexTutor(TutorStep::Mine, kPlantState);
}

Routine TutorMine::KeepPointingAtChests() {
    // Has no end of its own and runs until its handle is stopped.
    for (;;) {
        _chestArrow = PointAt(Stage().buttonOpenChestDialogPosition, /*fromBelow=*/true);
        co_await Until([this] { return !_chestArrow; });
    }
}

Routine TutorMine::WaitCloseChestDialog() {
    co_await Await<CloseChestDialogSignal>();
    co_await Say(kMoreChests);
    TutorialUtils::SetStepIndexTutor(TutorStep::Mine, kPlantState);
    co_await Say(kBuildPlant);
}

Routine TutorMine::UpgradeMine() {
    FinishDiggingTask();
    SetShown(Stage().buttonOpenMineUpgradeDialog, true);
    // With a plant already built there may be no further upgrade to wait for, so the state goes
    // straight to its end.
    if (!HasBuiltPlant()) {
        const auto arrow = PointAt(Stage().buttonOpenMineUpgradeDialogPosition);
        co_await Await<UpgradeMineSignal>();
        Hide(arrow);
    }
    FinishTask(MINE_WAITING_UPGRADE_MINE);
    TutorialUtils::SetStepTutor(TutorStep::FinishTutor);
}

}  // namespace ferrowind
