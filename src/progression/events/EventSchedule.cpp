/*
 * Starts and closes the events, and hides their two clocks behind calls that take the event type.
 * The count of finished events doubles as the index in eventsIds whose turn it is. Starting goes
 * through IsTurnOf and then Schedule; closing goes through WindUp, which raises the count and
 * clears the products that would hold the next event back. An event therefore has to be closed
 * before the next can be activated.
 */
#include "progression/events/EventSchedule.h"

#include <algorithm>

#include "core/analytics/AnalyticsUtils.h"
#include "core/config/GameRemoteConfig.h"
#include "machines/catalogue/MachineUtils.h"
#include "progression/events/EventSceneStay.h"
#include "progression/events/EventTasksMachinesUpgrades.h"
#include "progression/events/TimeEvent.h"
#include "progression/events/TimeEventMachines.h"
#include "progression/shop/PremiumPurchaseUtils.h"
#include "state/statistics/StatisticUtils.h"
#include "state/tower/TowerUtils.h"
#include "state/wallet/GameUtils.h"

namespace ferrowind {
namespace {

using enum GAME_EVENT_TYPE;

/// In single precision, so 1,000 pays a hair over 200.
constexpr float kMoneyPerOceanProduct = 0.2f;

// Anything but OCEAN, NONE included, reads the asteroid's clock.
Ticks StartOf(GAME_EVENT_TYPE event) {
    return event == OCEAN ? TimeEvent::GetStartEventTime() : TimeEventMachines::GetStartEventTime();
}

/// Every event before this one is closed, none is running, and nothing has been mined for one.
bool IsTurnOf(std::size_t index) {
    // The size check also covers Schedule, which indexes eventsIds without a test of its own.
    return index < GameRemoteConfig::eventsIds.size() &&
           StatisticUtils::GetCountFinishedEvents() == static_cast<std::int64_t>(index) &&
           GameUtils::GetCurrentActiveEvent() == NONE &&
           StatisticUtils::GetProductEvent() + StatisticUtils::GetProductUniq() <= 0;
}

GAME_EVENT_TYPE Schedule(std::size_t index, int delayHours) {
    // Both kinds of event take their length from this one setting.
    const int hours = GameRemoteConfig::eventsSettingsJson.asteroidEventHoursDeration;
    // Without this the new event's machines could catch up on time left over from an earlier one.
    EventSceneStay::ClearActualEventTimeForIncome();
    if (GameRemoteConfig::eventsIds[index] == static_cast<int>(OCEAN)) {
        TimeEvent::SetTimeEvent(delayHours, hours);
        MachineUtils::InitializeSeaEvent();
        return OCEAN;
    }
    TimeEventMachines::SetTimeEvent(delayHours, hours);
    MachineUtils::InitializeAsteroidEvent();
    return ASTEROID;
}

/// Counts an event as closed, and leaves its products and its offer fresh for the next.
void WindUp() {
    StatisticUtils::SetProductEvent(0);
    StatisticUtils::SetProductUniq(0);
    GameUtils::SetProduct(PRODUCT_TYPE::PRODUCT_EVENT, 0);
    GameUtils::SetProduct(PRODUCT_TYPE::PRODUCT_UNIQ, 0);
    PremiumPurchaseUtils::SetPurchased(PREMIUM_PURCHASE_TYPE::SPECIAL_OFFER, false);
    // Moves the turn on: after the first closing the count is 1, so IsTurnOf(0) no longer holds
    // and IsTurnOf(1) can.
    StatisticUtils::AppendCountFinishedEvents();
}

}  // namespace

Ticks EventSchedule::EndOf(GAME_EVENT_TYPE event) {
    return event == OCEAN ? TimeEvent::GetEndEventTime() : TimeEventMachines::GetEndEventTime();
}

std::string EventSchedule::TimeLeftText(GAME_EVENT_TYPE event) {
    return event == OCEAN ? TimeEvent::GetTimeString() : TimeEventMachines::GetTimeString();
}

bool EventSchedule::HasBegun(GAME_EVENT_TYPE event) {
    // The test for 0 is needed because 0 lies before now, and an unscheduled event would otherwise
    // count as begun. An event still waiting out its delay has not begun.
    return StartOf(event) != 0 && StartOf(event) < Clock::UtcNow();
}

bool EventSchedule::HasEnded(GAME_EVENT_TYPE event) {
    // A cleared end of 0 is also in the past, so the start has to show that the event was
    // scheduled at all.
    return StartOf(event) > 0 && EndOf(event) < Clock::UtcNow();
}

GAME_EVENT_TYPE EventSchedule::ActivateFirstEvent() {
    // Waits until more than one floor is open, then starts entry 0 without delay.
    return TowerUtils::GetOpenFloorCount() > 1 && IsTurnOf(0) ? Schedule(0, 0) : NONE;
}

GAME_EVENT_TYPE EventSchedule::ActivateNextEvent() {
    // A cleared clock adds only zeros here. An event waiting out its delay has times in the
    // future, so the check below keeps a second call from scheduling it anew and pushing its start
    // back.
    const Ticks latest = std::max({StartOf(OCEAN), EndOf(OCEAN), StartOf(ASTEROID), EndOf(ASTEROID)});
    if (latest >= Clock::UtcNow() || !IsTurnOf(1)) return NONE;
    return Schedule(1, GameRemoteConfig::eventsSettingsJson.hoursBetweenEvents);
}

void EventSchedule::CloseOcean() {
    // Read before WindUp, which empties this product in the wallet; 1,000 unspent become about 200
    // money.
    const double unspent = GameUtils::GetProduct(PRODUCT_TYPE::PRODUCT_EVENT);
    GameUtils::AppendMoney(unspent * static_cast<double>(kMoneyPerOceanProduct), true);
    WindUp();
    TimeEvent::ClearEventTime();
    AnalyticsUtils::SendEvent(FirebaseEvents::EventFinishEvent);
}

bool EventSchedule::TryCloseAsteroid() {
    // A refusal changes nothing, so the caller can try again later.
    if (GameUtils::GetCurrentLocation() == LOCATION_TYPE::ASTEROID || TimeEventMachines::IsEventActive()) return false;
    WindUp();
    TimeEventMachines::ClearEventTime();
    const std::string claimed = std::to_string(EventTasksMachinesUpgrades::GetCountCompletedTasks());
    AnalyticsUtils::SendEvent(FirebaseEvents::EventAsteroidFinishEvent, {{EventParameters::FinishedTasks, claimed}});
    return true;
}

}  // namespace ferrowind
