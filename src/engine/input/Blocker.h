#pragma once

#include "engine/input/PointerHandler.h"
#include "engine/scene/Component.h"

namespace ferrowind {

/// Keeps presses in the node's rectangle from whatever is behind or above it. A list around it still scrolls.
class Blocker final : public Component, public PointerHandler {
    void OnPointerDown(const PointerEvent&) override {}
    void OnPointerClick(const PointerEvent&) override {}
};

}  // namespace ferrowind
