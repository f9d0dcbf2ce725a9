/*
 * Shows a clamped progress on an image, either by shrinking its node or by setting its fill
 * amount. `OnCreate` records the full size and position, and `Resize` works from those on each
 * call, so repeated calls do not add up.
 */
#include "ui/widgets/ResizeProgressBar.h"

#include <stdexcept>

#include "engine/base/Numbers.h"

namespace ferrowind {

const ComponentTypes<ResizeProgressBar> kTypes;

void ResizeProgressBar::Describe(Fields& fields) {
    fields.Optional("_direction", _direction);
    fields.Required("_progressImage", _progressImage);
    fields.Optional("_maxDegrees", _maxDegrees);
}

void ResizeProgressBar::OnCreate() {
    _initPosition = _progressImage->GetNode().LocalPosition();
    _initSize = _progressImage->GetNode().Size();
}

void ResizeProgressBar::SetProgress(float progress) {
    progress = Clamp01(progress);
    switch (_direction) {
        case Direction::Left: return Resize({-1, 0}, progress);
        case Direction::Right: return Resize({1, 0}, progress);
        case Direction::Top: return Resize({0, 1}, progress);
        case Direction::Bot: return Resize({0, -1}, progress);
        case Direction::Radial: return _progressImage->SetFillAmount(progress);
        // A `_maxDegrees` of 25 at progress 0.5 gives a fill of 0.125.
        case Direction::RadialDegrees: return _progressImage->SetFillAmount(progress * _maxDegrees / 100);
    }
    throw std::out_of_range("Unknown direction of a progress bar");
}

void ResizeProgressBar::Resize(Vec2 edge, float progress) {
    // A 200 by 20 image with edge {-1, 0} at 0.25 misses 150 of its width: it becomes 50 wide and
    // its centre moves 75 left, so the left edge stays put.
    const Vec2 missing = _initSize * glm::abs(edge) * (1 - progress);
    _progressImage->GetNode().SetSize(_initSize - missing);
    _progressImage->GetNode().SetLocalPosition(_initPosition + edge * missing * 0.5f);
}

}  // namespace ferrowind
