#pragma once

#include <limits>
#include <string>

#include "engine/base/Clock.h"
#include "ui/widgets/TextAdapter.h"

namespace ferrowind {

/// Counts down in game time, in the label of its own node. No scene places it, so only tests run it: the game's
/// timers are `CountdownTimer`s.
class InGameCountdownTimer final : public Component {
public:
    void Describe(Fields& fields) override { fields.Optional("_timeFormatMinutes", _timeFormatMinutes); }

    Event<> OnCountdownFinish;
    std::int64_t DisplayTimeScale = 1;

    void StartCountdown(double duration);
    /// What was left is kept in `TimeLeftPause`; only a new countdown goes on from there.
    void StopCountdown();
    /// Has no bearing on the countdown.
    void AppendTicks(Ticks ticks) { _startTimeTicks = SaturatingAdd(_startTimeTicks, ticks); }

    bool IsActive() const { return _inProgress && !_stopped; }
    /// In whole seconds.
    std::int64_t TimeLeft() const { return Saturate<std::int64_t>(_timeLeft); }
    std::int64_t TimeLeftPause() const { return Saturate<std::int64_t>(_timeLeftPause); }
    TextAdapter& Text() { return TextAdapter::On(GetNode()); }

private:
    void Update() override;
    void Finish();

    /// Shown at zero only.
    std::string _timeFormatMinutes = "{0:00}:{1:00}";
    double _timeLeft = 0;
    double _timeLeftPause = 0;
    double _updatedTimeLeft = std::numeric_limits<double>::max();
    Ticks _startTimeTicks = 0;
    bool _inProgress = false;
    bool _stopped = false;
};

}  // namespace ferrowind
