/*
 * Runs three desert lessons of the tutorial as coroutines. GetStateTask turns a state number into
 * the routine for that part of a lesson. A routine says its lines, points at or highlights what
 * the player should use, waits for the signal that it was done, and moves the tasks and analytics
 * along. The last routine of each lesson ends by setting the next tutorial step. Some tasks are
 * opened in one routine and finished in a later one, so the states depend on their order.
 */
#include "tutorials/flows/DesertFlows.h"

#include "core/analytics/AnalyticsVocabulary.h"
#include "core/bus/Messenger.h"
#include "core/bus/Signals.h"
#include "machines/catalogue/MachineUtils.h"
#include "state/map/LocationUtils.h"
#include "state/map/MapUtils.h"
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
constexpr auto kDesert = LOCATION_TYPE::DESERT;

// clang-format off
constexpr TutorLine kBankerGreets{BANKER, "NEW_TUTOR_GREETINGS_1_1",
    MAIN_DIALOG_GREETINGS_1, Branch::DESERT, kDesert, "TUTOR_M_DESERT_GREETINGS", FAQ::kNoCount, SkinPosition::RightTop};
constexpr TutorLine kAssistantGreets{ASSISTANT, "NEW_TUTOR_GREETINGS_3_1",
    MAIN_DIALOG_GREETINGS_2, Branch::DESERT, kDesert, "TUTOR_M_DESERT_GREETINGS"};
constexpr TutorLine kGoAndSell{ASSISTANT, "TUTOR_FIRST_OPEN_MAP_1",
    MAIN_DIALOG_GO_MAP_1, Branch::DESERT, kDesert, "TUTOR_M_GO_TO_NUCLEAR_STATION"};

constexpr TutorLine kUpgradeDrill{ASSISTANT, "TUTOR_FIRST_YOU_HAVE_MONEY",
    MAIN_DIALOG_UPGRADE_MAIN_MACHINE, Branch::DESERT, kDesert, "TUTOR_M_UPGRADE_MAIN_MACHINE"};
constexpr TutorLine kKeepUpgrading{ASSISTANT, "TUTOR_UPGRADE_5LVL_MAIN_MACHINE",
    MAIN_DIALOG_UPGRADE_MAIN_MACHINE_MORE, Branch::DESERT, kDesert, "TUTOR_M_UPGRADE_MAIN_MACHINE"};
constexpr TutorLine kBuyMachine{ASSISTANT, "TUTOR_BUY_SECONDARY_MACHINE",
    MAIN_DIALOG_PURCHASE_MACHINE_1, Branch::DESERT, kDesert, "TUTOR_M_BUY_SECONDARY_MACHINE"};
constexpr TutorLine kNeedsEnergy{ASSISTANT, "NEW_TUTOR_ENERGY_DIALOG_WARNING_NEW",
    MAIN_DIALOG_SHOW_ENERGY, Branch::DESERT, kDesert, "TUTOR_M_REFILL_ENERGY"};

constexpr TutorLine kFullPower{ASSISTANT, "TUTOR_ENERGY_DIALOG_HELPER_NEW",
    ENERGY_DIALOG_FULL_1, Branch::ENERGY, kDesert, "TUTOR_M_FULL_ENERGY"};
constexpr TutorLine kTryBoost{ASSISTANT, "TUTOR_IMP_UPGRADE_SECONDARY_MACHINE_1_2",
    ENERGY_DIALOG_UPGRADE_MACHINE_1, Branch::ENERGY, kDesert, "TUTOR_M_UPGRADE_SECONDARY_MACHINE_0"};
constexpr TutorLine kUpgradeMachine{ASSISTANT, "TUTOR_IMP_UPGRADE_SECONDARY_MACHINE_1_1",
    ENERGY_DIALOG_UPGRADE_MACHINE_1, Branch::ENERGY, kDesert, "TUTOR_M_UPGRADE_SECONDARY_MACHINE_0"};
constexpr TutorLine kComeToTower{BANKER, "TUTOR_TOWNCITY_1_1_NEW",
    TOWNCITY_DIALOG_1, Branch::TOWNCITY, kDesert, "TUTOR_M_GO_TO_TOWNCITY", 15000};
// clang-format on

constexpr TutorSpot kTakeButton = LessonSpots::Of(LessonSpot::TakeButton);
constexpr TutorSpot kBuyButton = LessonSpots::Of(LessonSpot::BuyButton);
constexpr TutorSpot kMachineBar = LessonSpots::Of(LessonSpot::MachineBar);

constexpr float kPauseBetweenGreetings = 0.75f;
// Added whatever the player already holds, unlike the gift below.
constexpr double kUpgradeGift = 777;
/// Given to a player who has less than this.
constexpr double kMachineGift = 1000;

}  // namespace

// States 0 to 2 are the lesson in playing order; any other number has no routine. The numbers
// passed to SetStepIndexTutor in this code refer to the same kind of switch, so renumbering the
// cases means changing those calls too.
std::optional<Routine> TutorDesertCollectUranus::GetStateTask(int state) {
    switch (state) {
        case 0: return ShowFirstBankir();
        case 1: return ShowCollectUranus();
        case 2: return Collect5ProductA();
        default: return std::nullopt;
    }
}

// The map button hidden here stays hidden until Collect5ProductA shows it again, and the task
// opened at the end is finished there as well.
Routine TutorDesertCollectUranus::ShowFirstBankir() {
    SetMapButtonShown(false);
    co_await Say(kBankerGreets);
    co_await Seconds(kPauseBetweenGreetings);
    co_await Say(kAssistantGreets);
    OpenTask(MAIN_WAITING_COLLECT_PRODUCT_1);
}

Routine TutorDesertCollectUranus::ShowCollectUranus() {
    const auto highlight = Highlight(kTakeButton);
    // The first collection only removes the highlight. The lesson then goes on to wait for the
    // larger amount.
    co_await Await<CollectProduct>();
    Report(FirebaseEvents::TutorUranCollectStart);
    Hide(highlight);

    // The check is switched on just for this wait and off again once the signal arrives, so it
    // does not run on into the next state.
    Stage().CheckCollectUranus(true);
    co_await Await<CompleteProductAMore5Signal>();
    Stage().CheckCollectUranus(false);
    Report(FirebaseEvents::TutorUranCollectDone);
}

Routine TutorDesertCollectUranus::Collect5ProductA() {
    FinishTask(MAIN_WAITING_COLLECT_PRODUCT_1);
    co_await Say(kGoAndSell);
    OpenTask(MAIN_WAITING_SELL_PRODUCT_1);
    // Undoes the hiding from state 0, and comes before the pointer that sends the player to the
    // map.
    SetMapButtonShown(true);
    PointAtMap();
    Report(FirebaseEvents::TutorUranFirstSellMapStart);
    // Comes last, after the line, the task and the pointer, because it moves the tutorial on to
    // another step.
    TutorialUtils::SetStepTutor(TutorStep::SellUranus);
}

std::optional<Routine> TutorDesertUpgradeMachine::GetStateTask(int state) {
    switch (state) {
        case 0: return UpgradeMachine();
        case 1: return UpgradeMachineToLevel2();
        case 2: return WaitBuyMachine();
        default: return std::nullopt;
    }
}

Routine TutorDesertUpgradeMachine::UpgradeMachine() {
    SetMapButtonShown(false);
    co_await Say(kUpgradeDrill);
    const auto arrow = PointAt(Stage().mainMachinePosition);
    Report(FirebaseEvents::TutorPointMainMachine);

    co_await Await<OpenUpgradeMainMachineDialogSignal>();
    // The gift waits until the dialog is open: a player with 50 then has 827. It belongs to this
    // state, so running the state again gives it again.
    GameUtils::AppendMoney(kUpgradeGift, true);
    const auto highlight = HighlightInDialog(kBuyButton);

    co_await Await<UpgradeMainMachineSignal>();
    Report(FirebaseEvents::TutorMainMachineUpgrade);
    // This arrow stays through the opening of the dialog and goes only after the upgrade, together
    // with the highlight inside the dialog.
    Hide(arrow);
    Hide(highlight);
    co_await Say(kKeepUpgrading);
}

// The step index moves to 2, the number of WaitBuyMachine, before the dialog is closed and the
// last line is said. A replay after that point starts with the purchase.
Routine TutorDesertUpgradeMachine::UpgradeMachineToLevel2() {
    co_await Await<UpgradeMainMachineToLevel2Signal>();
    Report(FirebaseEvents::TutorMainMachineLvl2);
    FinishTask(MAIN_WAITING_UPGRADE_MAIN_MACHINE_MORE);
    OpenTask(MAIN_WAITING_PURCHASE_MACHINE_1);
    // A replay from the start would ask for a level that the drill already has.
    TutorialUtils::SetStepIndexTutor(TutorStep::UpgradeMainMachine, 2);
    Stage().CloseUpgradeMainMachineDialog();
    co_await Say(kBuyMachine);
}

// With 999 the player is given the full 1000 and has 1999; with exactly 1000 nothing is added. The
// steps after the purchase check run whether the machine was bought just now or earlier.
Routine TutorDesertUpgradeMachine::WaitBuyMachine() {
    // The top-up comes with every run of this state, like the lesson's other gifts.
    if (GameUtils::GetMoney() < kMachineGift) GameUtils::AppendMoney(kMachineGift, true);
    // Level 0 means that the machine is not bought yet. On a replay after the purchase the wait
    // must be skipped, since the signal for buying the first machine would not come again and the
    // lesson would stand still.
    if (MachineUtils::GetMachineLVL(MACHINE_TYPE::MACHINE_DESERT_1a) < 1) co_await AwaitMachinePurchase();
    FinishTask(MAIN_WAITING_PURCHASE_MACHINE_1);
    Messenger::Broadcast(MessengerKeys::ENERGY_MACHINE_CHANGED);

    co_await Say(kNeedsEnergy);
    OpenTask(ENERGY_WAITING_FULL);
    SetMapButtonShown(true);
    PointAtMap();
    TutorialUtils::SetStepTutor(TutorStep::RefuleEnergy);
}

// The place is unlocked and the change announced before the arrow points there, so the player is
// sent to a place that can be used. The two waits follow the player's order: open the dialog, then
// buy.
Routine TutorDesertUpgradeMachine::AwaitMachinePurchase() {
    LocationUtils::SetMachinePlaceState(MACHINE_SUB_TYPE::DESERT_1, MACHINE_PLACE_STATE::UNLOCKED);
    Messenger::Broadcast(MessengerKeys::MACHINE_PLACE_CHANGED);
    const auto arrow = PointAt(Stage().firstSecondaryMachinePosition);
    Report(FirebaseEvents::TutorPoint2ndMachinePlace);
    co_await Await<OpenUpgradeSecondaryMachinesDialogSignal>();
    // The arrow points at the scene, so it goes as soon as the dialog opens, without waiting for
    // the purchase.
    Hide(arrow);

    co_await Await<BuyFirstSecondaryMachineSignal>();
    Report(FirebaseEvents::TutorBuy2ndMachine);
    Stage().CloseUpgradeSecondaryMachineDialog();
}

std::optional<Routine> TutorUpgradeSecondaryMachine::GetStateTask(int state) {
    switch (state) {
        case 0: return UpgradeMachine();
        case 1: return ActivateBusterX2();
        case 2: return UpgradeMachine2();
        default: return std::nullopt;
    }
}

Routine TutorUpgradeSecondaryMachine::UpgradeMachine() {
    co_await Say(kFullPower);
    const auto highlight = Highlight(kMachineBar);
    Report(FirebaseEvents::Tutor2ndmachineFade);
    // The index moves on before the wait, not after it, so a replay from here starts with
    // ActivateBusterX2 even if nothing has been collected.
    TutorialUtils::SetStepIndexTutor(TutorStep::UpgradeSecondaryMachine, 1);
    co_await Await<CollectProductMachine1ASignal>();
    Report(FirebaseEvents::Tutor2ndmachineCollect);
    Hide(highlight);
}

Routine TutorUpgradeSecondaryMachine::ActivateBusterX2() {
    co_await Say(kTryBoost);
    // The boost button takes the place of the cheap upgrade before the arrow is set. This routine
    // does not swap them back.
    SetShown(Stage().buttonActivateBusterX2, true);
    SetShown(Stage().buttonCheapUpgrade, false);
    const auto arrow = PointAt(Stage().activateBusterX2Position);
    co_await Await<WaitActivateBusterX2Signal>();
    Report(FirebaseEvents::TutorX2Active);
    FinishTask(ACTIVATE_BONUS_X2);
    // Stays open across the change of state; UpgradeMachine2 finishes it.
    OpenTask(TOWNCITY_DIALOG_1);
    // Set only once the boost is active, so a replay before that repeats this routine, and one
    // after it starts with UpgradeMachine2.
    TutorialUtils::SetStepIndexTutor(TutorStep::UpgradeSecondaryMachine, 2);
    Hide(arrow);
}

Routine TutorUpgradeSecondaryMachine::UpgradeMachine2() {
    // A machine already at level 2 or higher skips both the request and the wait, which would
    // otherwise hold up a player who upgraded early or is replaying the state.
    if (MachineUtils::GetMachineLVL(MACHINE_TYPE::MACHINE_DESERT_1a) <= 1) co_await AwaitMachineUpgrade();
    FinishTask(TOWNCITY_DIALOG_1);
    OpenTask(BUY_FIRST_FLOOR);
    Report(FirebaseEvents::TutorUpgrade2ndMachine);

    co_await Say(kComeToTower);
    SetMapButtonShown(true);
    Report(FirebaseEvents::TutorOfficePoint);
    PointAtMap();
    // The tower's location has to be open on the map before the tutorial moves on to buying a
    // floor there.
    MapUtils::ChangeLocationState(LOCATION_TYPE::TOWNCITY, LOCATION_STATE::OPEN);
    TutorialUtils::SetStepTutor(TutorStep::BuyFirstFloor);
}

Routine TutorUpgradeSecondaryMachine::AwaitMachineUpgrade() {
    co_await Say(kUpgradeMachine);
    const auto arrow = PointAt(Stage().firstSecondaryMachinePosition);
    Report(FirebaseEvents::TutorPoint2ndMachine);
    co_await Await<OpenUpgradeSecondaryMachinesDialogSignal>();
    Hide(arrow);
    // Waits for level 2, which is also what the caller tests, so a replay after this signal does
    // not ask for the upgrade again.
    co_await Await<UpgradeSecondaryMachineToLevel2Signal>();
    Messenger::Broadcast(MessengerKeys::POINTER_FORCE_CLOSE_WITHOUT_TUTOR);
    Stage().CloseUpgradeSecondaryMachineDialog();
}

}  // namespace ferrowind
