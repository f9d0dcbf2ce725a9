#pragma once

#include <vector>

#include "engine/ui/Button.h"

namespace ferrowind {

/// A button that flips between on and off, and shows its `onView` or its `offView` to match.
class Toggle final : public Button {
public:
    void Describe(Fields& fields) override;

    /// Only on a change.
    Event<bool> OnValueChanged;

    bool IsOn() const { return _isOn; }
    void SetOn(bool on);
    void SetOnWithoutNotice(bool on);

private:
    void OnCreate() override;
    void OnClicked() override;

    void Set(bool on, bool notify);
    void ShowState();
    /// The other toggles of its group.
    std::vector<Ref<Toggle>> Rivals() const;

    bool _isOn = false;
    Ref<Node> _onView;
    Ref<Node> _offView;
};

/// Of the toggles below this node at most one is on, and a tap does not switch that one off.
class ToggleGroup final : public Component {};

}  // namespace ferrowind
