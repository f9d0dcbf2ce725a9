/*
 * Edits text at its end while the field has focus. Typed text and edit keys arrive through
 * listeners added on enabling, and both end in `SetText`, which refreshes the label and raises the
 * change event. A press on the field gives focus; the update takes it away when a touch begins
 * elsewhere, and also places and blinks the caret.
 */
#include "engine/ui/InputField.h"

#include <algorithm>
#include <utility>

#include "engine/base/Time.h"
#include "engine/base/Utf8.h"
#include "engine/input/HitTest.h"
#include "engine/ui/Label.h"

namespace ferrowind {
namespace {

const ComponentTypes<InputField> kTypes;

constexpr double kBlinkPeriod = 1;
constexpr double kCaretShownFor = 0.6;

}  // namespace

void InputField::Describe(Fields& fields) {
    Control::Describe(fields);
    fields.Optional("text", _text);
    fields.Optional("maxLength", _maxLength);
    fields.Required("label", _label);
    fields.Optional("placeholder", _placeholder);
    fields.Optional("caret", _caret);
}

void InputField::OnEnable() {
    Input::OnText.Add(WhileEnabled(), [this](const std::string& typed) { Insert(typed); });
    Input::OnEditKey.Add(WhileEnabled(), [this](EditKey key) { Edit(key); });
    // Typed tags such as `<b>` must appear as they are, not be obeyed.
    _label->SetRich(false);
    ShowText();
}

void InputField::OnDisable() {
    // Clears the flag directly, so disabling does not raise `OnEndEdit`.
    _focused = false;
}

void InputField::Update() {
    const TouchState& touch = Input::Touch();
    if (_focused && touch.began && HitTest::At(touch.position) != &GetNode()) SetFocused(false);
    if (!_caret) return;
    // Shown for the first 0.6 of each unscaled second: at 12.3 it is visible, at 12.7 hidden.
    _caret->SetActive(_focused && std::fmod(Time::UnscaledNow(), kBlinkPeriod) < kCaretShownFor);
    // Follows the end of the text, but stops at the label's width when the text is wider.
    if (_focused) _caret->SetAnchoredPosition({std::min(_label->PreferredSize().x, _label->GetNode().Size().x), 0});
}

void InputField::OnPointerDown(const PointerEvent&) {
    if (Usable()) SetFocused(true);
}

void InputField::SetFocused(bool focused) {
    // Raised only on going from focused to not, and after the flag is stored, so listeners already
    // see the field unfocused.
    if (std::exchange(_focused, focused) && !focused) OnEndEdit(_text);
}

void InputField::SetText(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    ShowText();
    OnValueChanged(_text);
}

void InputField::Insert(const std::string& typed) {
    if (!_focused) return;
    // Works on code points, so that the limit counts characters and not bytes: "é" takes two bytes
    // but counts once.
    std::u32string text = DecodeUtf8(_text);
    for (const char32_t character : DecodeUtf8(typed)) {
        // Dropped characters use up no room. With a limit of 5, typing "xyz" after "abcd" adds
        // only the "x".
        if (_maxLength > 0 && std::ssize(text) >= _maxLength) break;
        if (const char32_t accepted = Validate(character)) text += accepted;
    }
    SetText(EncodeUtf8(text));
}

void InputField::Edit(EditKey key) {
    if (!_focused) return;
    if (key == EditKey::Enter) return SetFocused(false);
    std::u32string text = DecodeUtf8(_text);
    // Any key but Enter removes the last character. On empty text nothing changes, and `SetText`
    // then raises no event.
    if (!text.empty()) text.pop_back();
    SetText(EncodeUtf8(text));
}

char32_t InputField::Validate(char32_t character) const {
    if (character < U' ') return 0;
    for (const Validator& validator : _validators) {
        // Once a validator has given 0, the later ones are not asked.
        if (character != 0) character = validator(character);
    }
    return character;
}

void InputField::ShowText() {
    _label->SetText(_text);
    if (_placeholder) _placeholder->SetActive(_text.empty());
}

}  // namespace ferrowind
