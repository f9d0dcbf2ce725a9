#pragma once

#include <limits>
#include <string>

#include "engine/base/Clock.h"
#include "engine/scene/Component.h"
#include "ui/widgets/TextAdapter.h"

namespace ferrowind {

/// `NONE` picks days, hours or minutes by the time left. `DAYS` is the same as `HOURS`.
NAMED_ENUM(TIMER_TYPE, NONE = 0, DAYS = 1, HOURS = 5, MINUTES = 10, SECONDS = 15)

/// Counts down on the wall clock, so it catches up after the game was closed or the timer disabled. It writes through
/// `_textAdapter`, or by default into the label of its own node:
///
///     <node size="120 32"><Label tabular="true"/><CountdownTimer _timerType="HOURS"/></node>
class CountdownTimer final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Once. Only a `NONE` timer then shows zero; the others keep their last text.
    Event<> OnCountdownFinish;
    /// In every frame while time remains.
    Event<> OnValueChanged;

    /// Multiplies the time that is shown.
    std::int64_t DisplayTimeScale = 1;

    /// Updates at once, so an end in the past finishes inside the call. With `animated` the text glides to a new start.
    void StartCountdown(Ticks startTimeTicks, Ticks durationTicks, bool animated = false);
    /// Only updates.
    void StartCountdown() { Update(); }
    /// Freezes the text; it does not finish.
    void StopCountdown() { _stopped = true; }
    void ChangeStartTime(Ticks startTime);
    void ChangeTime(Ticks changeTime);
    void ResetTimeLeft() { _timeLeft = 0; }
    void ResetOnCountdownFinish() { OnCountdownFinish.Clear(); }

    bool IsActive() const { return _inProgress && !_stopped; }
    Ticks TimeLeft() const { return _timeLeft; }
    Ticks GetStartTimeTicks() const { return _startTimeTicks; }
    Ticks GetDurationTicks() const { return _durationTicks; }
    int GetMinutes() const { return _timeInMinutes; }
    /// The whole minutes that would be shown with that many fewer.
    int GetChangedMinutes(int minutes) const;

    const std::string& TimeFormatDays() const { return _timeFormatDays; }
    void SetTimeFormatDays(std::string format) { _timeFormatDays = std::move(format); }
    /// For an owner's own text while no countdown runs.
    TextAdapter& GetTextAdapter() { return _textAdapter ? *_textAdapter : TextAdapter::On(GetNode()); }

private:
    static constexpr Ticks kNothingShown = std::numeric_limits<Ticks>::min();

    void OnCreate() override;
    void OnEnable() override;
    void Update() override;

    /// False when this frame has no time to show.
    bool MeasureTimeLeft();
    void Finish();
    void ShowTime(Ticks shown);
    Ticks ShownTime() const { return SaturatingMultiply(_timeLeft, DisplayTimeScale); }

    TIMER_TYPE _timerType = TIMER_TYPE::NONE;
    Ref<TextAdapter> _textAdapter;
    std::string _timeFormatDays;
    std::string _timeFormatHours = "{0:00}:{1:00}:{2:00}";
    std::string _timeFormatMinutes = "{0:00}:{1:00}";
    std::string _timeFormatSeconds;
    std::string _secondString;

    Ticks _startTimeTicks = 0;
    Ticks _durationTicks = 0;
    Ticks _timeLeft = 0;
    Ticks _updatedTimeLeft = kNothingShown;
    /// Per second; 0 while the text follows the clock.
    Ticks _rewindSpeed = 0;
    int _timeInMinutes = 0;
    bool _inProgress = false;
    bool _stopped = false;
    bool _textChecked = false;
};

}  // namespace ferrowind
