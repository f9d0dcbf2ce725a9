#pragma once

#include "engine/base/Event.h"
#include "engine/input/PointerHandler.h"
#include "engine/scene/Component.h"

namespace ferrowind {

/// Something that the player operates. While it is not interactable it still stops presses, but ignores them.
class Control : public Component, public PointerHandler {
public:
    void Describe(Fields& fields) override;

    /// Its own switch, whatever the groups above it say.
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    /// Running and interactable, with no `CanvasGroup` above that says otherwise.
    bool Usable() const;

    float HitPadding() const override { return _padding; }

protected:
    virtual void OnInteractableChanged() {}

    void OnPointerDown(const PointerEvent&) override {}
    void OnPointerClick(const PointerEvent&) override {}

private:
    bool _interactable = true;
    float _padding = 0;
};

}  // namespace ferrowind
