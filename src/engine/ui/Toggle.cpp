/*
 * Keeps an on/off state with a view for each side, and switches off the other toggles of a group
 * when one goes on; clicks and setters all pass through Set.
 */
#include "engine/ui/Toggle.h"

#include <utility>

namespace ferrowind {

const ComponentTypes<Toggle, ToggleGroup> kTypes;

void Toggle::Describe(Fields& fields) {
    Button::Describe(fields);
    fields.Optional("on", _isOn);
    fields.Optional("onView", _onView);
    fields.Optional("offView", _offView);
}

void Toggle::OnCreate() {
    Button::OnCreate();
    ShowState();
}

void Toggle::OnClicked() {
    // Within a group a click asks for on whatever the state, and Set ignores it if the toggle is
    // on already.
    SetOn(!_isOn || GetNode().GetInParents<ToggleGroup>());
}

void Toggle::SetOn(bool on) {
    Set(on, true);
}

void Toggle::SetOnWithoutNotice(bool on) {
    Set(on, false);
}

void Toggle::Set(bool on, bool notify) {
    if (std::exchange(_isOn, on) == on) return;
    ShowState();
    if (on) {
        // Rivals go off before this toggle's own event, so its listeners find the group already
        // settled. Switching off does not look for rivals, which ends the recursion.
        for (Toggle* rival : Rivals()) rival->Set(false, notify);
    }
    if (notify) OnValueChanged(on);
}

void Toggle::ShowState() {
    if (_onView) _onView->SetActive(_isOn);
    if (_offView) _offView->SetActive(!_isOn);
}

std::vector<Ref<Toggle>> Toggle::Rivals() const {
    const auto* group = GetNode().GetInParents<ToggleGroup>();
    if (!group) return {};
    std::vector<Ref<Toggle>> rivals;
    for (Toggle* toggle : group->GetNode().GetAllInChildren<Toggle>(true)) {
        // A toggle that finds another group above it is left out, so nested groups stay
        // independent.
        if (toggle != this && toggle->GetNode().GetInParents<ToggleGroup>() == group) rivals.emplace_back(toggle);
    }
    return rivals;
}

}  // namespace ferrowind
