#pragma once

#include <string>
#include <vector>

#include "engine/ui/Button.h"

namespace ferrowind {

class Label;

/// A button that shows one of its `options` in `caption`, and opens a copy of its inactive `list` node over the rest of
/// the canvas. The list gets a copy of the inactive `item` button for each option, and closes at any press outside it.
class Dropdown final : public Button {
public:
    void Describe(Fields& fields) override;

    /// Only on a change.
    Event<int> OnValueChanged;

    /// The index of the chosen option.
    int Value() const { return _value; }
    /// Clamped to the options.
    void SetValue(int index);
    void SetValueWithoutNotice(int index);

    const std::vector<std::string>& Options() const { return _options; }
    void SetOptions(std::vector<std::string> options);

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnClicked() override;

    Node& CreateBackdrop();
    void AddItem(Node& list, int index);
    void Close();

    std::vector<std::string> _options;
    int _value = 0;
    Ref<Label> _caption;
    Ref<Node> _list;
    Ref<Node> _item;

    Ref<Node> _backdrop;
};

}  // namespace ferrowind
