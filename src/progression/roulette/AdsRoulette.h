#pragma once

#include <array>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace ferrowind {

class Label;
class Slider;

/// A needle that sweeps a bar of multipliers until the player stops it, to boost a reward that a video pays for.
class AdsRoulette final : public Component {
public:
    /// The multiplier at a needle value from 0 to 100.
    static float CoefficientAt(float value);

    void Describe(Fields& fields) override;

    /// 2 until the needle first moves.
    float Coefficient() const { return _coefficient; }

    /// Starts the endless sweep; once in a roulette's life. `action` follows every move of the needle.
    void MoveSlider(Action action = {});
    /// Stops the sweep, and gives the needle's value truncated.
    int GetValueSlider();
    void SetPositionSlider(int value);
    void SetName(std::string_view name);

private:
    void ChangeCoefficient();

    Ref<Label> _nameRoulette;
    Ref<Slider> _arrow;
    std::array<Ref<Node>, 5> _segmentLight;
    float _coefficient = 2;
    Sequence _sequence;
};

}  // namespace ferrowind
