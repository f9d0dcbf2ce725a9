/*
 * Draws a location's state on the map and handles taps on it. MapMarker keeps no copy of the state
 * but asks MapUtils each time, and redraws when a location or the character's level changes.
 * MapMarkerButton reads the state through its marker: an open location loads its scene behind the
 * curtain, one being unlocked ignores the tap, and a locked one gets a remark. For some locations
 * that remark carries a paid unlock, whose broadcast brings the markers up to date.
 */
#include "locations/map/MapMarker.h"

#include "core/Context.h"
#include "core/audio/PlaySound.h"
#include "core/audio/SoundPlayer.h"
#include "core/bus/Messenger.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "progression/tasks/TasksUtils.h"
#include "state/map/LocationScenes.h"
#include "state/map/MapUtils.h"
#include "state/wallet/GameUtils.h"
#include "tutorials/views/FAQController.h"
#include "ui/curtain/TransferController.h"
#include "ui/hub/FerrowindDialogsContainer.h"
#include "ui/timers/CountdownTimer.h"

namespace ferrowind {
namespace {

const ComponentTypes<MapMarker, MapMarkerButton> kTypes;

using enum LOCATION_TYPE;

constexpr Ticks kUnlockingTime = 10 * kTicksPerSecond;
constexpr Color kLockedTint{0.5f, 0.5f, 0.5f, 0.5f};
constexpr std::int64_t kUnlockPrice = 1000;

// A null `unlock` means that the remark is words only and no price is offered.
struct LockRemark {
    const char* term;
    void (*unlock)() = nullptr;
};

LockRemark RemarkOn(LOCATION_TYPE location) {
    switch (location) {
        case JUNGLE: return {"PLAYER_DIALOG_BLOCK_JUNGLE", MapMarkerButton::OpenJungleIfCan};
        case SWAMP: return {"PLAYER_DIALOG_BLOCK_SWAMP"};
        case VOLCANO: return {"PLAYER_DIALOG_BLOCK_VOLCANO", MapMarkerButton::OpenVolcanoIfCan};
        case WINTER: return {"PLAYER_DIALOG_BLOCK_WINTER", MapMarkerButton::OpenAlaskaIfCan};
        case LABORATORY: return {"TUTOR_DIALOG_OPEN_4_FLOOR"};
        default: return {"PLAYER_DIALOG_I_DONT_READY"};
    }
}

void OpenIfCan(LOCATION_TYPE location) {
    // Handed to the dialog for a player who is short of diamonds. It captures the location by
    // value, so it does not depend on this call still running.
    const auto open = [location] {
        MapUtils::LocationSimpleOpen(location, LOCATION_STATE::OPEN);
        Messenger::Broadcast(MessengerKeys::LOCATION_STATE_CHANGED);
    };
    Context::SoundPlayer->PlaySound("click");
    if (GameUtils::CanSpend(MONEY_TYPE::DIAMOND, kUnlockPrice)) {
        // The location is open before the wallet's listeners hear of the payment.
        const auto unlock = [location] { MapUtils::LocationSimpleOpen(location, LOCATION_STATE::OPEN); };
        // The payment can still fail after the check above, and then nothing is broadcast.
        if (GameUtils::TrySpend(MONEY_TYPE::DIAMOND, kUnlockPrice, unlock))
            Messenger::Broadcast(MessengerKeys::LOCATION_STATE_CHANGED);
    } else {
        FerrowindDialogsContainer::InScene()->ShowNoMoneyDialog(open, kUnlockPrice, true);
    }
    Messenger::Broadcast(MessengerKeys::TUTOR_DIALOG_CLOSE);
}

}  // namespace

// The task and the NUCLEAR message go out before the load, which replaces the scene.
void MapMarker::LoadScene(LOCATION_TYPE location) {
    TasksUtils::AppendProgress(TASK_TYPE::CHANGE_LOCATION, 1);
    TasksUtils::BroadcastUpdate(TASK_TYPE::CHANGE_LOCATION);
    if (location == NUCLEAR) Messenger::Broadcast(MessengerKeys::MAP_BTN_NUCLEAR_CLICK);
    if (Scene::Exists(SceneOf(location))) Scene::Load(SceneOf(location));
}

void MapMarker::Describe(Fields& fields) {
    fields.Required("_locationTimer", _locationTimer);
    fields.Required("_locationIcons", _locationIcons);
    fields.Required("_locationsClock", _locationsClock);
    fields.Required("_locationsBlock", _locationsBlock);
    fields.Required("_countdownTimer", _countdownTimer);
    fields.Required("_LocationType", _LocationType);
}

void MapMarker::OnEnable() {
    // A level can open a location while the map is on screen.
    for (const auto key : {MessengerKeys::LOCATION_STATE_CHANGED, MessengerKeys::CHARACTER_LVL_CHANGED}) {
        Messenger::AddListener(key, WhileEnabled(), [this] { RefreshMapMarker(); });
    }
    _countdownTimer->OnCountdownFinish.Add(WhileEnabled(), [this] { UpdateState(); });
}

void MapMarker::Start() {
    RefreshMapMarker();
}

LOCATION_STATE MapMarker::GetCurrentLocationState() const {
    return MapUtils::GetLocationState(_LocationType);
}

// While unlocking it returns early, leaving the icons' tint and the block as they were. The
// countdown gets the saved start, so a refresh four seconds in does not begin the ten seconds
// anew.
void MapMarker::RefreshMapMarker() {
    const bool unlocking = GetCurrentLocationState() == LOCATION_STATE::UNLOCKING;
    _locationTimer->SetActive(unlocking);
    _locationsClock->SetActive(unlocking);
    if (unlocking) {
        return _countdownTimer->StartCountdown(MapUtils::GetStartOpenningLocation(_LocationType), kUnlockingTime);
    }
    for (SpriteRenderer* icon : _locationIcons) icon->SetColor(IsLocationOpen() ? Color{} : kLockedTint);
    _locationsBlock->SetActive(!IsLocationOpen());
}

void MapMarker::UpdateState() {
    // The countdown may finish after the location has already been opened some other way; then
    // there is nothing left to change.
    if (GetCurrentLocationState() != LOCATION_STATE::UNLOCKING) return;
    MapUtils::ChangeLocationState(_LocationType, LOCATION_STATE::OPEN);
    RefreshMapMarker();
}

void MapMarkerButton::Describe(Fields& fields) {
    fields.Required("_mapMarker", _mapMarker);
    fields.Optional("_touchedScale", _touchedScale);
}

// These wrappers each fix one location, because LockRemark holds a plain function pointer, which
// cannot carry a captured value.
void MapMarkerButton::OpenJungleIfCan() {
    OpenIfCan(JUNGLE);
}

void MapMarkerButton::OpenVolcanoIfCan() {
    OpenIfCan(VOLCANO);
}

void MapMarkerButton::OpenAlaskaIfCan() {
    OpenIfCan(WINTER);
}

// The scale set in the scene is kept here, so that each press shrinks from it and not from an
// already shrunken size.
void MapMarkerButton::Start() {
    _initialScale = GetNode().Scale();
}

void MapMarkerButton::OnPointerDown(const PointerEvent&) {
    if (_mapMarker->IsLocationOpen()) GetNode().SetScale(_initialScale * _touchedScale);
}

void MapMarkerButton::OnPointerUp(const PointerEvent& event) {
    // Restored before the early returns, so a cancelled press does not leave the button small.
    GetNode().SetScale(_initialScale);
    if (event.cancelled || _mapMarker->GetCurrentLocationState() == LOCATION_STATE::UNLOCKING) return;
    if (!_mapMarker->IsLocationOpen()) return ShowPlayerDialogAboutBlockedLocation();

    PlaySound::CommonClick();
    // The location is copied and LoadScene is static, so the load does not need the marker to be
    // alive when it runs.
    TransferController::RunBehindCurtain([location = _mapMarker->Location()] { MapMarker::LoadScene(location); });
}

void MapMarkerButton::ShowPlayerDialogAboutBlockedLocation() const {
    const LOCATION_TYPE location = _mapMarker->Location();
    // At this tutorial step the tap on the locked laboratory goes out as a message in place of the
    // usual remark.
    if (location == LABORATORY &&
        FAQController::GetCurrentFAQType() == TUTOR_MAIN::NUCLEAR_POINTER_ON_RESEARCH_CENTER) {
        return Messenger::Broadcast(MessengerKeys::BTN_LABORATORY);
    }
    const auto [term, unlock] = RemarkOn(location);
    if (!unlock) return FAQController::InScene()->ShowPlayerDialog(term);
    FAQController::InScene()->ShowPlayerDialog(term, true, std::to_string(kUnlockPrice), unlock);
}

}  // namespace ferrowind
