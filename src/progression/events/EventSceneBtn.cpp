/*
 * Gives an event's HUD button its behaviour from the state of the events and the current location.
 * Start first tries to begin the first event, then checks that the button's own event has begun
 * and whether it has ended, and finally connects the tap. In the ocean a tap opens the ladder, or
 * leads to the map once time is up. Elsewhere it leads into the running event or, after its end,
 * closes it through EventSchedule and lets the next one be scheduled.
 */
#include "progression/events/EventSceneBtn.h"

#include "core/audio/PlaySound.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "progression/events/EventSchedule.h"
#include "progression/events/TimeEvent.h"
#include "state/map/LocationScenes.h"
#include "state/statistics/StatisticUtils.h"
#include "state/wallet/GameUtils.h"
#include "tutorials/views/FAQController.h"
#include "ui/curtain/TransferController.h"
#include "ui/hub/FerrowindDialogsContainer.h"

namespace ferrowind {
namespace {

const ComponentTypes<EventSceneBtn> kTypes;

// May be null, and the callers then simply go without the tutorial.
FAQController* Assistant() {
    return Scene::FindByTag<FAQController>("MainCanvas");
}

void TravelTo(LOCATION_TYPE location) {
    TransferController::RunBehindCurtain([location] { Scene::Load(SceneOf(location)); });
}

void Announce(const Ref<FerrowindDialogsContainer>& hub, GAME_EVENT_TYPE event) {
    // Activation returns NONE when it started nothing, so callers can pass its result straight on.
    if (hub && event != GAME_EVENT_TYPE::NONE) hub->ShowStartGameEventDialog(event);
}

void InitializeFirstGreetingsIfNeed() {
    // An ocean product total of 0 counts as a first visit, so the greeting comes back at each
    // arrival until something has been collected.
    if (StatisticUtils::GetProductEvent() > 0) return;
    if (FAQController* assistant = Assistant()) assistant->ShowOceanEventTutor();
}

/// The statistic of the asteroid's product doubles as the mark of the first visit; the wallet gets nothing.
void FirstStartAsteroidsEventAction() {
    if (GameUtils::GetCurrentLocation() == LOCATION_TYPE::ASTEROID && StatisticUtils::GetProductUniq() <= 0) {
        // The 1 recorded here also keeps IsTurnOf in EventSchedule false until closing the event
        // sets the statistic back to 0.
        StatisticUtils::AppendProductUniq(1);
    }
}

void OpenWindowEventRewards(const Ref<FerrowindDialogsContainer>& hub) {
    // Checked at the tap, because the event can run out while the player is in the ocean. Closing
    // it is only offered outside that scene, hence the trip to the map.
    if (TimeEvent::GetEndEventTime() < Clock::UtcNow()) return TravelTo(LOCATION_TYPE::MAP);
    if (hub) hub->ShowEventReward();
}

}  // namespace

void EventSceneBtn::Describe(Fields& fields) {
    fields.Required("_gameEventType", _gameEventType);
    fields.Optional("_notificator", _notificator);
    fields.Required("_countDownTimer", _countDownTimer);
    fields.Required("_objEventSceneBtn", _objEventSceneBtn);
    fields.Required("_objEventDialogBtn", _objEventDialogBtn);
    fields.Required("_objTimer", _objTimer);
    fields.Required("_txtFinishReward", _txtFinishReward);
}

void EventSceneBtn::Start() {
    GetDialogContainer();
    // Comes before the availability check, so that a first event started here without delay can
    // already count for this button.
    Announce(_dialogsContainer, EventSchedule::ActivateFirstEvent());
    if (!CheckAvailabilityEventAndVisibilityBtn()) GetNode().Destroy();

    const bool inOcean = GameUtils::GetCurrentLocation() == LOCATION_TYPE::OCEAN;
    _objEventSceneBtn->SetActive(!inOcean);
    _objEventDialogBtn->SetActive(inOcean);
    Require<Button>().OnClick.Add(this, PlaySound::CommonClick);
    // Must come before SetUpElsewhere, which reads isWaitingToGetReward to decide whether a
    // countdown is needed.
    CheckEndReward();
    inOcean ? SetUpInOcean() : SetUpElsewhere();
}

void EventSceneBtn::GetDialogContainer() {
    _dialogsContainer = FerrowindDialogsContainer::InScene();
}

bool EventSceneBtn::CheckAvailabilityEventAndVisibilityBtn() const {
    return EventSchedule::HasBegun(_gameEventType);
}

void EventSceneBtn::SetUpInOcean() {
    InitializeFirstGreetingsIfNeed();
    // Repeated because steps are reached and claimed while the scene stays open.
    Every(0, 1, [this] { ActivateNotificatorIfNeed(); });
    Require<Button>().OnClick.Add(this, [this] { OpenWindowEventRewards(_dialogsContainer); });
}

void EventSceneBtn::SetUpElsewhere() {
    FirstStartAsteroidsEventAction();
    // A button that now closes its event has no time left to count.
    if (!isWaitingToGetReward) {
        Every(0, 1, [this] { _countDownTimer->SetText(EventSchedule::TimeLeftText(_gameEventType)); });
    }
    Require<Button>().OnClick.Add(this, [this] {
        // Decided at the tap by the button's own event; both handlers then look at
        // isWaitingToGetReward to choose between entering and closing.
        _gameEventType == GAME_EVENT_TYPE::OCEAN ? OnClickBtnOceanScene() : OnClickBtnAsteroidScene();
    });
}

void EventSceneBtn::CheckEndReward() {
    isWaitingToGetReward = EventSchedule::HasEnded(_gameEventType);
    _objTimer->SetActive(!isWaitingToGetReward);
    _txtFinishReward->SetActive(isWaitingToGetReward);
}

void EventSceneBtn::ActivateNotificatorIfNeed() {
    // Returns before the notificator is touched, as the button is removed in this case.
    if (TimeEvent::Rewards.IsFinishEvent()) return CloseEventBtnIfNeed();
    if (_notificator) _notificator->SetActive(TimeEvent::IsNeedShowNotificatorRewards());
}

void EventSceneBtn::CloseEventBtnIfNeed() {
    // Destroying the node also ends the repeating check, which it owns.
    GetNode().Destroy();
}

void EventSceneBtn::OnClickBtnOceanScene() {
    isWaitingToGetReward ? CloseOceanEvent() : TravelTo(LOCATION_TYPE::OCEAN);
}

void EventSceneBtn::OnClickBtnAsteroidScene() {
    if (isWaitingToGetReward) return FinishAsteroidsEventActions();
    if (_dialogsContainer) _dialogsContainer->ShowDialogMachineUpgradesEvents();
}

void EventSceneBtn::CloseOceanEvent() {
    if (FAQController* assistant = Assistant()) assistant->ShowEndEventTutor();
    // Must precede MakeWayForNextEvent: closing raises the count of finished events and clears the
    // product, and the next event is refused until both are done.
    EventSchedule::CloseOcean();
    MakeWayForNextEvent();
}

void EventSceneBtn::FinishAsteroidsEventActions() {
    // Closing is refused in the asteroid scene and while the event still runs; the button then
    // stays for a later tap.
    if (EventSchedule::TryCloseAsteroid()) MakeWayForNextEvent();
}

void EventSceneBtn::MakeWayForNextEvent() {
    Announce(_dialogsContainer, EventSchedule::ActivateNextEvent());
    // The button goes even if no next event was scheduled, since its own event is closed by now.
    GetNode().Destroy();
}

}  // namespace ferrowind
