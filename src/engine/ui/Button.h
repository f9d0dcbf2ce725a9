#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Control.h"

namespace ferrowind {

class Image;

/// Clicks when it is pressed and released, under a canvas or on a `BoxCollider`.
///
/// While pressed it squashes `target` (its own node by default) to `pressedScale`. While not interactable its `face`
/// shows `disabledSprite`, if it has both, and with `greysOut` everything in it loses its colour.
class Button : public Control {
public:
    void Describe(Fields& fields) override;

    Event<> OnClick;
    /// Raised before the button's own event.
    static inline Event<Button&> OnAnyClick;

    /// Does what a tap does: nothing unless the button is usable.
    void Click();
    bool Pressed() const { return _pressed; }

    /// The sprite that the face shows while the button is interactable.
    void SetFaceSprite(Sprite sprite);

protected:
    void OnCreate() override;
    void OnDisable() override;
    void OnInteractableChanged() override;
    /// Runs before the listeners of `OnClick`.
    virtual void OnClicked() {}

private:
    void Update() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

    void SetSquash(float squash);
    void ShowFace();

    Ref<Node> _target;
    float _pressedScale = 0.93f;
    Ref<Image> _face;
    Sprite _normalSprite;
    Sprite _disabledSprite;
    bool _greysOut = false;

    bool _pressed = false;
    float _squash = 1;
};

}  // namespace ferrowind
