#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace ferrowind {

class Label;

/// A label whose number runs toward a target. It writes into `_text`, by default the label of its own node.
template <class Number>
class RunningNumber : public Component {
public:
    using Formatter = std::function<std::string(Number)>;
    using ChangeHandler = std::function<void(Number value, Number change)>;

    /// How the number becomes text; the last formatting setter decides. In the two localised kinds the format is the
    /// translation of a key.
    enum class Type : std::int32_t {
        BASE = 0,
        FORMATTED_STRING = 1,
        FORMATTED_LOCALIZED_STRING = 2,
        CUSTOM_FORMATTER = 3,
        LOCALIZED_CUSTOM_FORMATTER = 4,
    };

    void Describe(Fields& fields) override;

    void SetTargetValue(Number targetValue, bool animated);
    void ChangeTargetValue(Number targetValueChange, bool animated);
    /// Unlike an unanimated `SetTargetValue`, it reports no arrival that has been reported already.
    void ApplyTargetValueImmediately(Number targetValue);

    /// Of a run, unless that would be slower than `_minChangeSpeed`.
    void SetDuration(float seconds) { _duration = seconds; }

    /// Each of these four replaces the others. In a format, or the translation of a key, "{0}" is the number; with a
    /// key and a formatter, it is what the formatter makes of the number.
    void SetFormatString(std::string format);
    void SetFormatStringKey(std::string key);
    void SetCustomFormatter(Formatter formatter);
    void SetCustomFormatter(std::string key, Formatter formatter);
    Type GetType() const { return _type; }

    void SetCompleteHandler(Action handler) { _onComplete = std::move(handler); }
    void SetChangeHandler(ChangeHandler handler) { _onValueChanged = std::move(handler); }

private:
    void Update() override;
    void WriteText();
    std::string Format(Number value) const;

    Ref<Label> _text;
    double _minChangeSpeed = 20;
    double _duration = 1;
    Type _type = Type::BASE;
    std::string _formatString;
    std::string _formatStringKey;
    Formatter _customFormatter;
    Action _onComplete;
    ChangeHandler _onValueChanged;

    Number _targetValue = 0;
    Number _displayedValue = 0;
    Number _prevDisplayedValue = 0;
    double _currentValue = 0;
    double _changeSpeed = 0;
    bool _completeHandled = true;
};

class CounterText final : public RunningNumber<std::int64_t> {};
class DoubleCounterText final : public RunningNumber<double> {};

}  // namespace ferrowind
