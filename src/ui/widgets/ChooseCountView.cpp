/*
 * Keeps a count between two bounds and shows it with its rate and result. Button steps and typed
 * digits all end in SetCount, which clamps, redraws and then raises the event, so listeners run
 * when the texts are already up to date. Both bounds are zero until Setup gives them. In the
 * keyboard variant the pad's visibility starts and stops the blinking of the caret, while a redraw
 * moves the caret to suit the new text.
 */
#include "ui/widgets/ChooseCountView.h"

#include "core/utils/MathA.h"
#include "core/utils/ViewUtils.h"
#include "engine/ui/Label.h"

namespace ferrowind {
namespace {

const ComponentTypes<ChooseCountView, KeyboardChooseCountView> kTypes;

constexpr std::int64_t kDecade = 10;
constexpr std::int64_t kLargestStep = 100'000'000;
/// Beyond this a float is whole, and may not fit an integer.
constexpr float kLargestRounded = 1e18f;
constexpr float kCaretShownSeconds = 0.3f;
constexpr float kCaretHiddenSeconds = 0.2f;

/// The largest power of ten that does not exceed the count; at least 1.
std::int64_t StepAt(std::int64_t count) {
    // For 250 the step grows 1, 10, 100 and stops, as 1000 exceeds the count. Zero and negative
    // counts keep 1.
    std::int64_t step = 1;
    while (step < kLargestStep && step * kDecade <= count) step *= kDecade;
    return step;
}

}  // namespace

void ChooseCountView::Describe(Fields& fields) {
    fields.Required("_lessButton", _lessButton);
    fields.Required("_moreButton", _moreButton);
    fields.Required("_countText", _countText);
    fields.Optional("_rateText", _rateText);
    fields.Optional("_resultValueText", _resultValueText);
    fields.Optional("_countTextKey", _countTextKey);
    fields.Optional("_rateTextKey", _rateTextKey);
    fields.Optional("_resultTextKey", _resultTextKey);
    fields.Optional("ChangeStep", ChangeStep);
}

void ChooseCountView::Start() {
    _lessButton->OnClick.Add(this, [this] { Less(); });
    _moreButton->OnClick.Add(this, [this] { More(); });
}

void ChooseCountView::Setup(float rate, std::int64_t minCount, std::int64_t maxCount,
                            ResultValueCalculator calcResultValue) {
    _rate = rate;
    _minCount = minCount;
    _maxCount = _count = maxCount;
    _resultValueCalculator = std::move(calcResultValue);
    UpdateView();
    OnCountChanged(_rate, _count);
}

void ChooseCountView::More() {
    SetCount(SaturatingAdd(_count, ChangeStep != 0 ? ChangeStep : StepAt(_count)));
}

void ChooseCountView::Less() {
    // The step is taken at one below the count, so that leaving a power of ten uses the smaller
    // decade: 100 goes down by 10 to 90, and More brings 90 back to 100.
    SetCount(SaturatingSubtract(_count, ChangeStep != 0 ? ChangeStep : StepAt(SaturatingSubtract(_count, 1))));
}

void ChooseCountView::SetCount(std::int64_t count) {
    _count = MathA::Clamp(count, _minCount, _maxCount);
    UpdateView();
    OnCountChanged(_rate, _count);
}

void ChooseCountView::SetFormat(std::string& field, std::string format) {
    field = std::move(format);
    UpdateView();
}

void ChooseCountView::UpdateView() {
    _countText->SetText(_countTextKey.empty() ? "{0:0}" : _countTextKey, {_count});
    if (_rateText) _rateText->SetText(_rateTextKey, {_rate});
    if (_resultValueText) _resultValueText->SetText(_resultTextKey, {Result()});
}

std::int64_t ChooseCountView::Result() const {
    if (_resultValueCalculator) return _resultValueCalculator(_rate, _count);
    const float product = _rate * static_cast<float>(_count);
    return std::abs(product) < kLargestRounded ? MathA::Ceil(product) : Saturate<std::int64_t>(product);
}

void KeyboardChooseCountView::Describe(Fields& fields) {
    ChooseCountView::Describe(fields);
    fields.Optional("_keyboard", _keyboard);
    fields.Optional("_keyboardButton", _keyboardButton);
    fields.Required("_caretObject", _caretObject);
}

void KeyboardChooseCountView::OnCreate() {
    _caretInitPosition = _caretObject->LocalPosition();
    _caretObject->SetActive(false);
}

void KeyboardChooseCountView::Start() {
    ChooseCountView::Start();
    if (_keyboardButton) _keyboardButton->OnClick.Add(this, [this] { _keyboard->Show(); });
    if (!_keyboard) return;
    // The callback goes in before the pad is hidden, so that the hiding is reported to
    // OnVisibilityChanged.
    _keyboard->SetCallback(this, *this);
    _keyboard->HideImmediately();
}

void KeyboardChooseCountView::SetKeyboard(Keyboard* keyboard) {
    _keyboard = keyboard;
    if (keyboard) keyboard->SetCallback(this, *this);
    OnVisibilityChanged(keyboard && keyboard->Visible());
}

void KeyboardChooseCountView::OnNumberInput(int digit) {
    // Typing 5 after 12 gives 12 * 10 + 5 = 125, which SetCount then cuts to the maximum if that
    // is lower.
    SetCount(SaturatingAdd(SaturatingMultiply(Count(), kDecade), digit));
}

void KeyboardChooseCountView::OnDeleteNumber() {
    // 125 becomes 12. With a minimum of 1, deleting a lone 7 gives 0 and SetCount lifts it back to
    // 1.
    SetCount(Count() / kDecade);
}

void KeyboardChooseCountView::OnVisibilityChanged(bool visible) {
    // Otherwise a second routine could blink the same caret out of step. Stopping may catch the
    // caret while it is shown, hence the explicit hiding.
    _blink.Stop();
    _caretObject->SetActive(false);
    if (visible) _blink = StartRoutine(Blink());
}

void KeyboardChooseCountView::UpdateView() {
    ChooseCountView::UpdateView();
    StartRoutine(PlaceCaret());
}

Routine KeyboardChooseCountView::Blink() {
    for (;;) {
        _caretObject->SetActive(true);
        co_await Seconds(kCaretShownSeconds);
        _caretObject->SetActive(false);
        co_await Seconds(kCaretHiddenSeconds);
    }
}

Routine KeyboardChooseCountView::PlaceCaret() {
    // By the end of the frame the label holds the last text written in it, so the width measured
    // below is the final one.
    co_await EndOfFrame();
    const Node& label = CountText().GetNode();
    const float width = std::min(ViewUtils::GetOneLineTextWidth(label.Require<Label>()), label.Size().x);
    // A text 80 wide in a label of scale 1 puts the caret at x = 40; y stays as it was at
    // creation.
    _caretObject->SetLocalPosition({width * 0.5f * label.Scale().x, _caretInitPosition.y});
}

}  // namespace ferrowind
