#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"

namespace ferrowind {

/// Turns the `Button` of its node into a switch. It keeps the look that its file gives it until it is first set.
class ToggleButton : public Component {
public:
    void Describe(Fields& fields) override { fields.Optional("_isChecked", _isChecked); }

    /// On every set, even to the same state.
    Event<bool> OnCheckChanged;

    bool IsChecked() const { return _isChecked; }
    void SetChecked(bool checked);

protected:
    void Start() override;
    virtual void UpdateState() = 0;

private:
    bool _isChecked = false;
};

/// Crossed out while it is off.
class CrossToggleButton final : public ToggleButton {
public:
    void Describe(Fields& fields) override;

private:
    void UpdateState() override { _crossObject->SetActive(!IsChecked()); }

    Ref<Node> _crossObject;
};

/// Swaps the sprite of its node's `Image`.
class SpriteSwapToggleButton final : public ToggleButton {
public:
    void Describe(Fields& fields) override;

private:
    void UpdateState() override;

    Sprite _checkedSprite;
    Sprite _uncheckedSprite;
};

}  // namespace ferrowind
