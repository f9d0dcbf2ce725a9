/*
 * Moves the clock through the life of the ocean and asteroid events: start, end, payout, popups,
 * reward ladder and task list. The two events take turns, and the answer of an activation call
 * tells which one was started, or NONE if nothing could start. Collected event product decides
 * whether an event counts as played. Since the clock only moves when a test moves it, time texts
 * can be compared to the second.
 */
#include "progression/events/EventSchedule.h"

#include "core/config/GameRemoteConfig.h"
#include "engine/base/Log.h"
#include "engine/content/Setup.h"
#include "locations/mine/MineUtils.h"
#include "progression/events/DialogMachineUpgradesTasks.h"
#include "progression/events/EventUtils.h"
#include "progression/events/StartGameEventDialog.h"
#include "progression/events/TimeEvent.h"
#include "progression/events/TimeEventMachines.h"
#include "progression/shop/PremiumPurchaseUtils.h"
#include "state/boosts/MultipliersUtils.h"
#include "state/character/CharacterUtils.h"
#include "state/chests/ChestUtils.h"
#include "state/statistics/StatisticUtils.h"
#include "state/tower/TowerUtils.h"
#include "state/wallet/GameUtils.h"
#include "support/HubTest.h"

namespace ferrowind {
namespace {

using enum GAME_EVENT_TYPE;

class EventScheduleTest : public HubTest {
protected:
    // With a single open floor no event starts, so the second is opened for every test. The first
    // test takes it back to check that rule.
    EventScheduleTest() { TowerUtils::SetOpenFloorCount(2); }

    static void PassHours(double hours) { Clock::Advance(hours * 3600); }
    static void Collect(double amount) { GameUtils::AppendProduct(PRODUCT_TYPE::PRODUCT_EVENT, amount, false); }
};

TEST_F(EventScheduleTest, TheOceanWaitsForTheSecondFloorAndStartsOverOnlyIfUnplayed) {
    TowerUtils::SetOpenFloorCount(1);
    EXPECT_EQ(EventSchedule::ActivateFirstEvent(), NONE);

    TowerUtils::SetOpenFloorCount(2);
    EXPECT_EQ(EventSchedule::ActivateFirstEvent(), OCEAN);
    // The event lasts 120 hours, so 121 hours later it is over. While it runs, another activation
    // gives NONE.
    EXPECT_EQ(EventSchedule::TimeLeftText(OCEAN), "119:59:59");
    EXPECT_EQ(EventSchedule::ActivateFirstEvent(), NONE);

    PassHours(121);
    EXPECT_EQ(EventSchedule::ActivateFirstEvent(), OCEAN);

    // One unit of product is enough to count as played, and then the ended event is not started
    // again.
    Collect(1);
    PassHours(121);
    EXPECT_EQ(EventSchedule::ActivateFirstEvent(), NONE);
    EXPECT_TRUE(EventSchedule::HasEnded(OCEAN));
}

TEST_F(EventScheduleTest, ClosingTheOceanPaysInSinglePrecisionAndSchedulesTheAsteroid) {
    EventSchedule::ActivateFirstEvent();
    Collect(1e9);
    // An empty wallet makes the balance below equal to the payout.
    GameUtils::SetMoney(0);
    PassHours(121);
    EventSchedule::CloseOcean();
    // The payout is a fifth of the product, with 0.2 held as a float, which is really about
    // 0.20000000298. Times 1e9 that gives 200,000,002.98, where a double would give 200,000,000
    // and miss the tolerance of 1.
    EXPECT_NEAR(GameUtils::GetMoney(), 200'000'002.98, 1);

    EXPECT_EQ(EventSchedule::ActivateNextEvent(), ASTEROID);
    EXPECT_EQ(EventSchedule::TimeLeftText(ASTEROID), "139:59:59");
    // The asteroid is already scheduled, so a second request starts nothing.
    EXPECT_EQ(EventSchedule::ActivateNextEvent(), NONE);
}

TEST_F(EventScheduleTest, AnAsteroidNeverVisitedClosesOnceItIsOverAndOffScreen) {
    // The configured order puts the asteroid first, and the ocean follows once the asteroid has
    // closed.
    GameRemoteConfig::eventsIds = {1, 0};
    EXPECT_EQ(EventSchedule::ActivateFirstEvent(), ASTEROID);
    EXPECT_FALSE(EventSchedule::TryCloseAsteroid());

    PassHours(121);
    // The event is over by now, but it may not close while the player is still at its location.
    // Moving to the map is all that changes before the next try succeeds.
    GameUtils::CurrentLocation = LOCATION_TYPE::ASTEROID;
    EXPECT_FALSE(EventSchedule::TryCloseAsteroid());

    GameUtils::CurrentLocation = LOCATION_TYPE::MAP;
    EXPECT_TRUE(EventSchedule::TryCloseAsteroid());
    EXPECT_FALSE(EventSchedule::HasBegun(ASTEROID));
    EXPECT_EQ(EventSchedule::ActivateNextEvent(), OCEAN);
}

TEST_F(EventScheduleTest, EachEventHasAPopupThatShowsOnceAndClosesADayAfterTheEnd) {
    // Both events last one hour, so their popups should go 25 hours after the start. At 24.9 hours
    // they are still up, and at 25.1 both references are empty.
    TimeEvent::SetTimeEvent(0, 1);
    TimeEventMachines::SetTimeEvent(0, 1);
    const Ref<Dialog> ocean = Hub().ShowStartGameEventDialog(OCEAN);
    const Ref<Dialog> asteroid = Hub().ShowStartGameEventDialog(ASTEROID);
    EXPECT_EQ(Hub().ShowStartGameEventDialog(OCEAN), nullptr);

    PassHours(24.9);
    Step();
    EXPECT_TRUE(ocean && asteroid);
    PassHours(0.2);
    Step();
    EXPECT_FALSE(ocean || asteroid);

    EventUtils::SetAsNonShown(OCEAN);
    EXPECT_FALSE(EventUtils::IsShown(OCEAN));
    EXPECT_THROW(ferrowind::Setup<GameEventConfig>::Get().Get(NONE), std::invalid_argument);

    // An event with no row in the table leaves the popup up and unmarked, rather than ending the game.
    std::string logged;
    const Log::ErrorWatch missingRow([&logged](const std::string& message) { logged = message; });
    const Ref<Dialog> blank = Hub().ShowStartGameEventDialog(NONE);
    Step();
    EXPECT_TRUE(blank);
    EXPECT_EQ(logged, "Can not get configuration with type:[NONE]");
    EXPECT_FALSE(EventUtils::IsShown(NONE));
}

TEST_F(EventScheduleTest, TheLadderPaysEveryKindOfStock) {
    // The order of this list is the order of the expected gains further down, so a new stock has
    // to be added in both places.
    const auto stocks = [] {
        return std::vector<std::int64_t>{
            MultipliersUtils::GetAmountMultiplier(MULTIPLIERS_TYPE::MULTIPLIER_X4),
            MultipliersUtils::GetAmountMultiplier(MULTIPLIERS_TYPE::MULTIPLIER_X6),
            PremiumPurchaseUtils::GetFreeRewardTicket(),
            MineUtils::GetCountTools(MineGameToolType::PICK),
            MineUtils::GetCountTools(MineGameToolType::DYNAMITE),
            MineUtils::GetCountTools(MineGameToolType::BOMB),
            ChestUtils::GetCountChests(CHEST_TYPE::NORMAL),
            ChestUtils::GetCountChests(CHEST_TYPE::UNIQUE),
            ChestUtils::GetCountChests(CHEST_TYPE::RARE),
        };
    };
    const auto before = stocks();
    // Rewards are handed out directly from the table, without collecting product to reach the
    // steps.
    for (const EventsReward& step : EventRewards::GetSteps())
        EventUtils::AppendReward(step.rewardType, step.rewardCount);

    auto gained = stocks();
    // Subtracts the earlier counts, so whatever a new game starts with does not matter.
    std::ranges::transform(gained, before, gained.begin(), std::minus{});
    EXPECT_THAT(gained, testing::ElementsAre(1, 3, 1, 5, 10, 15, 1, 1, 1));
    EXPECT_EQ(CharacterUtils::GetCostumeState(COSTUME_TYPE::GREEN), COSTUME_STATE::OPEN);
}

TEST_F(EventScheduleTest, TheTaskListsDeveloperOperationsLeaveNoClaimBehind) {
    auto& dialog = dynamic_cast<DialogMachineUpgradesTasks&>(*Hub().ShowDialogMachineUpgradesEvents());
    Step();
    // The rows are looked up anew at each call, because the operations below reorder and remove
    // them.
    const auto rows = [&] { return dialog.GetNode().GetAllInChildren<MachineUpgradeTaskElement>(); };
    const MachineUpgradeTaskElement* third = rows().at(2);
    dialog.Test();
    // The developer operation moves the third row to the end and must not count it as completed.
    EXPECT_EQ(rows().back(), third);
    EXPECT_EQ(EventTasksMachinesUpgrades::GetCountCompletedTasks(), 0);

    // Puts a claim and a finished event in place, so the zeros after ClearAsteroidEvent prove that
    // both were reset.
    rows().front()->SetCompleteTask();
    StatisticUtils::AppendCountFinishedEvents();
    DialogMachineUpgradesTasks::ClearAsteroidEvent();
    EXPECT_EQ(EventTasksMachinesUpgrades::GetCountCompletedTasks(), 0);
    EXPECT_EQ(StatisticUtils::GetCountFinishedEvents(), 0);

    dialog.ClearElements();
    // The removed rows need a frame to be gone before they are counted.
    Step();
    EXPECT_THAT(rows(), testing::IsEmpty());
}

TEST_F(EventScheduleTest, ArabicNamesTheLevelBeforeTheMachine) {
    const MachineUpgradeTask& task = EventTasksMachinesUpgrades::GetTasks().back();
    // The Arabic text has to end with the level, then the machine, for the last task in the table.
    EXPECT_THAT(DescribeMachineTask(task, "ar"), testing::EndsWith(": 499 - PULSAR"));
}

}  // namespace
}  // namespace ferrowind
