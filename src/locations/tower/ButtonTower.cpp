/*
 * Turns short taps on the tower's buttons into purchases, dialogs or a faster build. Pressing
 * starts a timer; letting go reads it, resets it and, for a tap, runs the action that
 * _typeTowerDialog selects. A purchase passes its gates in order: the builder must accept a floor,
 * then the price must be paid, and only then does building start.
 */
#include "locations/tower/ButtonTower.h"

#include <algorithm>

#include "core/Context.h"
#include "core/ads/AdsHelper.h"
#include "core/analytics/AnalyticsUtils.h"
#include "core/audio/PlaySound.h"
#include "core/bus/Messenger.h"
#include "core/bus/Signals.h"
#include "core/config/Constants.h"
#include "locations/tower/Floor.h"
#include "locations/tower/FloorBuilderController.h"
#include "locations/tower/MoveCamera.h"
#include "locations/tower/TowerRules.h"
#include "state/balance/GameBalance.h"
#include "state/wallet/GameUtils.h"
#include "tutorials/progress/TutorialUtils.h"
#include "ui/hub/FerrowindDialogsContainer.h"

namespace ferrowind {
namespace {

const ComponentTypes<ButtonTower> kTypes;

constexpr float kHoldStep = 0.1f;
constexpr float kLongestTap = 0.15f;

bool IsSpeedUpFree() {
    return TutorialUtils::GetStepTutor() == TutorStep::BuyFirstFloor;
}

void ClosePointers() {
    Messenger::Broadcast(MessengerKeys::POINTER_FORCE_CLOSE_WITHOUT_TUTOR);
}

/// A floor that the player cannot pay for is not built, and nothing else opens.
bool TryCharge(bool forDiamonds) {
    const int floor = TowerRules::NextFloor();
    const MONEY_TYPE currency = forDiamonds ? MONEY_TYPE::DIAMOND : MONEY_TYPE::MONEY;
    const double price = forDiamonds ? static_cast<double>(GameBalance::GetPriceFloorForDiamond(floor))
                                     : GameBalance::GetPriceFloor(floor);
    // TrySpend runs only if CanSpend agrees, and its answer decides whether the floor is built.
    return GameUtils::CanSpend(currency, price) && GameUtils::TrySpend(currency, price);
}

void MaybeShowInterstitial() {
    const bool isDue = Constants::GetRandomValue(0, 100) < Constants::COEFFICIENTS_VIEW_ADS_BUY_FLOOR;
    if (isDue && Context::AdsHelper) Context::AdsHelper->ShowInterstitialIfNeed("buy_floor");
}

}  // namespace

// StartPurchasedFloor makes its own check, so a call during a build starts no second one.
void ButtonTower::BuyFloor() {
    ClosePointers();
    FloorBuilderController::InScene()->StartPurchasedFloor();
}

void ButtonTower::Describe(Fields& fields) {
    fields.Required("_typeTowerDialog", _typeTowerDialog);
    fields.Optional("_touchedScale", _touchedScale);
    fields.Optional("adsText", adsText);
    fields.Optional("singleText", singleText);
}

void ButtonTower::Start() {
    // The other buttons leave here, before adsText and singleText are touched, since both are
    // optional.
    if (_typeTowerDialog != TOWER_BUTTON_TYPE::SPEED_UP_BUILDING) return;
    adsText->SetActive(!IsSpeedUpFree());
    singleText->SetActive(IsSpeedUpFree());
}

void ButtonTower::OnPointerDown(const PointerEvent&) {
    StartRoutine(TimerPutFinger());
    GetNode().SetSquash(_touchedScale);
}

void ButtonTower::OnPointerUp(const PointerEvent& event) {
    // The time grows in steps of 0.1, so one step still counts as a tap, while two make 0.2 and do
    // not. It must be read before Release sets it back to zero.
    const bool isTap = timePut < kLongestTap && !event.cancelled && !MoveCamera::IsDragging();
    Release();
    if (!isTap) return;
    PlaySound::CommonClick();
    Act();
}

Routine ButtonTower::TimerPutFinger() {
    for (;;) {
        co_await Seconds(kHoldStep);
        timePut += kHoldStep;
    }
}

// TimerPutFinger has no end of its own and is stopped here. OnDisable calls this too, so that a
// button hidden under the finger does not come back squashed or with old time on it.
void ButtonTower::Release() {
    GetNode().SetSquash(1);
    StopAllRoutines();
    timePut = 0;
}

void ButtonTower::Act() const {
    using enum TOWER_BUTTON_TYPE;
    switch (_typeTowerDialog) {
        case ADD_FLOOR_MONEY: return Buy(false);
        case ADD_FLOOR_DIAMOND: return Buy(true);
        case ADD_FLOOR_INFO: FerrowindDialogsContainer::InScene()->ShowAddFloorDialogDialog(); return ClosePointers();
        case STATS_FLOOR: return ShowStats();
        case SPEED_UP_BUILDING: return SpeedUp();
        case NONE: return;
    }
}

void ButtonTower::ShowStats() const {
    const auto& floors = FloorBuilderController::InScene()->GetFloor();
    const auto own = std::ranges::find(floors, GetNode().GetInParents<Floor>(), &Ref<Floor>::Get);
    // The floor's place in the builder's list, counted from 0, or -1 if the button is not under a
    // listed floor.
    const int index = own == floors.end() ? -1 : static_cast<int>(own - floors.begin());
    FerrowindDialogsContainer::InScene()->ShowTowerStatsDialog(index);
}

void ButtonTower::Buy(bool forDiamonds) {
    ClosePointers();
    PlaySound::CommonClick();
    const auto builder = FloorBuilderController::InScene();
    // CanBuyFloor is asked first, so that nothing is charged for a floor that cannot be started.
    if (builder->CanBuyFloor() && TryCharge(forDiamonds)) {
        builder->StartPurchasedFloor();
        SendFirebaseEvent(forDiamonds ? "hard" : "soft");
        MaybeShowInterstitial();
    }
    Context::Instance->SignalBus.Fire<StartBuildingsFirstFloorSignal>();
    Context::Instance->SignalBus.Fire<BuyFirstFloorSignal>();
}

void ButtonTower::SpeedUp() {
    // A video takes time, so the builder is checked when the callback runs and not when it is
    // made.
    const auto finish = [builder = FloorBuilderController::InScene()] {
        if (builder) builder->UpdateTimeADS();
    };
    if (IsSpeedUpFree()) return finish();
    if (Context::AdsHelper) Context::AdsHelper->PlayVideo(finish, VideoPlace::SPEED_UP_BUILDING);
}

void ButtonTower::SendFirebaseEvent(std::string_view priceType) {
    AnalyticsUtils::SendEvent(FirebaseEvents::OfficeFloorBuy, {{EventParameters::PriceType, priceType}});
}

}  // namespace ferrowind
