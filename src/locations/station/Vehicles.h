#pragma once

#include <vector>

#include "engine/content/Template.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace ferrowind {

class ParticleSystem;

/// A truck of the black market: the one that waits to be loaded, or one that carries a sale away.
class WhiteCar final : public Component {
public:
    void Describe(Fields& fields) override;

    void UpdateProductInCar(float percent);
    void DriveToStation();
    /// Out of sight, where `onLeft` runs, and back.
    void DriveFirstCar(Action onLeft);
    /// Into the distance, with a stop on the way. It ends with `onArrival` and the truck's destruction.
    void DriveSecondCar(Vec2 target, Vec2 targetTwo, float percent, Action onArrival);

private:
    std::vector<Ref<Node>> _wheelsCar;
    /// In the order of loading.
    std::vector<Ref<Node>> _productsCar;
    Ref<ParticleSystem> _smokeInWheel;
};

/// The delivery truck. It pulls up when it starts; when it leaves, a copy of it takes its place.
class GreenCar final : public Component {
public:
    void Describe(Fields& fields) override;

    void GetPoints(Node& start, Node& end);
    void DriveFromStation();

private:
    void Start() override;
    Routine Drive(Ref<Node> target, Ease ease, bool isRestart);

    std::vector<Ref<Node>> _wheels;
    std::vector<Ref<Node>> _products;
    std::vector<Ref<ParticleSystem>> _smoke;
    Ref<Node> _startPoint;
    Ref<Node> _endPoint;
    Vec2 _startPosition{};
};

/// Runs the traffic of the station scene. The `AudioSource` of its node is the sound of a sale's drive.
class CarController final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Also the load with which the next sale is driven away.
    void UpdateProductInFirstCar(float percent);
    void RemoveProductInFirstCar(float percent) { _firstCar->UpdateProductInCar(percent); }

    void StartWhiteCar() { StartRoutine(DriveSale()); }
    void StartGreenCar() { StartRoutine(DriveDelivery()); }
    bool IsReadyWhiteCar() const { return isReadyWhiteCar; }
    bool IsReadyGreenCar() const { return isReadyGreenCar; }

private:
    void Start() override { _firstCar->DriveToStation(); }

    Routine DriveSale();
    Routine DriveDelivery();
    void DriveSecondCar();
    Routine LowerPillars();

    Ref<WhiteCar> _firstCar;
    Template _secondCar;
    Ref<Node> _secondPoint;
    Ref<Node> _thirdPoint;
    std::vector<Ref<Node>> _pillars;
    float percentProductSecondCar = 0;
    bool isReadyWhiteCar = true;
    bool isReadyGreenCar = true;
};

/// Crosses the sky from where it stands, again and again.
class Helicopter final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Start() override;

    float _endPositionX = 0;
    float _duration = 0;
};

}  // namespace ferrowind
