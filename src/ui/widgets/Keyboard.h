#pragma once

#include <vector>

#include "engine/ui/Button.h"

namespace ferrowind {

/// A number pad that slides in from the side. Its node also has a `GameMovingObject`.
class Keyboard final : public Component {
public:
    class ICallback {
    public:
        virtual void OnNumberInput(int digit) = 0;
        virtual void OnDeleteNumber() = 0;
        virtual void OnVisibilityChanged(bool visible) = 0;

    protected:
        ~ICallback() = default;
    };

    void Describe(Fields& fields) override;

    /// The pad forgets the callback when `owner` ends. A key pressed without one is a logged error.
    void SetCallback(Lifetime owner, ICallback& callback);
    ICallback* Callback() const { return _callbackOwner.Alive() ? _callback : nullptr; }

    bool Visible() const { return _visible; }
    void Show();
    void Hide();
    void Hide(float duration) { Slide(false, duration); }
    void HideImmediately() { Hide(0); }

    void InputNumber(int digit);
    void DeleteNumber();

private:
    void OnCreate() override;
    void Start() override;

    float SecondsTo(Vec2 position) const;
    void Slide(bool visible, float duration);
    ICallback* KeyListener() const;

    /// By digit.
    std::vector<Ref<Button>> _numberButtons;
    Ref<Button> _delButton;
    Ref<Button> _hideButton;
    /// In the world.
    Vec2 _hiddenPosition{};
    Vec2 _visiblePosition{};

    ICallback* _callback = nullptr;
    Lifetime _callbackOwner;
    bool _visible = true;
};

}  // namespace ferrowind
