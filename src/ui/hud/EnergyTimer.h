#pragma once

#include <array>

#include "engine/base/Geometry.h"
#include "engine/scene/Component.h"

namespace ferrowind {

class CountdownTimer;
class Image;
class Slider;

/// The energy bar: how full the storage is, and how long that will last. Its countdown is also what re-evaluates the
/// energy state every frame, so a scene must never hide it.
class EnergyTimer final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Pulses the icon five times, and again after every pause.
    void AnimationLowEnergy();

private:
    void OnEnable() override;
    void Start() override;

    void CheckEnergyState();
    void UpdateSliderEnergy();
    void UpdateTimerEnergy();
    void UpdateByEnergyMachine();
    void UpdateAtGameBeginning();
    void StartTimer();
    void ShowInfinity(bool infinite);

    Ref<CountdownTimer> _countdownTimer;
    Ref<Slider> _slider_green;
    Ref<Image> _spriteRendererFill;
    Ref<Image> _iconEnergy;
    Ref<Node> _infinityIcon;
    /// For the low, the normal and the high state.
    std::array<Color, 3> _colorsSliderLowEnergy;
};

}  // namespace ferrowind
