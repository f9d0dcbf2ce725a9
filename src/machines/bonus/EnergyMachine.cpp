/*
 * Slides the energy machine in and out as its bonus starts and ends, and sends out waves while it
 * runs. Start places the graphic without motion, then uses the same handler as the
 * ENERGY_MACHINE_CHANGED message. That handler clears the running slide and wave routine before it
 * chooses Activate or Deactivate, so repeated messages do not pile up.
 */
#include "machines/bonus/EnergyMachine.h"

#include "core/bus/Messenger.h"
#include "engine/tween/Tweens.h"
#include "state/boosts/BonusesUtils.h"

namespace ferrowind {
namespace {

const ComponentTypes<ElectroWave, EnergyMachine> kTypes;

constexpr Vec2 kWayOut{-6, 0};
constexpr float kShrinkage = 3;

constexpr float kWaveInterval = 2;
constexpr Vec2 kWaveGoal{7, -3};
constexpr float kWaveSeconds = 6;
constexpr float kWaveScale = 5;
constexpr float kWaveGrowthSeconds = 2.5f;

}  // namespace

void ElectroWave::FlyWave() {
    Node& wave = GetNode();
    // On arrival the wave returns to its parent's origin at its first scale, ready for another
    // flight. The scale is captured by value.
    Tweens::Move(wave, kWaveGoal, kWaveSeconds).SetEase(Ease::Linear).OnComplete([&wave, scale = _startScale] {
        wave.SetLocalPosition({});
        wave.SetScale(scale);
        Tweens::Kill(&wave);
    });
    // Growth ends after 2.5 of the 6 seconds; the wave crosses the rest at full size.
    Tweens::Scale(wave, kWaveScale, kWaveGrowthSeconds).SetEase(Ease::Linear);
}

void EnergyMachine::Describe(Fields& fields) {
    fields.Required("_graphic", _graphic);
    fields.Optional("_time", _time);
    fields.Required("_electroWaves", _electroWaves);
}

void EnergyMachine::OnCreate() {
    // The scene file places the graphic where it works. This must be read before Start moves it:
    // from x = 2 the resting place is x = -4, at a third of the scale.
    _activatedPosition = _graphic->Position();
    _activatedScale = _graphic->Scale();
    _deactivatedPosition = _activatedPosition + kWayOut;
    _deactivatedScale = _activatedScale / kShrinkage;
}

void EnergyMachine::OnEnable() {
    Messenger::AddListener(MessengerKeys::ENERGY_MACHINE_CHANGED, WhileEnabled(),
                           [this] { EnergyMachineChangedHandler(); });
}

void EnergyMachine::Start() {
    SetInitialState();
    EnergyMachineChangedHandler();
}

void EnergyMachine::SetInitialState() {
    const bool runs = BonusesUtils::IsBonusActive(BONUSES::ENEGY_MACHINE);
    _graphic->SetPosition(runs ? _activatedPosition : _deactivatedPosition);
    _graphic->SetScale(runs ? _activatedScale : _deactivatedScale);
    _graphic->SetActive(runs);
}

void EnergyMachine::EnergyMachineChangedHandler() {
    _tmpSequence.Kill();
    StopAllRoutines();
    // Zero seconds left still counts as running; only a negative value sends the machine out.
    if (BonusesUtils::GetBonusSecondsLeft(BONUSES::ENEGY_MACHINE) < 0) return Deactivate();
    Activate();
}

void EnergyMachine::Activate() {
    // Shown before the slide, since Deactivate hides the graphic when it has rolled out.
    _graphic->SetActive(true);
    _tmpSequence = Sequence(this)
                       .Append(Tweens::Move(*_graphic, _activatedPosition, _time))
                       .Join(Tweens::Scale(*_graphic, _activatedScale, _time).SetEase(Ease::InSine));
    StartRoutine(SpawnWave());
}

void EnergyMachine::Deactivate() {
    // Hiding waits for the end of the slide; a message that comes earlier kills this tween and
    // decides anew.
    _tmpSequence = Tweens::Move(*_graphic, _deactivatedPosition, _time).SetOwner(this).OnComplete([this] {
        _graphic->SetActive(false);
    });
}

Routine EnergyMachine::SpawnWave() {
    // Waves take turns, so each flies again after 2 seconds times their number: four waves give 8
    // seconds for a flight of 6. The list must not be empty.
    for (std::size_t index = 0;; index = (index + 1) % _electroWaves.size()) {
        co_await Seconds(kWaveInterval);
        _electroWaves[index]->FlyWave();
    }
}

}  // namespace ferrowind
