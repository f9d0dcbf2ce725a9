/*
 * Runs a displayed number toward a target and writes it as text. Setting a target either applies
 * it at once or fixes a speed, and Update then moves a double by that speed until the displayed
 * number equals the target. Both paths go through WriteText, which formats the value, reports the
 * change and, on arrival, reports completion once per target set. The integer version saturates
 * where the floating-point one uses plain arithmetic.
 */
#include "ui/widgets/CounterText.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/Numbers.h"
#include "engine/base/Time.h"
#include "engine/ui/Label.h"
#include "ui/widgets/TextAdapter.h"

namespace ferrowind {
namespace {

const ComponentTypes<CounterText, DoubleCounterText> kTypes;

template <class Number>
Number Sum(Number a, Number b) {
    if constexpr (std::integral<Number>) return SaturatingAdd(a, b);
    return a + b;
}

template <class Number>
Number Difference(Number a, Number b) {
    if constexpr (std::integral<Number>) return SaturatingSubtract(a, b);
    return a - b;
}

template <class Number>
Number FromDouble(double value) {
    // The running position is a double in both versions, so only the integer one has to be brought
    // into range here.
    if constexpr (std::integral<Number>) {
        return Saturate<Number>(value);
    } else {
        return value;
    }
}

}  // namespace

template <class Number>
void RunningNumber<Number>::Describe(Fields& fields) {
    fields.Optional("_text", _text);
    fields.Optional("_minChangeSpeed", _minChangeSpeed);
    fields.Optional("_duration", _duration);
}

template <class Number>
void RunningNumber<Number>::SetFormatString(std::string format) {
    _type = Type::FORMATTED_STRING;
    _formatString = std::move(format);
}

template <class Number>
void RunningNumber<Number>::SetFormatStringKey(std::string key) {
    _type = Type::FORMATTED_LOCALIZED_STRING;
    _formatStringKey = std::move(key);
}

template <class Number>
void RunningNumber<Number>::SetCustomFormatter(Formatter formatter) {
    _type = Type::CUSTOM_FORMATTER;
    _customFormatter = std::move(formatter);
}

template <class Number>
void RunningNumber<Number>::SetCustomFormatter(std::string key, Formatter formatter) {
    _type = Type::LOCALIZED_CUSTOM_FORMATTER;
    _formatStringKey = std::move(key);
    _customFormatter = std::move(formatter);
}

template <class Number>
std::string RunningNumber<Number>::Format(Number value) const {
    switch (_type) {
        case Type::BASE: return FormatComposite("{0}", {value});
        case Type::FORMATTED_STRING: return FormatComposite(_formatString, {value});
        case Type::FORMATTED_LOCALIZED_STRING:
            return FormatComposite(Localization::Translate(_formatStringKey), {value});
        case Type::CUSTOM_FORMATTER: return _customFormatter(value);
        case Type::LOCALIZED_CUSTOM_FORMATTER:
            return FormatComposite(Localization::Translate(_formatStringKey), {_customFormatter(value)});
    }
    throw std::out_of_range("No such kind of counter text");
}

template <class Number>
void RunningNumber<Number>::SetTargetValue(Number targetValue, bool animated) {
    // A new target re-arms the completion report, even if it equals the old one. A target that is
    // already displayed has no run ahead of it, so it is applied, and reported, at once.
    _completeHandled = false;
    if (!animated || targetValue == _displayedValue) return ApplyTargetValueImmediately(targetValue);
    _targetValue = targetValue;
    const double distance = std::abs(static_cast<double>(Difference(targetValue, _displayedValue)));
    // With the default speed of 20 and duration of 1, a distance of 100 runs at 100 a second,
    // while a distance of 5 runs at 20 and arrives in a quarter of a second.
    _changeSpeed = std::max(_minChangeSpeed, distance / _duration);
}

template <class Number>
void RunningNumber<Number>::ChangeTargetValue(Number targetValueChange, bool animated) {
    // The change is added to the target, not to the displayed number: 5 more during a run to 10
    // makes the target 15, wherever the run has got to.
    SetTargetValue(Sum(_targetValue, targetValueChange), animated);
}

template <class Number>
void RunningNumber<Number>::ApplyTargetValueImmediately(Number targetValue) {
    _changeSpeed = 0;
    _targetValue = _displayedValue = targetValue;
    _currentValue = static_cast<double>(targetValue);
    WriteText();
}

template <class Number>
void RunningNumber<Number>::Update() {
    if (_displayedValue == _targetValue) return;
    const auto target = static_cast<double>(_targetValue);
    const double step = _changeSpeed * Time::Delta();
    _currentValue =
        target > _currentValue ? std::min(target, _currentValue + step) : std::max(target, _currentValue - step);
    // On arrival the target itself is taken, not the double converted back. A double cannot hold
    // every 64-bit integer, so a large target might otherwise never be matched and the run never
    // end.
    _displayedValue = _currentValue == target ? _targetValue : FromDouble<Number>(_currentValue);
    WriteText();
}

template <class Number>
void RunningNumber<Number>::WriteText() {
    const Number value = _displayedValue;
    Label& label = _text ? *_text : Require<Label>();
    label.SetText(Format(value));

    // The previous value is replaced before the handler runs, so a handler that sets a new value,
    // and so comes back into this method, gets its change measured from the right number.
    const Number previous = std::exchange(_prevDisplayedValue, value);
    if (value != previous && _onValueChanged) _onValueChanged(value, Difference(value, previous));
    // The members are read afresh, as the change handler may have set another target. The flag is
    // touched only on arrival, so the steps of a run do not use up the completion report.
    if (_displayedValue != _targetValue || std::exchange(_completeHandled, true)) return;
    if (_onComplete) _onComplete();
}

template class RunningNumber<std::int64_t>;
template class RunningNumber<double>;

}  // namespace ferrowind
