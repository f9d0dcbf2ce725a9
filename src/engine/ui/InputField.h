#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/ui/Control.h"

namespace ferrowind {

class Label;

/// One line of typed text, shown in a left-aligned `label`. A press gives it the keyboard; Enter or a press elsewhere
/// takes that away.
class InputField final : public Control {
public:
    /// Gives the character to insert in place of a typed one, or 0 to drop it.
    using Validator = std::function<char32_t(char32_t)>;

    void Describe(Fields& fields) override;

    /// Only on a change.
    Event<const std::string&> OnValueChanged;
    Event<const std::string&> OnEndEdit;

    const std::string& Text() const { return _text; }
    /// Neither validated nor cut to `maxLength`.
    void SetText(std::string text);
    /// A typed character passes through every validator, in the order they were added.
    void AddValidator(Validator validator) { _validators.push_back(std::move(validator)); }

    bool Focused() const { return _focused; }
    void SetFocused(bool focused);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnPointerDown(const PointerEvent& event) override;

    void Insert(const std::string& typed);
    void Edit(EditKey key);
    char32_t Validate(char32_t character) const;
    void ShowText();

    std::string _text;
    /// In characters; 0 for no limit.
    int _maxLength = 0;
    Ref<Label> _label;
    Ref<Node> _placeholder;
    Ref<Node> _caret;

    std::vector<Validator> _validators;
    bool _focused = false;
};

}  // namespace ferrowind
