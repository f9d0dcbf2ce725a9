#pragma once

#include "engine/content/Setup.h"
#include "state/setups/SetupLookup.h"

namespace ferrowind {

/// An icon for each generation of a machine.
struct ModeMachineIcons : SpriteSetup<int, "_icons", "Indexmachine", "Icon"> {
    static constexpr std::string_view kFile = "machine_modes";

    using ModelIcons = Row;
};

}  // namespace ferrowind
