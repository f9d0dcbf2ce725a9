/*
 * Holds a control's own switch and works out from it, and from the canvas groups around it,
 * whether the control can be operated.
 */
#include "engine/ui/Control.h"

#include <utility>

#include "engine/render/Canvas.h"

namespace ferrowind {

void Control::Describe(Fields& fields) {
    fields.Optional("interactable", _interactable);
    fields.Optional("padding", _padding);
}

void Control::SetInteractable(bool interactable) {
    // The new value is stored before the hook runs, so overrides read it from `Interactable`.
    if (std::exchange(_interactable, interactable) != interactable) OnInteractableChanged();
}

bool Control::Usable() const {
    // Starts at the control's own node, so a group there counts too.
    for (const Node* node = &GetNode(); node; node = node->Parent()) {
        const auto* group = node->Get<CanvasGroup>();
        if (group && group->Running() && !group->interactable) return false;
    }
    return _interactable && Running();
}

}  // namespace ferrowind
