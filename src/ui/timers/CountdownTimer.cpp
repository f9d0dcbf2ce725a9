/*
 * Shows the time left until a start plus a duration, measured anew against the UTC clock in each
 * update instead of being summed from frames. Starting or moving the countdown also sets a glide
 * speed, and while that is not 0 the text runs quickly from the last shown time towards the real
 * one. `Update` ties this together: it measures, then either finishes or tells the listeners and
 * rewrites the text.
 */
#include "ui/timers/CountdownTimer.h"

#include <algorithm>
#include <cstdlib>

#include "core/bus/Messenger.h"
#include "engine/base/Time.h"
#include "engine/content/Localization.h"

namespace ferrowind {
namespace {

const ComponentTypes<CountdownTimer> kTypes;

constexpr Ticks UPDATE_INTERVAL = kTicksPerSecond / 10;
constexpr Ticks MIN_REWIND_SPEED = 10 * kTicksPerMinute;
constexpr Ticks MAX_REWIND_DURATION = 5 * kTicksPerSecond;

/// A move of less than ten minutes is not worth a glide.
Ticks RewindSpeed(Ticks move) {
    // One second of glide for each full ten minutes, at most five. A move of 30 minutes takes 3
    // seconds at 10 minutes per second, and one of 2 hours takes 5 seconds at 24. The sign of the
    // move gives the direction.
    const std::int64_t seconds = std::min(std::abs(move / MIN_REWIND_SPEED), MAX_REWIND_DURATION / kTicksPerSecond);
    return seconds == 0 ? 0 : move / seconds;
}

}  // namespace

void CountdownTimer::Describe(Fields& fields) {
    fields.Optional("_timerType", _timerType);
    fields.Optional("_textAdapter", _textAdapter);
    fields.Optional("_timeFormatDays", _timeFormatDays);
    fields.Optional("_timeFormatHours", _timeFormatHours);
    fields.Optional("_timeFormatMinutes", _timeFormatMinutes);
    fields.Optional("_timeFormatSeconds", _timeFormatSeconds);
}

void CountdownTimer::OnCreate() {
    if (_timeFormatDays.empty()) {
        _timeFormatDays = "{0:0} " + Localization::Translate("common_day_letter") + "</size> {1:00}:{2:00}:{3:00}";
    }
    // Holds `Update` back until the component is created. A countdown started earlier keeps its
    // values and shows them later.
    _textChecked = true;
}

void CountdownTimer::OnEnable() {
    const auto translate = [this] { _secondString = Localization::Translate("SECOND"); };
    Messenger::AddListener(MessengerKeys::LANGUAGE_CHANGED, WhileEnabled(), translate);
    // The language may have changed while the timer was disabled and not listening.
    translate();
}

void CountdownTimer::StartCountdown(Ticks startTimeTicks, Ticks durationTicks, bool animated) {
    _durationTicks = durationTicks;
    _stopped = false;
    _inProgress = true;
    ChangeStartTime(startTimeTicks);
    // `ChangeStartTime` has just set a glide, which is dropped here unless it was asked for.
    if (!animated) _rewindSpeed = 0;
    Update();
}

void CountdownTimer::ChangeStartTime(Ticks startTime) {
    // Must come before the new start is stored, as the move is measured from the old one.
    _rewindSpeed = RewindSpeed(SaturatingSubtract(startTime, _startTimeTicks));
    _startTimeTicks = startTime;
}

void CountdownTimer::ChangeTime(Ticks changeTime) {
    ChangeStartTime(SaturatingAdd(_startTimeTicks, changeTime));
}

int CountdownTimer::GetChangedMinutes(int minutes) const {
    return Saturate<int>(SaturatingSubtract(ShownTime(), minutes * kTicksPerMinute) / kTicksPerMinute);
}

void CountdownTimer::Update() {
    if (!IsActive() || !_textChecked || !MeasureTimeLeft()) return;
    if (_timeLeft <= 0) return Finish();

    OnValueChanged();
    _timeInMinutes = Saturate<int>(ShownTime() / kTicksPerMinute);
    const Ticks change = SaturatingSubtract(_timeLeft, _updatedTimeLeft);
    // The text is rewritten after a change of at least a tenth of a second. Before the first text
    // the difference saturates to the maximum, so that one is written.
    if (change > -UPDATE_INTERVAL && change < UPDATE_INTERVAL) return;
    ShowTime(ShownTime());
    _updatedTimeLeft = _timeLeft;
}

bool CountdownTimer::MeasureTimeLeft() {
    // A 60-second countdown begun 20 seconds ago has 40 left.
    const Ticks real = SaturatingAdd(SaturatingSubtract(_startTimeTicks, Clock::UtcNow()), _durationTicks);
    if (_rewindSpeed == 0) {
        _timeLeft = real;
        return true;
    }
    // With no text shown yet there is nothing to glide from, so this update is skipped and the
    // next follows the clock.
    if (_updatedTimeLeft < 0) {
        _rewindSpeed = 0;
        return false;
    }

    const double moved = static_cast<double>(Time::Delta()) * static_cast<double>(_rewindSpeed);
    const auto gliding = Saturate<Ticks>(moved + static_cast<double>(_updatedTimeLeft));
    // Stops the glide at the real time instead of running past it.
    _timeLeft = _rewindSpeed < 0 ? std::max(gliding, real) : std::min(gliding, real);
    if (_timeLeft == real) _rewindSpeed = 0;
    return true;
}

void CountdownTimer::Finish() {
    if (_timerType == TIMER_TYPE::NONE) ShowTime(0);
    // Cleared before the event, so that a listener can start the next countdown from inside it.
    _inProgress = false;
    OnCountdownFinish();
}

void CountdownTimer::ShowTime(Ticks shown) {
    const std::int64_t hours = shown / kTicksPerHour;
    const std::int64_t minutesPast = shown % kTicksPerHour / kTicksPerMinute;
    const std::int64_t secondsPast = shown % kTicksPerMinute / kTicksPerSecond;
    const bool automatic = _timerType == TIMER_TYPE::NONE;
    TextAdapter& text = GetTextAdapter();

    // The limits are exclusive: exactly a day still reads as 24 hours, and exactly an hour as 60
    // minutes. A fixed `HOURS` timer does not wrap, so 30 hours stay 30.
    if (automatic && shown > kTicksPerDay) {
        const std::int64_t hoursPast = shown % kTicksPerDay / kTicksPerHour;
        text.SetText(_timeFormatDays, {shown / kTicksPerDay, hoursPast, minutesPast, secondsPast});
    } else if (automatic ? shown > kTicksPerHour : _timerType == TIMER_TYPE::DAYS || _timerType == TIMER_TYPE::HOURS) {
        text.SetText(_timeFormatHours, {hours, minutesPast, secondsPast});
    } else if (automatic || _timerType == TIMER_TYPE::MINUTES) {
        text.SetText(_timeFormatMinutes, {shown / kTicksPerMinute, secondsPast});
    } else if (_timerType == TIMER_TYPE::SECONDS) {
        const std::string format = _timeFormatSeconds.empty() ? "{0:0}" + _secondString : _timeFormatSeconds;
        text.SetText(format, {shown / kTicksPerSecond, shown % kTicksPerSecond});
    }
}

}  // namespace ferrowind
