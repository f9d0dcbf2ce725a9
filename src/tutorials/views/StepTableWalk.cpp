// The half of `FAQController` that walks the step table, the older form of the lessons. Only tests run it: the
// component never begins the walk (`Start` leaves the current step empty), and no scene binds its step handlers. The
// lessons that the game plays are the guided flows of `tutorials/flows/`, which `TutorialSceneContainer` runs; they
// mark and read the same rows of `tutorials/progress/StepTable.cpp` through `TutorialUtils`. What the running game
// calls of this class, the hints, `CheckTutorState` and `SkipTutor`, is in FAQController.cpp.

#include <algorithm>

#include "core/analytics/AnalyticsUtils.h"
#include "core/bus/Messenger.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "machines/catalogue/MachineUtils.h"
#include "state/energy/EnergyUtils.h"
#include "state/map/MapUtils.h"
#include "state/tower/TowerUtils.h"
#include "state/wallet/GameUtils.h"
#include "tutorials/progress/TutorialUtils.h"
#include "tutorials/views/FAQController.h"
#include "tutorials/views/FirstBlueprint.h"
#include "tutorials/views/Pointer.h"
#include "tutorials/views/SkinnedTutorNew.h"

namespace ferrowind {
namespace {

using enum TUTOR_MAIN;
using Branch = TUTOR_SUBBRANCH;
using Keys = MessengerKeys;
using Steps = std::initializer_list<TUTOR_MAIN>;

// A banker's dialog is drawn at this scale instead of `kUsualScale`.
constexpr float kBankerScale = 0.7f;
constexpr float kFadingBlackOutAlpha = 0.7f;
// Covers the case where consumption is zero, since multiplying that by `kSecondsOfEnergy` would
// leave the player with no energy.
constexpr double kEnergyWhenIdle = 250;
constexpr double kSecondsOfEnergy = 60;
constexpr double kTestEnergyShare = 0.2;

// Asked afresh on each call, so two checks in a row can differ when a completion runs between
// them.
bool IsCurrent(TUTOR_MAIN id) {
    return FAQController::GetCurrentFAQType() == id;
}

bool IsCurrentAmong(Steps steps) {
    return std::ranges::any_of(steps, IsCurrent);
}

bool IsIn(LOCATION_TYPE location) {
    return GameUtils::CurrentLocation == location;
}

// Marks rows only. Unlike `CompleteTutor` it picks no new step, so a caller must still complete
// the current one to move on.
void Finish(Steps steps) {
    for (const TUTOR_MAIN id : steps) TutorialUtils::SetFinish(id);
}

void Open(LOCATION_TYPE location) {
    MapUtils::LocationSimpleOpen(location, LOCATION_STATE::OPEN);
}

// Both messages go out, the general one first. This finishes no step by itself, so callers pair it
// with a completion.
void AnnouncePointerDone() {
    Messenger::Broadcast(Keys::TUTOR_COMPLETED);
    Messenger::Broadcast(Keys::POINTER_TUTOR_COMPLETED);
}

// A missing node is logged and is no error, so handlers may call this whether or not the dialog is
// still there.
void DestroyTagged(GameTag tag) {
    if (Node* node = Scene::FindByTag(EnumName(tag))) return node->Destroy();
    Log::Info("Nothing is tagged {}", EnumName(tag));
}

void LogStep(const FAQ& step) {
    Log::Info("{}: finished {}", EnumName(step.TutorNumber()), step.GetComplitedState());
}

}  // namespace

// The desert branch has priority: until it is finished, no other branch is looked at. The result
// may be null, which `ShowTutorIfNeed` handles.
std::shared_ptr<FAQ> FAQController::PickStep() {
    if (!TutorialUtils::IsFinishFAQ(Branch::DESERT)) return TutorialUtils::GetFirstActiveFAQ(Branch::DESERT);
    // Picking has a side effect here: the town is opened before the step that points to it is
    // returned.
    if (TutorialUtils::GetCurrentFAQType() == TOWNCITY_POINTER_MAP_BTN_1) Open(LOCATION_TYPE::TOWNCITY);
    return StepOfLastDueBranch();
}

// Picks the due step afresh and shows it. `CompleteTutor` calls it after marking a row, which is
// how the walk moves on.
void FAQController::ShowTutorIfNeed() {
    const std::shared_ptr<FAQ> step = PickStep();
    // With no step due an empty `FAQ` is stored, so code that dereferences `_currentFAQ`
    // afterwards has an object to read.
    _currentFAQ = step ? step : std::make_shared<FAQ>();
    // Set before the broadcasts below, so that a listener which reads the status sees the new one.
    GameUtils::SetTutorStatus(!IsCurrent(UNKNOWN));
    if (!IsCurrent(UNKNOWN)) {
        Messenger::Broadcast(Keys::EXTENSION_UTILS_CHANGED);
        Messenger::Broadcast(Keys::TASKS_RECHECK);
        ActivateTutor();
    }
    // The task board is told once more when the walk is over.
    Messenger::Broadcast(Keys::TASKS_RECHECK);
    if (IsCurrent(UNKNOWN)) Messenger::Broadcast(Keys::TASKS_RECHECK);
}

// Shows the current step at most once. In the wrong location it only asks for a change of task and
// leaves the view state alone, so a later call in the right place can still show the step.
void FAQController::ActivateTutor() {
    using enum FAQ_TYPE;
    // This copy keeps the step alive even if something called below replaces `_currentFAQ`.
    const std::shared_ptr<FAQ> step = _currentFAQ;
    if (step->GetWorkingLocation() != LOCATION_TYPE::NONE && !IsIn(step->GetWorkingLocation())) {
        return Messenger::Broadcast(Keys::TUTOR_CHANGE_TASK);
    }
    const FAQ_TYPE type = step->GetFAQType();
    if (type == NONE || step->GetViewState() != FAQ_VIEW_STATE::IS_NOT_SHOWNED) return;
    // Set before anything is shown, so a nested call for the same step stops at the check above
    // instead of opening a second view.
    step->SetViewState(FAQ_VIEW_STATE::SHOWING_NOW);

    // `MAN_CLOUD_POINTER` passes both this test and the next, and so gets a character and a
    // pointer. `MAN_CLOUD_BLACK_OUT_SIMPLE` gets only the darkened pointer here.
    if (type == MAN_CLOUD || type == MAN_CLOUD_POINTER) {
        ShowDialog(step, step->GetSkinType() == SkinType::BANKER ? kBankerScale : SkinnedTutorNew::kUsualScale);
    }
    if (type == POINTER || type == MAN_CLOUD_POINTER || type == MAN_CLOUD_BLACK_OUT_SIMPLE) {
        Pointer& pointer = MakePointer();
        pointer.SetOffsetPointerPosition(step->PointerOffsetPosition());
        if (type == MAN_CLOUD_BLACK_OUT_SIMPLE) {
            pointer.SetupShowingBlackPointer(step->PointerPosition(), step->PointerScale(), step->PointerTime(),
                                             kFadingBlackOutAlpha);
        } else {
            pointer.Setup(step, step->Options.NoTaskBoard, step->PointerScale());
        }
    }
    if (IsCurrent(LABORATORY_WAITING_OPEN_DIALOG_COLLECTION)) ShowFirstBlueprintPart();
    // Reached only on the call that really shows the step, so a repeated `ShowTutorIfNeed` does
    // not close dialogs again.
    if (IsCurrentAmong({MAIN_POINTER_TAKE_PRODUCT, ENERGY_DIALOG_WARNING_1, TOWNCITY_DIALOG_1,
                        TOWNCITY_DIALOG_SAY_WITH_ORVID, NUCLEAR_DIALOG_BUILD_MANAGER_FLOOR})) {
        Messenger::Broadcast(Keys::CLOSE_DIALOG);
    }
}

// The row must be marked first, or the next pick could return the same step. `tutor` should not be
// read after `ShowTutorIfNeed`, which replaces `_currentFAQ` and may release the object.
void FAQController::CompleteTutor(const FAQ& tutor) {
    TutorialUtils::SetFinish(tutor.TutorNumber());
    ShowTutorIfNeed();
}

// The gate for the handlers below: an event that belongs to another step does nothing and returns
// false. After true, the current step may already be a different one.
bool FAQController::Complete(TUTOR_MAIN id) {
    if (!IsCurrent(id)) return false;
    CompleteCurrentTutor();
    return true;
}

// The event is sent before completing, while the step is still current. The check keeps events for
// other steps out of the analytics.
bool FAQController::ReportAndComplete(TUTOR_MAIN id) {
    if (IsCurrent(id)) AnalyticsUtils::SendTutorEvent(id);
    return Complete(id);
}

void FAQController::CheckTutorAfterVisitsLocation() {
    if (IsIn(LOCATION_TYPE::DESERT)) CheckDesertVisit();
    if (IsIn(LOCATION_TYPE::MINE)) Complete(MINE_POINTER_BTN);
    if (IsIn(LOCATION_TYPE::TOWNCITY)) Complete(TOWNCITY_POINTER_TOWNCITY_BTN_1);
    if (IsIn(LOCATION_TYPE::NUCLEAR)) Complete(TOWNCITY_WAITING_GO_TO_STATION);
    if (IsIn(LOCATION_TYPE::LABORATORY)) Complete(LABORATORY_POINTER_LABORATORY);
    if (IsIn(LOCATION_TYPE::MAP)) {
        // The town is opened while the step is still current, because after the completion below
        // this test would no longer match.
        if (IsCurrent(TOWNCITY_POINTER_MAP_BTN_1)) Open(LOCATION_TYPE::TOWNCITY);
        if (IsCurrentAmong({TOWNCITY_POINTER_MAP_BTN_1, ENERGY_POINTER_MAP_BTN_2})) CompleteCurrentTutor();
    }
    CHECK_TOWER_GLASS_CLICK();
}

void FAQController::CheckDesertVisit() {
    // The second completion finishes whichever step is current after the first, without checking
    // its id.
    if (Complete(ENERGY_POINTER_MAP_BTN_2)) CompleteCurrentTutor();
    // The order matters: a step that becomes current during the loop is finished in the same pass
    // only if its id comes later in the list.
    for (const TUTOR_MAIN id : {ENERGY_POINTER_DESERT_BTN, MAIN_POINTER_MAP_BTN_2, MAIN_POINTER_DESERT_BTN})
        Complete(id);
    if (!IsCurrentAmong({TOWNCITY_POINTER_MAP_BTN_1, NUCLEAR_POINTER_ON_MAP_GO_TO_RESEARCH_CENTER})) return;
    Open(LOCATION_TYPE::TOWNCITY);
    CompleteCurrentTutor();
}

void FAQController::CHECK_TOWER_GLASS_CLICK() {
    if (!IsIn(LOCATION_TYPE::TOWNCITY) && !IsIn(LOCATION_TYPE::MAP)) return;
    // The tower is initialized before its last floor's state is read.
    TowerUtils::Initialize();
    if (TowerUtils::GetStateLastFloor() == TOWER_STATE_LAST_FLOOR::WAITING_OPENING) {
        Complete(TOWNCITY_WAITING_END_BUILD);
        Complete(NUCLEAR_WAITING_BUILD_MANAGER_FLOOR);
    }
    // Outside the test above on purpose of order: this step needs only the town or the map, not a
    // floor that waits to be opened.
    Complete(NUCLEAR_WAITING_RESEARCH_FLOOR);
}

// Only takes the pointer away. The step stays current until `EnergyStateChange` sees low energy.
void FAQController::ClickEnergyTimer() {
    if (IsCurrent(MAIN_POINTER_SHOW_ENERGY)) Messenger::Broadcast(Keys::POINTER_FORCE_CLOSE_WITHOUT_TUTOR);
}

void FAQController::ClickLaboratoryBtn() {
    if (!Complete(NUCLEAR_POINTER_ON_RESEARCH_CENTER)) return;
    AnnouncePointerDone();
    ShowPlayerDialog("TUTOR_DIALOG_OPEN_4_FLOOR");
}

// At most one branch runs, and the first match wins. With 2 floors, `LABORATORY_WAITING_START`
// opens the laboratory; with 1 floor the same step fails every test and ends in `SkipTutor`.
void FAQController::CheckEndBuildingFloor() {
    const std::int64_t floors = TowerUtils::GetOpenFloorCount();
    // `Complete` acts inside the condition. Since the branches are exclusive, a step that it makes
    // current is not tested by those below.
    if (Complete(TOWNCITY_WAITING_END_BUILD)) {
        // Two steps are finished here, and each has its own message.
        Messenger::Broadcast(Keys::TUTOR_COMPLETED);
        CompleteCurrentTutor();
        Messenger::Broadcast(Keys::TUTOR_COMPLETED);
    } else if (floors >= 1 && Complete(TOWNCITY_POINTER_CLICK_GLASS)) {
        Messenger::Broadcast(Keys::TUTOR_COMPLETED);
    } else if (floors >= 2 && IsCurrent(LABORATORY_WAITING_START)) {
        Open(LOCATION_TYPE::LABORATORY);
        CompleteCurrentTutor();
    } else if (floors >= 2 && IsCurrent(NUCLEAR_WAITING_BUILD_FLOOR)) {
        ReportAndComplete(NUCLEAR_WAITING_BUILD_FLOOR);
    } else if (floors >= 3 && IsCurrent(MINE_WAITING_BUILD_FLOOR)) {
        Open(LOCATION_TYPE::MINE);
        CompleteCurrentTutor();
    } else {
        SkipTutor(SKIP_TUTOR::BUILD_FLOORS);
    }
}

// The location is tested first, so outside the town nothing is reported or completed.
void FAQController::CheckOpenDialogStatsTower() {
    if (IsIn(LOCATION_TYPE::TOWNCITY) && ReportAndComplete(TOWNCITY_SHOW_STATS_TOWER)) AnnouncePointerDone();
}

void FAQController::StartBuildFloor() {
    ReportAndComplete(TOWNCITY_POINTER_BUY_FLOOR);
}

void FAQController::DIALOG_UPGRADE_NUCLEAR_STANTION_OPEN() {
    Complete(NUCLEAR_UPGRADE_POINTER_UPGRADE_BTN);
}

void FAQController::CHECK_MINE_UPGRADES_DIALOG_OPEN() {
    if (IsIn(LOCATION_TYPE::MINE) && Complete(MINE_POINTER_UPGRADE_MINE)) AnnouncePointerDone();
}

void FAQController::CHECK_MINE_DIALOG_OPEN() {
    if (IsIn(LOCATION_TYPE::MINE) && Complete(MINE_POINTER_ENTER_MINE)) AnnouncePointerDone();
}

void FAQController::CHECK_MINE_DIALOG_CLOSE() {
    if (IsIn(LOCATION_TYPE::MINE) || IsIn(LOCATION_TYPE::DESERT)) Complete(MINE_WAITING_MINE_CLOSE_DIALOG);
}

void FAQController::CHECK_MINE_UPGRADES() {
    ReportAndComplete(MINE_WAITING_UPGRADE_MINE);
}

void FAQController::CHECK_ACTIVATE_BUSTERS() {
    if (Complete(ENERGY_POINTER_BUSTERS)) AnnouncePointerDone();
}

void FAQController::DIALOG_LABORATORY_CLOSE() {
    // If the first step completes, the second is not tried, so one closing cannot finish both.
    // Only the first is reported here.
    if (ReportAndComplete(LABORATORY_POINTER_ALCHEMY) || Complete(LABORATORY_WAITING_OPEN_DIALOG_COLLECTION)) {
        AnnouncePointerDone();
    }
}

// Opening the profile, and then the costumes, only moves the black-out along. `CHANGE_COSTUME`
// finishes the step.
void FAQController::DIALOG_PROFILE_OPEN() {
    if (IsCurrent(MAIN_POINTER_WINDOW_CHARACTER_PANEL)) ShowNonTutorBlackOutForCostume();
}

void FAQController::DIALOG_COSTUME_OPEN() {
    if (IsCurrent(MAIN_POINTER_WINDOW_CHARACTER_PANEL)) ShowNonTutorBlackOutForCostumeBtn();
}

void FAQController::CHANGE_COSTUME() {
    if (!IsCurrent(MAIN_POINTER_WINDOW_CHARACTER_PANEL)) return;
    DestroyTagged(GameTag::profile_dialog);
    // Sent before the step is completed, so that it cannot close a pointer belonging to the next
    // one.
    Messenger::Broadcast(Keys::POINTER_FORCE_CLOSE_WITHOUT_TUTOR);
    ReportAndComplete(MAIN_POINTER_WINDOW_CHARACTER_PANEL);
    Messenger::Broadcast(Keys::TUTOR_COMPLETED);
}

void FAQController::ChangeEnergyPercent() {
    if (IsIn(LOCATION_TYPE::MAP) || !IsCurrent(ENERGY_WAITING_FULL)) return;
    Messenger::Broadcast(Keys::ENERGY_PERCENTAGE_SHOW_IN_TASK_BOARD);
}

void FAQController::EnergyStateChange() {
    const ENERGY_STATE state = EnergyUtils::GetEnergyState();
    if (state == ENERGY_STATE::NORM) return;
    // Brings the walk up to date first, so that `step` below is the one now due.
    ShowTutorIfNeed();

    const TUTOR_MAIN step = TutorialUtils::GetCurrentFAQType();
    if (state == ENERGY_STATE::HI_ENERGY && step == ENERGY_WAITING_FULL) {
        if (IsIn(LOCATION_TYPE::DESERT)) {
            // `CheckDesertVisit` completes these two on arrival. The player is already in the
            // desert, so they are marked ahead and will not be asked for.
            Finish({ENERGY_POINTER_MAP_BTN_2, ENERGY_POINTER_DESERT_BTN});
            Messenger::Broadcast(Keys::CLOSE_DIALOG);
        } else {
            AnalyticsUtils::SendTutorEvent(step);
        }
        CompleteCurrentTutor();
    }
    if (state == ENERGY_STATE::LOW_ENERGY && (step == MAIN_DIALOG_SHOW_ENERGY || step == MAIN_POINTER_SHOW_ENERGY)) {
        // Only the dialog step has a character to send away; the pointer step skips this message.
        if (step == MAIN_DIALOG_SHOW_ENERGY) Messenger::Broadcast(Keys::TUTOR_DIALOG_CLOSE);
        AnnouncePointerDone();
        CompleteCurrentTutor();
    }
}

void FAQController::UpdateMachineBought() {
    if (!IsCurrent(MAIN_WAITING_PURCHASE_MACHINE_1)) return;
    DestroyTagged(GameTag::dialogMachineUpgrade);
    const bool isIdle = MachineUtils::GetEnergyConsumption() <= 0;
    // Replaces the player's energy rather than adding to it. An initial consumption of 4 gives 4 *
    // 60 = 240, while idle machines give 250.
    EnergyUtils::SetEnergy(isIdle ? kEnergyWhenIdle : MachineUtils::GetInitialConsumptionForTutor() * kSecondsOfEnergy);
    ReportAndComplete(MAIN_WAITING_PURCHASE_MACHINE_1);
}

void FAQController::TESTetTutorStatus() {
    const bool isWorking =
        MachineUtils::GetFirstActiveSecondaryMachine(MACHINE_SUB_TYPE::DESERT_1) != MACHINE_TYPE::NONE;
    if (!isWorking || !IsCurrent(MAIN_WAITING_PURCHASE_MACHINE_1)) return;
    // Adds to the energy, where `UpdateMachineBought` sets it: a maximum of 500 adds 100.
    EnergyUtils::AppendEnergy(EnergyUtils::GetMaxEnergy() * kTestEnergyShare);
    CompleteCurrentTutor();
}

void FAQController::UpdateFirstOpenWindowChoose() {
    if (!IsCurrent(MAIN_POINTER_NUCLEAR_BLACK_MARKET)) return;
    // Listeners hear this while the step is still current, whereas in `ClickLaboratoryBtn` they
    // hear it after the completion.
    AnnouncePointerDone();
    ReportAndComplete(MAIN_POINTER_NUCLEAR_BLACK_MARKET);
}

// The departure of the character is what finishes a dialog step. The step comes from the bundle,
// not from `_currentFAQ`, and one that is missing or has a product type is ignored.
void FAQController::SkinnedTutorClosed(const Bundle& bundle) {
    const auto tutor = bundle.Get<std::shared_ptr<FAQ>>(BundleKeys::TUTOR);
    if (tutor && tutor->ProductType() == TaskProductType::NONE) CompleteTutor(*tutor);
}

// Puts a fixed step in place without reading the table. It already counts as showing, so
// `ActivateTutor` would not display it.
void FAQController::ActivateFAQ() {
    _currentFAQ = std::make_shared<FAQ>(FAQ_TYPE::POINTER, MAIN_DIALOG_GREETINGS_1, Branch::DESERT);
    _currentFAQ->SetPointer(PointerType::Arrow, GameTag::btnMap).SetViewState(FAQ_VIEW_STATE::SHOWING_NOW);
}

// Skips the location and view state checks of `ActivateTutor`, so it can show a step again.
void FAQController::ShowCurrentTutor() {
    ShowDialog(_currentFAQ, SkinnedTutorNew::kUsualScale);
}

void FAQController::RefreshTutorPointerInfo(const std::shared_ptr<FAQ>& tutor) {
    MakePointer().Setup(tutor, false, tutor->PointerOffsetPosition());
}

void FAQController::ShowAllFAQSubbranches() {
    for (const auto& step : TutorialUtils::GetMainFAQ()) LogStep(*step);
}

void FAQController::ShowAndSpawnFirstActiveFAQ() {
    LogStep(*TutorialUtils::GetFirstActiveFAQ(Branch::DESERT));
}

void FAQController::ShowCurrentFAQ() {
    LogStep(*_currentFAQ);
}

}  // namespace ferrowind
