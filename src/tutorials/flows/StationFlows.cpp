/*
 * Runs the station's three lessons as coroutines: a first sale, a first refuelling and a first
 * upgrade. GetStateTask maps a state to its routine, and nullopt means that the flow has none for
 * it. A routine speaks a line, points at a button, waits for the signal that the player has acted,
 * then hides the pointer and moves the task list and the stored step on. The order of the waits is
 * the order in which the player must act, and a step stored late leaves earlier work to be played
 * again.
 */
#include "tutorials/flows/StationFlows.h"

#include "core/analytics/AnalyticsVocabulary.h"
#include "core/bus/Signals.h"
#include "engine/scene/Scene.h"
#include "locations/station/NuclearStationsDialog.h"
#include "state/energy/EnergyUtils.h"
#include "tutorials/flows/LessonSpots.h"
#include "tutorials/flows/TowerFlows.h"
#include "tutorials/progress/TutorialUtils.h"
#include "tutorials/runtime/TutorialSceneContainer.h"
#include "tutorials/views/Pointer.h"

namespace ferrowind {
namespace {

using enum SkinType;
using enum TUTOR_MAIN;
using Branch = TUTOR_SUBBRANCH;
constexpr auto kStation = LOCATION_TYPE::NUCLEAR;

// clang-format off
constexpr TutorLine kScientistGreets{ORVID, "TUTOR_NUCLEAR_GREETINGS_1_1",
    MAIN_DIALOG_GREETINGS_3, Branch::DESERT, kStation, "TUTOR_M_GO_TO_NUCLEAR_STATION"};

constexpr TutorLine kFeedReactor{ORVID, "NEW_TUTOR_ENERGY_DIALOG_ORVID_2_NEW",
    ENERGY_DIALOG_ORVID_HELP_REFILL_ENERGY_1, Branch::ENERGY, kStation, "TUTOR_M_REFILL_ENERGY"};
// Names its fields, since it leaves out the branch, the place and the task text that the other
// lines give.
constexpr TutorLine kEnergyGift{.skin = ORVID, .text = "TUTOR_ENERGY_DIALOG_ORVID_3_NEW_2",
    .id = ORVID_ENERGY_GIFT, .position = SkinPosition::Left, .type = FAQ_TYPE::NONE};

constexpr TutorLine kUpgradeStation{ORVID, "NUCLEAR_UPGRADE_DIALOG_UPGRADE_2_NEW",
    NUCLEAR_UPGRADE_DIALOG_UPGRADE_1, Branch::NUCLEAR_UPGRADE, kStation, "TUTOR_M_GO_TO_NUCLEAR_STATION"};
// The closing 3 counts the ground floor: the floor meant is number 2 for `IsFloorOpen`, just as
// the 2 in `kBuyFloor` goes with floor 1.
constexpr TutorLine kBuildSecondFloor{BANKER, "TUTOR_DIALOG_BANK_BUILD_MANAGER_FLOOR_NEW",
    NUCLEAR_DIALOG_BUILD_MANAGER_FLOOR, Branch::NUCLEAR_UPGRADE, kStation, "TUTOR_M_BUILD_X_FLOOR", 3};
// clang-format on

constexpr TutorSpot kEnergyBar = LessonSpots::Of(LessonSpot::EnergyBar);

constexpr float kMarketArrowDelay = 0.15f;
constexpr float kEnergyBarSeconds = 2;

}  // namespace

std::optional<Routine> TutorNuclearStation::GetStateTask(int state) {
    if (state == 0) return ShowOrvid();
    return std::nullopt;
}

Routine TutorNuclearStation::ShowOrvid() {
    SetMapButtonShown(false);
    co_await Say(kScientistGreets);
    // A quick player opens the market before the arrow is there.
    const RoutineHandle pointing = StartInRun(PointAtMarketSoon());
    co_await Await<OpenBlackMarketDialog>();
    // Stopped before the arrow is hidden. A market opened within the 0.15 seconds would otherwise
    // get its arrow after the hiding, with nothing left to remove it.
    pointing.Stop();
    Report(FirebaseEvents::TutorOpenBlackmarketMenu);
    Hide(_marketArrow);

    co_await Await<SellProductASignal>();
    Report(FirebaseEvents::TutorUranSell);
    FinishTask(MAIN_WAITING_SELL_PRODUCT_1);
    OpenTask(MAIN_WAITING_UPGRADE_MAIN_MACHINE_MORE);

    // Listened for only after the sale, so that closing the market counts once something has been
    // sold.
    co_await Await<CloseBlackMarketDialog>();
    SetMapButtonShown(true);
    PointAtMap();
    Report(FirebaseEvents::TutorUpgradeStart);
    TutorialUtils::SetStepTutor(TutorStep::UpgradeMainMachine);
}

Routine TutorNuclearStation::PointAtMarketSoon() {
    co_await Seconds(kMarketArrowDelay);
    // Kept in a field because another routine, `ShowOrvid`, has to hide it.
    _marketArrow = PointAt(Stage().buttonBlackMarketPosition);
    Report(FirebaseEvents::TutorPointBlackmarket);
}

std::optional<Routine> TutorRefuelEnergy::GetStateTask(int state) {
    if (state == 0) return TalkWithOrvid();
    return std::nullopt;
}

Routine TutorRefuelEnergy::TalkWithOrvid() {
    SetMapButtonShown(false);
    co_await Say(kFeedReactor);
    const auto arrow = PointAt(Stage().buttonStationPosition);
    Report(FirebaseEvents::tutorPointStation);
    co_await Await<OpenNuclearStationDialogSignal>();
    Report(FirebaseEvents::TutorOpenReactorMenu);
    Hide(arrow);
    // The signal does not hand over the dialog, so it is looked up in the scene. The lesson goes
    // on without the hint if none is found.
    if (auto* dialog = Scene::Find<NuclearStationsDialog>()) dialog->CheckIfNeedShowTutorHint();

    co_await Await<CloseNuclearStationDialogSignal>();
    Report(FirebaseEvents::TutorReactorFill);
    // Adds the whole maximum and not the missing part, so the gift does not depend on how much the
    // player has just filled in.
    EnergyUtils::AppendEnergy(EnergyUtils::GetMaxEnergy());
    co_await Say(kEnergyGift);
    co_await ShowOffEnergyBar();

    FinishTask(ENERGY_WAITING_FULL);
    OpenTask(ACTIVATE_BONUS_X2);
    SetMapButtonShown(true);
    PointAtMap();
    TutorialUtils::SetStepTutor(TutorStep::UpgradeSecondaryMachine);
}

Routine TutorRefuelEnergy::ShowOffEnergyBar() {
    const Ref<Pointer> highlight = Stage().GetPointer();
    // The fixed place comes first, so a scene without a marked bar still has its hole. `Follow`
    // then ties it to the bar where there is one.
    highlight->ActivateBlackOut(kEnergyBar.centre, kEnergyBar.scale);
    if (Stage().energyTimerPosition) highlight->Follow(*Stage().energyTimerPosition);
    Report(FirebaseEvents::TutorPointEnergy);
    // No action is asked of the player here; the hole goes by itself after two seconds.
    co_await Seconds(kEnergyBarSeconds);
    Hide(highlight);
}

std::optional<Routine> TutorUpgradeNuclearStation::GetStateTask(int state) {
    switch (state) {
        case 0: return ShowOrvid();
        case 1: return WaitUpgradeNuclearStation();
        default: return std::nullopt;
    }
}

Routine TutorUpgradeNuclearStation::ShowOrvid() {
    co_await Say(kUpgradeStation);
    SetShown(Stage().buttonUpgradeNuclearStation, true);
    // Stored once the line has been spoken, so a run resumed from here waits for the upgrade in
    // state 1 without the speech.
    TutorialUtils::SetStepIndexTutor(TutorStep::UpgradeNuclearStation, 1);
}

Routine TutorUpgradeNuclearStation::WaitUpgradeNuclearStation() {
    const auto arrow = PointAt(Stage().buttonUpgradeNuclearStationPosition);
    Report(FirebaseEvents::TutorStationPoint);
    co_await Await<OpenNuclearUpgradeDialogSignal>();
    Report(FirebaseEvents::TutorStationMenuOpen);
    Hide(arrow);

    co_await Await<BuyNuclearUpgradeDialogSignal>();
    Stage().CloseNuclearUpgradeDialog();
    Report(FirebaseEvents::TutorStationUpgrade);
    // This task was opened by `TutorBuyFirstFloor::EndFloor`, so the two flows have to keep naming
    // the same one.
    FinishTask(NUCLEAR_DIALOG_BUILD_MANAGER_FLOOR);
    OpenTask(BUY_SECOND_FLOOR);
    // Stored before the speech: the upgrade is bought by now, and a run cut short during the line
    // must not wait for it again.
    TutorialUtils::SetStepTutor(TutorStep::BuySecondFloor);
    co_await Say(kBuildSecondFloor);
    // The second floor may be open by the time the line ends, and the laboratory's lesson is then
    // activated from here.
    if (FloorTutorial::IsFloorOpen(2)) Stage().ActivateTutorLaboratory();
}

}  // namespace ferrowind
