/*
 * Builds the open list afresh at each click and takes it down by destroying one node. The backdrop
 * hangs under the nearest canvas and the list under the backdrop, so a press outside, a choice,
 * new options or disabling the dropdown all remove both together. A choice returns through the
 * item's click listener to `SetValue`, which updates the caption and then raises the event.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>
#include <utility>

#include "engine/content/Template.h"
#include "engine/render/Canvas.h"
#include "engine/ui/Label.h"

namespace ferrowind {
namespace {

const ComponentTypes<Dropdown> kTypes;

/// Covers the canvas behind an open list, and goes, with the list, at a press.
class Backdrop final : public Component, public PointerHandler {
    void OnPointerDown(const PointerEvent&) override { GetNode().Destroy(); }
};

}  // namespace

void Dropdown::Describe(Fields& fields) {
    Button::Describe(fields);
    fields.Optional("options", _options);
    fields.Optional("value", _value);
    fields.Required("caption", _caption);
    fields.Required("list", _list);
    fields.Required("item", _item);
}

void Dropdown::OnCreate() {
    Button::OnCreate();
    // Clamps the described value and fills the caption without raising an event.
    SetValueWithoutNotice(_value);
}

void Dropdown::OnDisable() {
    Button::OnDisable();
    Close();
}

void Dropdown::SetValue(int index) {
    const int before = _value;
    SetValueWithoutNotice(index);
    if (_value != before) OnValueChanged(_value);
}

void Dropdown::SetValueWithoutNotice(int index) {
    // The lower bound is applied last: with no options the upper one is -1, and the result is
    // still 0. With three options an index of 5 becomes 2.
    _value = std::max(0, std::min(index, static_cast<int>(_options.size()) - 1));
    _caption->SetText(_options.empty() ? "" : _options[static_cast<std::size_t>(_value)]);
}

void Dropdown::SetOptions(std::vector<std::string> options) {
    // The items of an open list hold indices into the old options, so it goes first.
    Close();
    _options = std::move(options);
    SetValue(_value);
}

void Dropdown::OnClicked() {
    Close();
    Node& list = Instantiate(*_list, &CreateBackdrop());
    list.SetAnchors({{0.5f, 0.5f}, {0.5f, 0.5f}});
    // The copy has another parent than the template, so size and position are carried over once
    // the anchors are a single point.
    list.SetSize(_list->Size());
    list.SetPosition(_list->Position());
    for (int index = 0; index < std::ssize(_options); ++index) AddItem(list, index);
    // Shown only when every item is in place.
    list.SetActive(true);
}

Node& Dropdown::CreateBackdrop() {
    const auto* canvas = GetNode().GetInParents<Canvas>();
    _backdrop = Node::Create("dropdown_backdrop", canvas ? &canvas->GetNode() : nullptr);
    _backdrop->SetAnchors({{0, 0}, {1, 1}});
    _backdrop->Add<Backdrop>();
    return *_backdrop;
}

void Dropdown::AddItem(Node& list, int index) {
    Node& item = Instantiate(*_item, &list);
    item.SetActive(true);
    item.GetInChildren<Label>()->SetText(_options[static_cast<std::size_t>(index)]);
    item.Require<Button>().OnClick.Add(this, [this, index] {
        // The list is closed before the change is announced to listeners.
        Close();
        SetValue(index);
    });
}

void Dropdown::Close() {
    if (_backdrop) _backdrop->Destroy();
}

}  // namespace ferrowind
