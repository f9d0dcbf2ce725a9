#pragma once

#include <array>
#include <deque>
#include <vector>

#include "engine/content/Template.h"
#include "engine/input/PointerHandler.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "state/tower/TowerTypes.h"

namespace ferrowind {

class Animator;
class BuildingRobot;
class FloorBuilderController;
class Label;
class SpriteRenderer;

/// One plate of the dome's cladding.
class Tile final : public Component {
public:
    void Describe(Fields& fields) override;

    SIDE TileSide() const { return _tileSide; }
    BuildingRobot* Robot() const;
    void SetRobot(BuildingRobot& robot);

    /// Cracks it in two and lets the halves fall.
    void DestroyTile();
    /// Takes it away unseen.
    void BreakTile();

private:
    void DismissRobot() const;

    SIDE _tileSide = SIDE::FRONT;
    /// The left half and the right one.
    std::array<Ref<Node>, 2> _destriyTile;
    Template _destriyTileEffect;

    Ref<BuildingRobot> _robot;
};

/// The tiled glass case over the floor in work. The tiles go one by one, and then the player breaks the glass.
class BuildingDome final : public Component, public PointerHandler {
public:
    void Describe(Fields& fields) override;

    /// `isStart` finds the robots already at work.
    void InitializeBuildingDome(int rows, std::int64_t brokenTiles, bool isStart);
    /// Breaks a tile after `timeError` seconds, and then one every `time`. It ends with the dome.
    void StartBreakingTiles(float timeError, float time) { _breaking = StartRoutine(DestroyTiles(timeError, time)); }
    void OnDustEffect(bool state) const { _dustEffect.at(_currentRows)->SetActive(state); }

    /// How far above the dome's origin the hook takes it.
    float HookHeight() const;

private:
    static constexpr std::size_t kSizes = 5;

    void OnEnable() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEvent&) override {}
    void OnPointerUp(const PointerEvent& event) override;

    void ShowSize(int rows);
    Tile& TakeNextTile();
    void ResetPositionRobots() const;
    void QueueRobots(float durationFly) const;

    Routine DestroyTiles(float timeError, float time);
    Routine StartTimerBuild();
    /// Shows that the glass may be broken, and lets it take the taps.
    void OfferOpening();
    void WaitForOpening();
    static void CheckShowGlassPointer();

    void DestroyGlass();
    void OpenFloor();
    static void SendFirebaseEvent();

    /// Those of the largest dome, from the bottom row up.
    std::vector<Ref<Tile>> _tiles;
    std::vector<Ref<Node>> _rows;
    Ref<SpriteRenderer> _glass;
    Ref<SpriteRenderer> _destroyGlass;
    std::array<Sprite, 3> _destroyGlassSprites;
    /// These three have an entry for each size of dome.
    std::array<Sprite, kSizes> _glassSprites;
    std::array<Ref<Node>, kSizes> _maskGlassSprites;
    std::array<Ref<Node>, kSizes> _dustEffect;
    /// What rides on the highest row.
    Ref<Node> _top;
    Ref<Node> _roof;
    Ref<Node> _hookPoint;
    Ref<Animator> _takeRoof;
    Ref<Animator> _destroyGrass;
    Template _destroyGrassEffect;
    Ref<Label> _textTimerBuild;
    /// The countdown, and the marker that replaces it.
    std::array<Ref<Node>, 2> _timerObjects;
    Ref<Node> _tapHint;
    int _countClickForDestroy = 4;

    Ref<FloorBuilderController> _floorBuilderController;
    /// The tiles that still stand, the next to break first.
    std::deque<Ref<Tile>> _futureTile;
    RoutineHandle _breaking;
    /// The index of its size.
    std::size_t _currentRows = 0;
    std::int64_t _currentTiles = 0;
};

}  // namespace ferrowind
