/*
 * Subtracts frame time from a running countdown and rewrites the label once the remaining time is
 * at least a second away from the last value written, until running out writes zeros and raises
 * the finish event.
 */
#include "ui/timers/InGameCountdownTimer.h"

#include "engine/base/Time.h"

namespace ferrowind {
namespace {

const ComponentTypes<InGameCountdownTimer> kTypes;

constexpr double UPDATE_INTERVAL = 1;
constexpr int kSecondsPerMinute = 60;

}  // namespace

void InGameCountdownTimer::StartCountdown(double duration) {
    _timeLeft = duration;
    _inProgress = true;
    _stopped = false;
}

void InGameCountdownTimer::StopCountdown() {
    _timeLeftPause = std::exchange(_timeLeft, 0);
    _stopped = true;
}

void InGameCountdownTimer::Update() {
    if (!IsActive()) return;
    _timeLeft -= Time::Delta();
    if (_timeLeft <= 0) return Finish();
    if (std::abs(_timeLeft - _updatedTimeLeft) < UPDATE_INTERVAL) return;

    const auto shown = Saturate<int>(static_cast<float>(_timeLeft * static_cast<double>(DisplayTimeScale)));
    // At a scale of 1, 125 seconds left give 125 / 60 = 2 and 125 % 60 = 5, shown as 2:05.
    Text().SetText("{0:0}:{1:00}", {shown / kSecondsPerMinute, shown % kSecondsPerMinute});
    _updatedTimeLeft = _timeLeft;
}

void InGameCountdownTimer::Finish() {
    Text().SetText(_timeFormatMinutes, {0, 0});
    _timeLeftPause = 0;
    _inProgress = false;
    OnCountdownFinish();
}

}  // namespace ferrowind
