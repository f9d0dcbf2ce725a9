/*
 * Takes a glass dome apart: its tiles fall one at a time while robots hover at them, then taps
 * crack the glass and open the floor. InitializeBuildingDome must come before StartBreakingTiles,
 * because it fills the queue that the breaking routine empties. The stored floor state joins the
 * two halves: WaitForOpening sets WAITING_OPENING, and OnPointerUp ignores taps in other states.
 * OpenFloor reports to the FloorBuilderController and removes the dome.
 */
#include "locations/tower/BuildingDome.h"

#include <algorithm>

#include "core/analytics/AnalyticsUtils.h"
#include "core/audio/PlaySound.h"
#include "core/bus/Messenger.h"
#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/effects/Debris.h"
#include "engine/input/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"
#include "locations/tower/BuildingRobot.h"
#include "locations/tower/FloorBuilderController.h"
#include "locations/tower/MoveCamera.h"
#include "locations/tower/TowerRules.h"
#include "progression/tasks/TasksUtils.h"
#include "state/balance/GameBalance.h"
#include "state/tower/TowerUtils.h"
#include "tutorials/views/FAQController.h"

namespace ferrowind {
namespace {

const ComponentTypes<Tile, BuildingDome> kTypes;

constexpr float kDebrisForce = 100;
constexpr float kDebrisTorque = 200;
constexpr float kDebrisFadeSeconds = 1;
constexpr float kDebrisLifeSeconds = 5;

/// Of each row above the first two.
constexpr float kUpperRowHeight = 0.24f;
constexpr float kFlightSeconds = 1;
// For a dome set up with work already under way. The robots still go through FlyToTile, so that
// sparks and hovering start when the flight ends.
constexpr float kInstantFlightSeconds = 0.04f;
constexpr float kOpeningSeconds = 1;
/// In front of the departing robots, which would take the taps meant for the glass.
constexpr int kFinishedColliderOrder = 10;

// Direction -1 gives a force of -100 along x and a torque of 200; direction 1 turns both signs.
void Fling(Node& half, float direction) {
    half.SetActive(true);
    auto& body = half.Require<Debris>();
    body.AddForce({direction * kDebrisForce, 0});
    body.AddTorque(-direction * kDebrisTorque);
    Tweens::Fade(half.Require<SpriteRenderer>(), 0, kDebrisFadeSeconds).SetEase(Ease::InQuad);
}

}  // namespace

void Tile::Describe(Fields& fields) {
    fields.Required("_tileSide", _tileSide);
    fields.Required("_destriyTile", _destriyTile);
    fields.Optional("_destriyTileEffect", _destriyTileEffect);
}

BuildingRobot* Tile::Robot() const {
    return _robot;
}

void Tile::SetRobot(BuildingRobot& robot) {
    _robot = robot;
}

// The robot is released before the try block, so it is free for another tile even if the effects
// throw. The node stays for five seconds, while the halves fade in one.
void Tile::DestroyTile() {
    DismissRobot();
    try {
        Fling(*_destriyTile[0], -1);
        Fling(*_destriyTile[1], 1);
        if (_destriyTileEffect) Instantiate(_destriyTileEffect, nullptr, GetNode().Position());
        Require<SpriteRenderer>().SetEnabled(false);
        PlaySound::ClickTrain();
        GetNode().Destroy(kDebrisLifeSeconds);
    } catch (const std::exception&) {
        Log::Info("Exception! Script: Tile, Method: DestroyTile()");
    }
}

void Tile::BreakTile() {
    DismissRobot();
    GetNode().Destroy();
}

void Tile::DismissRobot() const {
    if (_robot) _robot->StopWork();
}

void BuildingDome::Describe(Fields& fields) {
    fields.Required("_tiles", _tiles);
    fields.Required("_rows", _rows);
    fields.Required("_glass", _glass);
    fields.Required("_destroyGlass", _destroyGlass);
    fields.Required("_destroyGlassSprites", _destroyGlassSprites);
    fields.Required("_glassSprites", _glassSprites);
    fields.Required("_maskGlassSprites", _maskGlassSprites);
    fields.Required("_dustEffect", _dustEffect);
    fields.Required("_top", _top);
    fields.Required("_roof", _roof);
    fields.Required("_hookPoint", _hookPoint);
    fields.Required("_takeRoof", _takeRoof);
    fields.Required("_destroyGrass", _destroyGrass);
    fields.Required("_destroyGrassEffect", _destroyGrassEffect);
    fields.Required("_textTimerBuild", _textTimerBuild);
    fields.Required("_timerObjects", _timerObjects);
    fields.Required("_tapHint", _tapHint);
    fields.Optional("_countClickForDestroy", _countClickForDestroy);
}

// GetQueueTile gives the order as indices into _tiles. With brokenTiles at 6 the first six go
// unseen and _currentTiles ends at 6; a number above the queue's length just empties it.
void BuildingDome::InitializeBuildingDome(int rows, std::int64_t brokenTiles, bool isStart) {
    ShowSize(rows);
    for (const int tile : GameBalance::GetQueueTile(rows - TowerRules::kFewestRows)) {
        _futureTile.push_back(_tiles.at(static_cast<std::size_t>(tile)));
    }
    while (_currentTiles < brokenTiles && !_futureTile.empty()) TakeNextTile().BreakTile();

    if (!isStart || _futureTile.empty()) return;
    // Robots may still count as working at tiles of a dome that was just replaced, and QueueRobots
    // would pass over them.
    ResetPositionRobots();
    QueueRobots(kInstantFlightSeconds);
}

float BuildingDome::HookHeight() const {
    return _hookPoint->Position().y - GetNode().Position().y;
}

void BuildingDome::OnEnable() {
    _floorBuilderController = FloorBuilderController::InScene();
}

void BuildingDome::OnDisable() {
    TowerUtils::SetOpenTiles(_currentTiles);
}

void BuildingDome::OnPointerUp(const PointerEvent& event) {
    if (event.cancelled || MoveCamera::IsDragging()) return;
    // OpenFloor changes the state, so more taps in the last second of the dome do nothing.
    if (TowerUtils::GetStateLastFloor() != TOWER_STATE_LAST_FLOOR::WAITING_OPENING) return;
    _countClickForDestroy > 1 ? DestroyGlass() : OpenFloor();
}

// Sizes are numbered from the fewest rows up, and an index outside 0 to 4 makes `at` throw. The
// collider grows by addition, so a second call on the same dome would enlarge it again.
void BuildingDome::ShowSize(int rows) {
    _currentRows = static_cast<std::size_t>(rows - TowerRules::kFewestRows);
    _glass->SetSprite(_glassSprites.at(_currentRows));
    _maskGlassSprites.at(_currentRows)->SetActive(true);
    for (int row = 0; row < rows; ++row) _rows.at(static_cast<std::size_t>(row))->SetActive(true);

    // With _currentRows at 3, the top rises by 0.72. The collider grows by 0.72 and its centre
    // rises by 0.36, which leaves its lower edge in place.
    const Vec2 extra{0, kUpperRowHeight * static_cast<float>(_currentRows)};
    _top->SetLocalPosition(extra);
    _glass->GetNode().SetLocalPosition(extra / 2.0f);
    auto& collider = Require<BoxCollider>();
    collider.size += extra;
    collider.offset += extra / 2.0f;
}

// The queue must not be empty, which the callers check. Tiles leave it only here, so _currentTiles
// stays in step.
Tile& BuildingDome::TakeNextTile() {
    Tile& tile = *_futureTile.front();
    _futureTile.pop_front();
    ++_currentTiles;
    return tile;
}

void BuildingDome::ResetPositionRobots() const {
    for (const auto& robot : _floorBuilderController->GetRobots()) robot->ResetPosition();
}

// A robot sent by FlyToTile counts as working at once, so it is not picked twice in one pass. A
// tile goes without a robot while none on its side is idle, and robots left over fly home.
void BuildingDome::QueueRobots(float durationFly) const {
    const auto robots = _floorBuilderController->GetRobots();
    for (const auto& tile : _futureTile) {
        if (tile->Robot()) continue;
        const auto spare = std::ranges::find_if(
            robots, [&](const auto& robot) { return robot->RobotSide() == tile->TileSide() && !robot->IsWork(); });
        if (spare == robots.end()) continue;
        tile->SetRobot(**spare);
        (*spare)->FlyToTile(*tile, durationFly);
    }
    for (const auto& robot : robots) {
        if (!robot->IsWork()) robot->GoBack();
    }
}

// QueueRobots runs before each wait, so that robots freed by the last fall have the whole wait to
// reach the next tile. With both times at 20 and three tiles left, they fall at 20, 40 and 60
// seconds.
Routine BuildingDome::DestroyTiles(float timeError, float time) {
    StartRoutine(StartTimerBuild());
    // A build that was found over elsewhere may be opened before its last tiles fall.
    if (TowerUtils::GetStateLastFloor() == TOWER_STATE_LAST_FLOOR::WAITING_OPENING) OfferOpening();
    if (_futureTile.empty()) {
        _roof->SetActive(false);
        WaitForOpening();
        CheckShowGlassPointer();
        co_return;
    }
    for (float wait = timeError; !_futureTile.empty(); wait = time) {
        QueueRobots(kFlightSeconds);
        co_await Seconds(wait);
        TakeNextTile().DestroyTile();
    }
    _takeRoof->Play("TakeRoof");
    _floorBuilderController->MoveCableRight();
    WaitForOpening();
}

Routine BuildingDome::StartTimerBuild() {
    Node& countdown = *_timerObjects[0];
    if (_floorBuilderController->GetTimeBuilding() > 0) countdown.Parent()->SetActive(true);
    while (_floorBuilderController->GetTimeBuilding() > 0) {
        _textTimerBuild->SetText(TowerRules::FormatBuildTime(_floorBuilderController->GetTimeBuilding()));
        co_await Seconds(1);
    }
    countdown.SetActive(false);
    _timerObjects[1]->SetActive(true);
}

void BuildingDome::OfferOpening() {
    _tapHint->SetActive(true);
    Require<BoxCollider>().order = kFinishedColliderOrder;
}

// The state is set before the signal, so that its listeners already find WAITING_OPENING.
void BuildingDome::WaitForOpening() {
    _floorBuilderController->SendRobotsHome();
    OfferOpening();
    TowerUtils::SetStateLastFloor(TOWER_STATE_LAST_FLOOR::WAITING_OPENING);
    FloorBuilderController::SignalDire();
}

void BuildingDome::CheckShowGlassPointer() {
    Messenger::Broadcast(MessengerKeys::TOWNCITY_FLOOR_WAITING_CLICK_GLASS);
}

// With 4 taps and 3 sprites, the count drops to 3, 2 and 1 and picks sprites 0, 1 and 2; the
// fourth tap opens the floor instead. A larger number of taps repeats sprite 0 first, because the
// stage is held at zero.
void BuildingDome::DestroyGlass() {
    PlaySound::ClickGrass();
    --_countClickForDestroy;
    const int stage = std::max(0, static_cast<int>(_destroyGlassSprites.size()) - _countClickForDestroy);
    _destroyGlass->SetSprite(_destroyGlassSprites.at(static_cast<std::size_t>(stage)));
    _destroyGrass->Play("Knock");
}

void BuildingDome::OpenFloor() {
    // The glass can open while tiles remain, and their last would finish the next floor.
    _breaking.Stop();
    PlaySound::DestroyGrass();
    _destroyGlass->SetSprite({});
    _top->SetActive(false);
    _destroyGrass->Play("DestroyGrass");

    TowerUtils::SetStateLastFloor(TOWER_STATE_LAST_FLOOR::OPEN);
    TasksUtils::AppendProgress(TASK_TYPE::NEW_FLOOR_BUILT, 1);
    TasksUtils::BroadcastUpdate(TASK_TYPE::NEW_FLOOR_BUILT);
    // This stores the new floor count, so the analytics event and the check for the final floor
    // must stay below it.
    _floorBuilderController->EndConstruction();
    Instantiate(_destroyGrassEffect, nullptr, GetNode().Position());
    Messenger::Broadcast(MessengerKeys::TOWNCITY_FLOOR_COMPLETE_BUILDING);
    SendFirebaseEvent();
    if (TowerRules::NextFloor() == GameBalance::MAX_FLOOR_LVL) FAQController::InScene()->ShowBankerFinalDialog();
    GetNode().Destroy(kOpeningSeconds);
}

void BuildingDome::SendFirebaseEvent() {
    const std::int64_t floors = TowerUtils::GetOpenFloorCount();
    AnalyticsUtils::SendGameEvent(AnalyticsUtils::EVENT_TYPE::BUY_FLOOR_, std::to_string(floors));
    AnalyticsUtils::SendEvent(FirebaseEvents::OfficeFloorOpen, {{EventParameters::Lvl, floors}});
}

}  // namespace ferrowind
