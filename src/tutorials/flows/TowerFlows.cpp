/*
 * Leads the player through buying the first floor, then from the finished second floor into the
 * laboratory. Both flows are cut into states, and a state that sends the player elsewhere stores
 * the next one before it parks. The tower itself is asked how far a floor has come, so a state
 * entered late skips the waits whose signals have already passed. `AwaitFloorOpened` holds the
 * part that both flows share, from the end of the build to the broken glass.
 */
#include "tutorials/flows/TowerFlows.h"

#include "core/analytics/AnalyticsVocabulary.h"
#include "core/bus/Signals.h"
#include "state/tower/TowerUtils.h"
#include "state/wallet/GameUtils.h"
#include "tutorials/flows/LessonSpots.h"
#include "tutorials/progress/TutorialUtils.h"
#include "tutorials/runtime/TutorialSceneContainer.h"
#include "tutorials/views/Pointer.h"

namespace ferrowind {
namespace {

using enum SkinType;
using enum TUTOR_MAIN;
using Branch = TUTOR_SUBBRANCH;
constexpr auto kTower = LOCATION_TYPE::TOWNCITY;
constexpr auto kLaboratory = LOCATION_TYPE::LABORATORY;

// clang-format off
constexpr TutorLine kBuyFloor{BANKER, "TUTOR_TOWNCITY_2_1_NEW",
    TOWNCITY_VISIT_1, Branch::TOWNCITY, kTower, "TUTOR_M_BUILD_X_FLOOR", 2};
constexpr TutorLine kFloorIsOpen{ASSISTANT, "TUTOR_DIALOG_FLOOR_END_BUILDING_NEW",
    TOWNCITY_DIALOG_FIRST_FLOOR_INFO, Branch::TOWNCITY, kTower, "TUTOR_M_WAIT_END_BUILDING"};

constexpr TutorLine kLaboratoryFound{ASSISTANT, "TUTOR_DIALOG_LABORATORY_FIND_NEW",
    LABORATORY_DIALOG_SEARCH, Branch::LABORATORY, kLaboratory};
constexpr TutorLine kTryConsole{ASSISTANT, "TUTOR_LABORATORY_GREETINGS_2_1",
    LABORATORY_DIALOG_SEARCH, Branch::LABORATORY, kLaboratory};
constexpr TutorLine kFirstPart{ORVID, "TUTOR_LABORATORY_GREETINGS_4_1_NEW",
    LABORATORY_DIALOG_ABOUT_IT_1, Branch::LABORATORY, kLaboratory};
constexpr TutorLine kFindMoreParts{ORVID, "TUTOR_LABORATORY_GREETINGS_ORVID_NEW_2",
    LABORATORY_DIALOG_ABOUT_IT_1, Branch::LABORATORY, kLaboratory};
// clang-format on

constexpr TutorSpot kFirstGlass = LessonSpots::Of(LessonSpot::FirstGlass);
constexpr TutorSpot kSecondGlass = LessonSpots::Of(LessonSpot::SecondGlass);
constexpr Vec2 kConsole = LessonSpots::Of(LessonSpot::Console).finger;

constexpr double kFloorGift = 1;
constexpr float kSecondsToLookAround = 1.5f;

bool IsTopFloor(TOWER_STATE_LAST_FLOOR state) {
    return TowerUtils::GetStateLastFloor() == state;
}

}  // namespace

bool FloorTutorial::IsFloorOpen(int floor) {
    // The count includes the ground floor. With the ground and first floors open it is 2, so floor
    // 1 is open (2 > 1) and floor 2 is not (2 > 2 fails).
    return TowerUtils::GetOpenFloorCount() > floor;
}

Routine FloorTutorial::AwaitFloorOpened(TutorSpot glass, std::string_view builtEvent) {
    // A floor that is waiting to be opened has already sent its signal, and waiting for another
    // would hold the lesson here.
    if (!IsTopFloor(TOWER_STATE_LAST_FLOOR::WAITING_OPENING)) co_await Await<EndBuildingsFirstFloorSignal>();
    const auto highlight = Highlight(glass);
    // The second floor passes no event, since its state reports all of its events together
    // afterwards.
    if (!builtEvent.empty()) Report(builtEvent);
    // Despite its name this signal is not kept to the first floor: the second floor is awaited
    // with it here, and the third in `TutorMine`.
    co_await Await<CompleteFirstFloorSignal>();
    Hide(highlight);
}

std::optional<Routine> TutorBuyFirstFloor::GetStateTask(int state) {
    switch (state) {
        case 0: return ShowToMapButton();
        case 1: return ShowDialogBankir();
        case 2: return BuyFloor();
        case 3: return EndFloor();
        default: return std::nullopt;
    }
}

Routine TutorBuyFirstFloor::ShowToMapButton() {
    // Stored before parking, because nothing after `Park` in this state moves the flow on.
    TutorialUtils::SetStepIndexTutor(TutorStep::BuyFirstFloor, 1);
    PointAtMap();
    co_await Park();
}

Routine TutorBuyFirstFloor::ShowDialogBankir() {
    HideDirectBuyButtons();
    // The money is in hand before state 2 points at the purchase.
    GameUtils::AppendMoney(kFloorGift, true);
    co_await Say(kBuyFloor);
    TutorialUtils::SetStepIndexTutor(TutorStep::BuyFirstFloor, 2);
}

Routine TutorBuyFirstFloor::BuyFloor() {
    // A floor that is under way, or a first floor that is open, needs no purchase to be waited for.
    if (IsTopFloor(TOWER_STATE_LAST_FLOOR::OPEN) && !IsFloorOpen(1)) {
        // Hidden here as well, since a run can resume at this state without passing through
        // `ShowDialogBankir`.
        HideDirectBuyButtons();
        const auto arrow = PointAt(Stage().buttonBuyFirstFloorPosition);
        co_await Await<StartBuildingsFirstFloorSignal>();
        Report(FirebaseEvents::TutorOffice1Buy);
        Hide(arrow);
    }
    // Reached with or without a purchase in this run; state 3 finds out for itself whether the
    // floor is still being built.
    TutorialUtils::SetStepIndexTutor(TutorStep::BuyFirstFloor, 3);
}

Routine TutorBuyFirstFloor::EndFloor() {
    // An open floor has neither a build nor a glass left to wait for, so the timer's event is
    // skipped with them.
    if (!IsFloorOpen(1)) co_await AwaitFloorOpened(kFirstGlass, FirebaseEvents::TutorOffice1TimerEnd);
    Report(FirebaseEvents::TutorOffice1BreakGlass);
    FinishTask(BUY_FIRST_FLOOR);
    OpenTask(NUCLEAR_DIALOG_BUILD_MANAGER_FLOOR);
    co_await Say(kFloorIsOpen);
    PointAtMap();
    TutorialUtils::SetStepTutor(TutorStep::UpgradeNuclearStation);
}

void TutorBuyFirstFloor::HideDirectBuyButtons() const {
    SetShown(Stage().buttonBuyFirstFloorMoney, false);
    SetShown(Stage().buttonBuyFirstFloorDiamond, false);
}

// This flow stores only sub-step 1, in state 0, and the next step, in state 4. States 1 to 3 store
// nothing here, so a new state among them needs no change to stored numbers unless it comes before
// state 1.
std::optional<Routine> TutorBuildSecondFloor::GetStateTask(int state) {
    switch (state) {
        case 0: return ShowAssistance1();
        case 1: return ShowAssistance2();
        case 2: return ShowPointerOpenLaboratory();
        case 3: return ShowOrvid();
        case 4: return ShowOrvidFindNewData();
        default: return std::nullopt;
    }
}

Routine TutorBuildSecondFloor::ShowAssistance1() {
    if (!IsFloorOpen(2)) co_await AwaitFloorOpened(kSecondGlass);
    // Reported together once the floor is open, so the purchase and the end of the timer are not
    // recorded at the moments when they happened.
    Report(FirebaseEvents::TutorOffice2Buy);
    Report(FirebaseEvents::TutorOffice2TimerEnd);
    Report(FirebaseEvents::TutorOffice2BreakGlass);
    FinishTask(BUY_SECOND_FLOOR);
    OpenTask(LABORATORY_POINTER_LABORATORY);
    TutorialUtils::SetStepIndexTutor(TutorStep::BuySecondFloor, 1);
    Stage().OpenLocationIfClosed(kLaboratory);

    co_await Say(kLaboratoryFound);
    // The player may have moved on during the speech. An arrow to the map is of use only to one
    // who is neither on the map nor in the laboratory already.
    if (GameUtils::CurrentLocation != LOCATION_TYPE::MAP && GameUtils::CurrentLocation != kLaboratory) PointAtMap();
    co_await Park();
}

Routine TutorBuildSecondFloor::ShowAssistance2() {
    // Stays hidden through states 2 and 3, until state 4 shows it again.
    SetMapButtonShown(false);
    Report(FirebaseEvents::TutorLaboratoryMapLocationEnter);
    co_await Say(kTryConsole);
}

Routine TutorBuildSecondFloor::ShowPointerOpenLaboratory() {
    // Taken straight from the stage, since the console is given as a fixed place and not as a
    // marker that `PointAt` could use.
    const Ref<Pointer> arrow = Stage().GetPointer();
    arrow->ActivatePointer(kConsole);
    Report(FirebaseEvents::TutorLaboratoryMapOpenWindow);
    co_await Await<OpenConstructorDialogSignal>();
    Report(FirebaseEvents::TutorLaboratoryMapFlashAppear);
    Hide(arrow);
}

Routine TutorBuildSecondFloor::ShowOrvid() {
    co_await Seconds(kSecondsToLookAround);
    co_await Say(kFirstPart);
    Stage().ShowConstructorDialog();
    co_await Await<CloseConstructorDialogSignal>();
}

Routine TutorBuildSecondFloor::ShowOrvidFindNewData() {
    SetMapButtonShown(true);
    // Started without being waited for, so the tasks and the step move on while the line is still
    // up.
    StartSaying(kFindMoreParts);
    FinishTask(LABORATORY_POINTER_LABORATORY);
    OpenTask(BUY_THIRD_FLOOR);
    TutorialUtils::SetStepTutor(TutorStep::Mine);
    co_await Await<CloseConstructorDialogSignal>();
    if (IsFloorOpen(2)) Stage().ActivateTutorMine();
}

}  // namespace ferrowind
