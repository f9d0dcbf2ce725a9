#pragma once

#include <span>
#include <vector>

#include "engine/content/Template.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace ferrowind {

class BuildingDome;
class BuildingRobot;
class Floor;

/// Runs the tower's scene: its floors, crane, robots and dome. A build goes by the wall clock, so the picture can be
/// made again from the saved state at any moment.
class FloorBuilderController final : public Component {
public:
    /// Empty outside the tower.
    static Ref<FloorBuilderController> InScene();
    /// Tells the tutorial that a floor waits to be opened.
    static void SignalDire();

    void Describe(Fields& fields) override;

    /// From the ground up.
    const std::vector<Ref<Floor>>& GetFloor() const { return _floors; }
    /// Those that the player has.
    std::span<const Ref<BuildingRobot>> GetRobots() const;
    int RobotCount() const { return static_cast<int>(GetRobots().size()); }
    /// The highest open floor, and its number.
    Floor& GetLastFloor() const;
    int LastFloorIndex() const;
    /// Of the floor in work, or of the top of a complete tower.
    float GetPositionYLastFloor() const { return _currentPositionFloor.y; }
    /// The seconds that are left.
    double GetTimeBuilding() const;
    bool IsAcrivTimer() const { return _isActivTimer; }

    bool CanBuyFloor() const;
    /// Charging is the caller's.
    void StartPurchasedFloor();
    /// Finishes a running build at once.
    void UpdateTimeADS();
    /// The glass is broken: the floor counts from now on.
    void EndConstruction();

    void SendRobotsHome() const;
    /// Takes the hook and its load out of sight.
    void MoveCableRight(Action action = {});

private:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnPause(bool paused) override;

    bool IsComplete() const;
    Floor& FloorInWork() const;
    int GetCountTile() const;

    void HireRobots();
    void InitializeFloors();
    void CreateBuildingDome();
    void BuildNewLevel();
    void LandDome();
    void UpdateTimeBuild();
    static void ShowOfferAfterPurchasing3Floor();

    void PlaceCrane();
    void MoveCrane(float positionY);
    void CableGoBuild(Vec2 point, Vec2 positionFloor);
    void MoveCableLeft(float duration);
    Tween MoveCable(Vec2 point, float duration);
    void MoveADSButton(float duration);
    void StopSounds() const;

    std::vector<Ref<Floor>> _floors;
    /// The gold robots come last.
    std::vector<Ref<BuildingRobot>> _buildingRobots;
    Template _buildingDome;
    Template _adsSpeedUpBuildings;
    Ref<Node> _crane;
    Ref<Node> _cable;
    /// The origin of the load, and the hook that is seen above it.
    Ref<Node> _hook;
    Ref<Node> _hookBlock;

    Sequence _sequence;
    Ref<BuildingDome> _currentBuildingDome;
    Ref<Node> _currentAdsSpeedUpBuildings;
    Vec2 _currentPositionFloor{};
    double _timeToBuildFloor = 0;
    bool _hasGoldRobots = false;
    bool _isActivTimer = false;
    bool isSignalFire = false;
};

}  // namespace ferrowind
