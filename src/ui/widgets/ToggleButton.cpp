/*
 * Keeps an on/off state that a button press flips. `Start` hooks the press, `SetChecked` is the
 * one path for presses and code alike, and subclasses redraw in `UpdateState`.
 */
#include "ui/widgets/ToggleButton.h"

#include "engine/render/Image.h"

namespace ferrowind {

const ComponentTypes<CrossToggleButton, SpriteSwapToggleButton> kTypes;

void ToggleButton::Start() {
    Require<Button>().OnClick.Add(this, [this] { SetChecked(!_isChecked); });
}

void ToggleButton::SetChecked(bool checked) {
    // The order matters: `UpdateState` reads the state through `IsChecked`, and listeners run once
    // the new look is in place.
    _isChecked = checked;
    UpdateState();
    OnCheckChanged(checked);
}

void CrossToggleButton::Describe(Fields& fields) {
    ToggleButton::Describe(fields);
    fields.Required("_crossObject", _crossObject);
}

void SpriteSwapToggleButton::Describe(Fields& fields) {
    ToggleButton::Describe(fields);
    fields.Required("_checkedSprite", _checkedSprite);
    fields.Required("_uncheckedSprite", _uncheckedSprite);
}

void SpriteSwapToggleButton::UpdateState() {
    Require<Image>().SetSprite(IsChecked() ? _checkedSprite : _uncheckedSprite);
}

}  // namespace ferrowind
