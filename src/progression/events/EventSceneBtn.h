#pragma once

#include "engine/scene/Component.h"
#include "progression/events/GameEventTypes.h"

namespace ferrowind {

class FerrowindDialogsContainer;
class Label;

/// An event's button in the HUD. It starts the first event, leads to its own while that runs, and closes it once it is
/// over. Which of these applies is settled on arrival in the scene; outside its event the button removes itself.
class EventSceneBtn final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Start() override;

    void GetDialogContainer();
    /// Whether this button's event has begun; one that has ended stays until it is closed.
    bool CheckAvailabilityEventAndVisibilityBtn() const;
    void SetUpInOcean();
    void SetUpElsewhere();
    void CheckEndReward();
    void ActivateNotificatorIfNeed();
    /// Once the whole ladder is claimed the button has nothing left to offer in the ocean.
    void CloseEventBtnIfNeed();

    void OnClickBtnOceanScene();
    void OnClickBtnAsteroidScene();
    void CloseOceanEvent();
    void FinishAsteroidsEventActions();
    void MakeWayForNextEvent();

    GAME_EVENT_TYPE _gameEventType = GAME_EVENT_TYPE::NONE;
    Ref<Node> _notificator;
    Ref<Label> _countDownTimer;
    /// The two looks: one leads to the event, the other to the ladder.
    Ref<Node> _objEventSceneBtn;
    Ref<Node> _objEventDialogBtn;
    Ref<Node> _objTimer;
    Ref<Node> _txtFinishReward;
    Ref<FerrowindDialogsContainer> _dialogsContainer;

    /// The event is over, and a tap closes it.
    bool isWaitingToGetReward = false;
};

}  // namespace ferrowind
