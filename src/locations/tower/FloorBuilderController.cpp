/*
 * Runs the building of floors, from the purchase through the crane and the dome to the opened
 * floor. A purchase takes the animated way: BuildNewLevel hangs a dome on the hook, and LandDome
 * sets it down and starts its tiles. Start, robot upgrades, new drones and the speed-up go through
 * InitializeFloors, which replaces the dome with one worked out from the stored state and start
 * time. The dome calls EndConstruction when the player opens it. The stored state thus goes from
 * OPEN to BULDING to WAITING_OPENING and back.
 */
#include "locations/tower/FloorBuilderController.h"

#include <algorithm>
#include <cmath>

#include "core/Context.h"
#include "core/bus/Messenger.h"
#include "core/bus/Signals.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "locations/tower/BuildingDome.h"
#include "locations/tower/BuildingRobot.h"
#include "locations/tower/Floor.h"
#include "locations/tower/TowerRules.h"
#include "progression/shop/PremiumPurchaseUtils.h"
#include "state/tower/TowerUtils.h"

namespace ferrowind {
namespace {

const ComponentTypes<FloorBuilderController> kTypes;

using enum TOWER_STATE_LAST_FLOOR;
using TowerRules::NextFloor;

constexpr int kRobotButtonFloor = 5;
constexpr int kLastFloorWithoutOffer = 3;
/// Added to the countdown of a fresh build, for the crane's descent.
constexpr double kDeliverySeconds = 5;
constexpr float kSignalDelay = 1;

constexpr float kCraneAboveFloor = 4;
constexpr float kCraneClimbSeconds = 5;
constexpr float kCableY = -0.885f;
constexpr Vec2 kParkedCable{8.47f, -1.45f};
constexpr float kSignOffsetX = 1;
constexpr float kRaisedHookY = -1.6f;
/// How far the block is above the hook's origin, unless it holds a dome.
constexpr float kBlockHeight = 1.75f;
constexpr float kCraneMoveSeconds = 1;
constexpr float kDescentSeconds = 3;

bool IsState(TOWER_STATE_LAST_FLOOR state) {
    return TowerUtils::GetStateLastFloor() == state;
}

// Negative if the stored start is later than the clock, which CreateBuildingDome allows for.
std::int64_t ElapsedSeconds() {
    return Clock::SecondsSince(TowerUtils::GetStartBuild());
}

void ShowRobotButton(bool shown) {
    if (const Node* wrapper = Scene::FindByTag("btnUpgradeDrone")) wrapper->Child(0).SetActive(shown);
}

void RestoreRobotButton() {
    ShowRobotButton(NextFloor() >= kRobotButtonFloor);
}

/// At once, so that it has had its last word before anything replaces it.
void Remove(Node* node) {
    if (!node) return;
    node->SetActive(false);
    node->Destroy();
}

}  // namespace

Ref<FloorBuilderController> FloorBuilderController::InScene() {
    return Scene::Find<FloorBuilderController>();
}

void FloorBuilderController::SignalDire() {
    Context::Instance->SignalBus.Fire<EndBuildingsFirstFloorSignal>();
}

void FloorBuilderController::Describe(Fields& fields) {
    fields.Required("_floors", _floors);
    fields.Required("_buildingRobots", _buildingRobots);
    fields.Required("_buildingDome", _buildingDome);
    fields.Required("_adsSpeedUpBuildings", _adsSpeedUpBuildings);
    fields.Required("_crane", _crane);
    fields.Required("_cable", _cable);
    fields.Required("_hook", _hook);
    fields.Required("_hookBlock", _hookBlock);
}

// The basic robots must come first in _buildingRobots and the gold ones after them, because
// without the purchase only the front of the list is used.
std::span<const Ref<BuildingRobot>> FloorBuilderController::GetRobots() const {
    return std::span(_buildingRobots).first(_hasGoldRobots ? _buildingRobots.size() : TowerRules::kBasicRobots);
}

Floor& FloorBuilderController::GetLastFloor() const {
    return *_floors.at(static_cast<std::size_t>(LastFloorIndex()));
}

// NextFloor is the index of the floor in work, so the last open one is just below it. With 10
// floors, a NextFloor of 4 gives 3, and 10 gives 9, the top of a complete tower.
int FloorBuilderController::LastFloorIndex() const {
    return std::min(NextFloor(), static_cast<int>(_floors.size())) - 1;
}

double FloorBuilderController::GetTimeBuilding() const {
    return _timeToBuildFloor - static_cast<double>(ElapsedSeconds());
}

bool FloorBuilderController::CanBuyFloor() const {
    return IsState(OPEN) && !IsComplete();
}

void FloorBuilderController::StartPurchasedFloor() {
    if (!CanBuyFloor()) return;
    ShowRobotButton(false);
    BuildNewLevel();
    GetLastFloor().OffAllFloorObjects();
    Messenger::Broadcast(MessengerKeys::TOWNCITY_FLOOR_START_BUILDING);
    Messenger::Broadcast(MessengerKeys::MONEY_CHANGED_WITHOUT_ANIMATION);
}

// The tiles are not touched directly: the stored start is rewritten and the dome is made anew from
// it. PlaceCrane does not move the cable, so it is parked here.
void FloorBuilderController::UpdateTimeADS() {
    if (!IsState(BULDING)) return;
    _cable->SetLocalPosition(kParkedCable);
    TowerUtils::SetStartBuild(
        TowerRules::FinishedStart(TowerUtils::GetStartBuild(), Clock::UtcNow(), _timeToBuildFloor));
    InitializeFloors();
}

void FloorBuilderController::EndConstruction() {
    _isActivTimer = false;
    _currentBuildingDome = nullptr;
    // Robots still at tiles, when the glass opens before they are done, fly home rather than hang beside a floor
    // that is no longer built.
    SendRobotsHome();
    MoveCableRight();

    // The calls below ask for NextFloor again, so the count must be stored first. GetLastFloor
    // then gives the floor just opened.
    TowerUtils::SetOpenFloorCount(NextFloor() + 1);
    TowerUtils::SetStateLastFloor(OPEN);
    if (!IsComplete()) GetLastFloor().ActiveButtonAddFloor(true, NextFloor());
    _crane->SetActive(!IsComplete());
    // The exchange sets the flag while reading it, so later floors do not fire the signal again.
    if (!std::exchange(isSignalFire, true)) Context::Instance->SignalBus.Fire<CompleteFirstFloorSignal>();
}

void FloorBuilderController::SendRobotsHome() const {
    for (const auto& robot : _buildingRobots) robot->GoBack();
}

// With an action the cable is moved even if it is parked already, because the action runs from the
// tween's end. Without one, a parked cable only loses its speed-up button and no sound starts.
void FloorBuilderController::MoveCableRight(Action action) {
    if (_cable->LocalPosition() == kParkedCable && !action) return Remove(_currentAdsSpeedUpBuildings);
    MoveCable(kParkedCable, kCraneMoveSeconds).OnComplete([this, action = std::move(action)] {
        Remove(_currentAdsSpeedUpBuildings);
        StopSounds();
        if (action) action();
    });
}

void FloorBuilderController::OnEnable() {
    using enum MessengerKeys;
    Messenger::AddListener(ROBOTS_LEVEL_UPGRADE, WhileEnabled(), [this] { UpdateTimeBuild(); });
    Messenger::AddListener(CHANGE_TIME_OFFER, WhileEnabled(), ShowOfferAfterPurchasing3Floor);
    Messenger::AddListener(BUY_DRONES, WhileEnabled(), [this] {
        HireRobots();
        if (IsState(BULDING)) InitializeFloors();
    });
    // A complete tower has no floor in work, and FloorInWork would throw there.
    _currentPositionFloor = (IsComplete() ? GetLastFloor() : FloorInWork()).GetNode().Position();
}

void FloorBuilderController::OnDisable() {
    Tweens::Kill(_cable);
}

void FloorBuilderController::Start() {
    // Build time depends on the number of robots, so they are counted before a dome is made.
    HireRobots();
    InitializeFloors();
}

// _isActivTimer is false while the crane still carries a fresh dome, so coming back at that moment
// does not cut the delivery short.
void FloorBuilderController::OnPause(bool paused) {
    // The tiles go by game time, which has not kept up with the wall clock.
    if (!paused && _isActivTimer && IsState(BULDING) && GetTimeBuilding() <= 0) InitializeFloors();
}

bool FloorBuilderController::IsComplete() const {
    return NextFloor() >= std::ssize(_floors);
}

Floor& FloorBuilderController::FloorInWork() const {
    return *_floors.at(static_cast<std::size_t>(NextFloor()));
}

int FloorBuilderController::GetCountTile() const {
    return FloorInWork().GetCountTile();
}

void FloorBuilderController::HireRobots() {
    _hasGoldRobots = PremiumPurchaseUtils::IsPurchased(PREMIUM_PURCHASE_TYPE::GOLD_DRONES);
    for (const auto& robot : GetRobots()) robot->SetRobotType(TowerUtils::GetRobotsType());
}

void FloorBuilderController::InitializeFloors() {
    // The old dome stores its tile count as it is switched off, so it must go before
    // CreateBuildingDome stores the new count.
    if (_currentBuildingDome) Remove(&_currentBuildingDome->GetNode());
    for (const auto& floor : std::span(_floors).first(static_cast<std::size_t>(LastFloorIndex() + 1))) {
        floor->ActivSpriteFloor();
        floor->OffAllFloorObjects();
    }
    // A complete tower has no use for the crane, which would otherwise stand idle over its roof.
    if (IsComplete()) return _crane->SetActive(false);

    PlaceCrane();
    RestoreRobotButton();
    _isActivTimer = IsState(BULDING);
    if (IsState(OPEN)) return GetLastFloor().ActiveButtonAddFloor(true, NextFloor());

    // Only a build that was already over is announced late; one that ends with the new dome says so itself.
    const bool wasWaiting = IsState(WAITING_OPENING);
    CreateBuildingDome();
    if (wasWaiting) {
        After(kSignalDelay, SignalDire);
        Messenger::Broadcast(MessengerKeys::TOWNCITY_FLOOR_WAITING_CLICK_GLASS);
    }
}

void FloorBuilderController::CreateBuildingDome() {
    FloorInWork().ActivSpriteFloor();
    _timeToBuildFloor = TowerRules::BuildSeconds(RobotCount());
    // With a build time of 600 seconds and 30 tiles, each tile takes 20 seconds, so 120 elapsed
    // seconds mean 6 tiles gone.
    const auto timeDestroyOneTile = static_cast<float>(_timeToBuildFloor / GetCountTile());
    const auto elapsed = static_cast<float>(std::max<std::int64_t>(ElapsedSeconds(), 0));

    // Past the end the division would give more tiles than the dome has, so the full count is
    // used. At exactly zero seconds left the division gives the full count by itself.
    const bool isOver = GetTimeBuilding() < 0;
    TowerUtils::SetOpenTiles(isOver ? GetCountTile() : Saturate<std::int64_t>(elapsed / timeDestroyOneTile));
    if (!isOver) MoveADSButton(0);

    _currentBuildingDome = Instantiate<BuildingDome>(_buildingDome, &GetNode(), _currentPositionFloor);
    _currentBuildingDome->InitializeBuildingDome(FloorInWork().GetCountRows(), TowerUtils::GetOpenTiles(), true);
    _currentBuildingDome->StartBreakingTiles(std::fmod(elapsed, timeDestroyOneTile), timeDestroyOneTile);
}

void FloorBuilderController::BuildNewLevel() {
    _currentPositionFloor = FloorInWork().GetNode().Position();
    _timeToBuildFloor = TowerRules::BuildSeconds(RobotCount()) + kDeliverySeconds;
    // Start and state are stored before the crane moves, so InitializeFloors can restore the build
    // if the delivery is interrupted. The new state also makes CanBuyFloor refuse a second
    // purchase.
    TowerUtils::SetStartBuild(Clock::UtcNow());
    TowerUtils::SetStateLastFloor(BULDING);

    Remove(_currentAdsSpeedUpBuildings);
    _currentBuildingDome = Instantiate<BuildingDome>(_buildingDome, _hook);
    // No tile is broken and no robot is sent yet; robots first fly out when LandDome starts the
    // breaking.
    _currentBuildingDome->InitializeBuildingDome(FloorInWork().GetCountRows(), 0, false);

    // The block stays where it is, and a taller dome hangs lower.
    const float hookHeight = _currentBuildingDome->HookHeight();
    // With a hook height of 2.5 the hook goes to -2.35 and the block sits 2.5 above it, at 0.15.
    // That equals -1.6 + 1.75, the block's place without a dome.
    _hookBlock->SetLocalPosition({0, hookHeight});
    _hook->SetLocalPosition({0, kRaisedHookY + kBlockHeight - hookHeight});

    CableGoBuild({_currentPositionFloor.x, kCableY}, _currentPositionFloor);
    MoveCrane(_currentPositionFloor.y + kCraneAboveFloor);
}

void FloorBuilderController::LandDome() {
    Require<AudioSource>().Play();
    _crane->Require<AudioSource>().Play();
    // Taken off the hook here, or the dome would rise again with it.
    _currentBuildingDome->GetNode().SetParent(&GetNode());
    _currentBuildingDome->GetNode().SetPosition(_currentPositionFloor);
    _currentBuildingDome->OnDustEffect(true);
    FloorInWork().ActivSpriteFloor();

    _isActivTimer = true;
    // The delivery seconds are left out, since the dome has landed. With 600 seconds and 30 tiles
    // the first falls after 20 seconds and the last after 600.
    const float interval = static_cast<float>(TowerRules::BuildSeconds(RobotCount())) / GetCountTile();
    _currentBuildingDome->StartBreakingTiles(interval, interval);
}

void FloorBuilderController::UpdateTimeBuild() {
    if (!IsState(BULDING)) return;
    // The level has already gone up when the message comes, so the old power is that of the level
    // below.
    const std::int64_t level = TowerUtils::GetLevelRobots();
    TowerUtils::SetStartBuild(TowerRules::RescaledStart(TowerUtils::GetStartBuild(), Clock::UtcNow(),
                                                        TowerRules::RobotPower(level - 1),
                                                        TowerRules::RobotPower(level)));
    InitializeFloors();
}

void FloorBuilderController::ShowOfferAfterPurchasing3Floor() {
    if (NextFloor() > kLastFloorWithoutOffer && PremiumPurchaseUtils::GetTimeStartVipPack() == 0) {
        PremiumPurchaseUtils::SetTimeStartVipPack();
    }
}

void FloorBuilderController::PlaceCrane() {
    // A delivery may still be running when the dome is replaced. Without this, its LandDome
    // callback would start breaking tiles on the new dome a second time.
    _sequence.Kill();
    Tweens::Kill(_cable);
    Tweens::Kill(_crane);
    StopSounds();
    _crane->SetPosition({0, _currentPositionFloor.y + kCraneAboveFloor});
    _hook->SetLocalPosition({0, kRaisedHookY});
    _hookBlock->SetLocalPosition({0, kBlockHeight});
}

void FloorBuilderController::MoveCrane(float positionY) {
    _crane->Require<AudioSource>().Play();
    Tweens::Kill(_crane);
    Tweens::LocalMoveY(*_crane, positionY, kCraneClimbSeconds).OnComplete([this] { StopSounds(); });
}

// The cable moves sideways for one second and the hook descends for three, then LandDome runs.
// Hook and block rise together to their places without a dome, and the cable parks before it
// brings out the speed-up button. The sequence is kept in _sequence so that PlaceCrane can cancel
// it.
void FloorBuilderController::CableGoBuild(Vec2 point, Vec2 positionFloor) {
    Tweens::Kill(_cable);
    _sequence = Sequence(this);
    _sequence.Append(Tweens::LocalMove(*_cable, point, kCraneMoveSeconds).SetEase(Ease::Linear))
        .Append(Tweens::Move(*_hook, positionFloor, kDescentSeconds).SetEase(Ease::Linear))
        .AppendCallback([this] { LandDome(); })
        .Append(Tweens::LocalMoveY(*_hook, kRaisedHookY, kCraneMoveSeconds).SetEase(Ease::Linear))
        .Join(Tweens::LocalMoveY(*_hookBlock, kBlockHeight, kCraneMoveSeconds).SetEase(Ease::Linear))
        .OnComplete([this] {
            MoveCableRight([this] {
                MoveADSButton(kCraneMoveSeconds);
                RestoreRobotButton();
            });
        });
}

void FloorBuilderController::MoveCableLeft(float duration) {
    MoveCable({_currentPositionFloor.x + kSignOffsetX, kCableY}, duration).OnComplete([this] { StopSounds(); });
}

Tween FloorBuilderController::MoveCable(Vec2 point, float duration) {
    Tweens::Kill(_cable);
    // A duration of zero, used when a running build is restored, places the cable without the
    // crane's sound.
    if (duration > 0) _crane->Require<AudioSource>().Play();
    return Tweens::LocalMove(*_cable, point, duration).SetEase(Ease::Linear);
}

void FloorBuilderController::MoveADSButton(float duration) {
    // The cable's trip takes time, and the build may have ended by the time this is called.
    if (!IsState(BULDING)) return;
    Remove(_currentAdsSpeedUpBuildings);
    _currentAdsSpeedUpBuildings = Instantiate(_adsSpeedUpBuildings, _hookBlock);
    MoveCableLeft(duration);
}

void FloorBuilderController::StopSounds() const {
    Require<AudioSource>().Stop();
    _crane->Require<AudioSource>().Stop();
}

}  // namespace ferrowind
