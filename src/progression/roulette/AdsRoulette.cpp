/*
 * Turns a slider's value into a multiplier through a table of bands. While the looping sequence
 * moves the slider, each change runs `ChangeCoefficient`, which stores the band's multiplier and
 * lights the segment with the same index, so the lights must be in the order of `kBands`.
 */
#include "progression/roulette/AdsRoulette.h"

#include "engine/base/Numbers.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"

namespace ferrowind {
namespace {

const ComponentTypes<AdsRoulette> kTypes;

constexpr float kLegSeconds = 0.5f;

struct Band {
    float upTo;
    float coefficient;
};

constexpr Band kBands[] = {{12, 3}, {27, 4}, {73, 2}, {88, 4}, {100, 3}};

// Upper bounds are inclusive: 12 is in the first band, 12.5 in the second. Values above 100 stay
// in the last.
std::size_t BandAt(float value) {
    std::size_t band = 0;
    while (band + 1 < std::size(kBands) && value > kBands[band].upTo) ++band;
    return band;
}

}  // namespace

float AdsRoulette::CoefficientAt(float value) {
    return kBands[BandAt(value)].coefficient;
}

void AdsRoulette::Describe(Fields& fields) {
    fields.Required("_nameRoulette", _nameRoulette);
    fields.Required("_arrow", _arrow);
    fields.Required("_segmentLight", _segmentLight);
}

void AdsRoulette::MoveSlider(Action action) {
    _arrow->OnValueChanged.Add(this, [this, action = std::move(action)](float) {
        // The coefficient is updated first, so `action` can read the new one.
        ChangeCoefficient();
        if (action) action();
    });
    _sequence = Sequence(this);
    // Half the maximum is the midpoint only for a minimum of 0. The four legs make a round of 2
    // seconds.
    const float middle = _arrow->Max() / 2;
    for (const float to : {_arrow->Max(), middle, _arrow->Min(), middle}) {
        _sequence.Append(Tweens::Value(*_arrow, to, kLegSeconds).SetEase(Ease::Linear));
    }
    _sequence.SetLoops(kForever);
}

int AdsRoulette::GetValueSlider() {
    // The sweep ends before the value is read.
    _sequence.Kill();
    return Saturate<int>(_arrow->Value());
}

void AdsRoulette::SetPositionSlider(int value) {
    _arrow->SetValue(static_cast<float>(value));
    ChangeCoefficient();
}

void AdsRoulette::SetName(std::string_view name) {
    _nameRoulette->SetText(name);
}

void AdsRoulette::ChangeCoefficient() {
    const std::size_t band = BandAt(_arrow->Value());
    _coefficient = kBands[band].coefficient;
    for (std::size_t index = 0; index < _segmentLight.size(); ++index) _segmentLight[index]->SetActive(index == band);
}

}  // namespace ferrowind
