#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "ui/widgets/Keyboard.h"
#include "ui/widgets/TextAdapter.h"

namespace ferrowind {

/// A count between two bounds with a less and a more button, and what that count comes to at a rate.
class ChooseCountView : public Component {
public:
    using ResultValueCalculator = std::function<std::int64_t(float rate, std::int64_t count)>;

    void Describe(Fields& fields) override;

    /// After every set-up and step, with the rate and the count.
    Event<float, std::int64_t> OnCountChanged;
    /// With 0 the step grows with the count, by decades.
    std::int64_t ChangeStep = 0;

    /// Starts at the maximum. Without a calculator the result is the rate times the count, rounded up.
    void Setup(float rate, std::int64_t minCount, std::int64_t maxCount, ResultValueCalculator calcResultValue = {});
    void More();
    void Less();
    void SetCount(std::int64_t count);

    std::int64_t Count() const { return _count; }
    float Rate() const { return _rate; }
    TextAdapter& CountText() const { return *_countText; }

    /// These are formats, not terms.
    const std::string& RateTextKey() const { return _rateTextKey; }
    const std::string& CountTextKey() const { return _countTextKey; }
    const std::string& ResultTextKey() const { return _resultTextKey; }
    void SetRateTextKey(std::string format) { SetFormat(_rateTextKey, std::move(format)); }
    void SetCountTextKey(std::string format) { SetFormat(_countTextKey, std::move(format)); }
    void SetResultTextKey(std::string format) { SetFormat(_resultTextKey, std::move(format)); }

protected:
    void Start() override;
    virtual void UpdateView();

private:
    void SetFormat(std::string& field, std::string format);
    std::int64_t Result() const;

    Ref<Button> _lessButton;
    Ref<Button> _moreButton;
    Ref<TextAdapter> _countText;
    Ref<TextAdapter> _rateText;
    Ref<TextAdapter> _resultValueText;
    std::string _countTextKey;
    std::string _rateTextKey = "{0}";
    std::string _resultTextKey = "{0}";

    ResultValueCalculator _resultValueCalculator;
    std::int64_t _minCount = 0;
    std::int64_t _maxCount = 0;
    std::int64_t _count = 0;
    float _rate = 0;
};

/// The same, with a number pad to type the count on and a caret that blinks behind it.
class KeyboardChooseCountView final : public ChooseCountView, public Keyboard::ICallback {
public:
    void Describe(Fields& fields) override;

    Keyboard* GetKeyboard() const { return _keyboard; }
    void SetKeyboard(Keyboard* keyboard);

    void OnNumberInput(int digit) override;
    void OnDeleteNumber() override;
    void OnVisibilityChanged(bool visible) override;

private:
    void OnCreate() override;
    void Start() override;
    void UpdateView() override;

    Routine Blink();
    Routine PlaceCaret();

    Ref<Keyboard> _keyboard;
    Ref<Button> _keyboardButton;
    Ref<Node> _caretObject;
    Vec2 _caretInitPosition{};
    RoutineHandle _blink;
};

}  // namespace ferrowind
