#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace ferrowind {

/// A ring of sparks that swells as it crosses the scene, and then waits on its parent again.
class ElectroWave final : public Component {
public:
    void FlyWave();

private:
    void OnCreate() override { _startScale = GetNode().Scale(); }

    Vec2 _startScale{};
};

/// Rolls in from the left while the energy bonus runs. It is only for show: the game tick keeps the storage full.
class EnergyMachine final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void Start() override;

    void SetInitialState();
    void EnergyMachineChangedHandler();
    void Activate();
    void Deactivate();
    Routine SpawnWave();

    Ref<Node> _graphic;
    /// Seconds of the slide. Under 1, because the tick announces the end anew every second.
    float _time = 0.8f;
    std::vector<Ref<ElectroWave>> _electroWaves;

    Vec2 _activatedPosition{};
    Vec2 _activatedScale{};
    Vec2 _deactivatedPosition{};
    Vec2 _deactivatedScale{};
    Tween _tmpSequence;
};

}  // namespace ferrowind
