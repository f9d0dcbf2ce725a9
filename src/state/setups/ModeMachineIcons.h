#pragma once

#include "engine/content/Setup.h"
#include "engine/render/Sprite.h"

namespace ferrowind {

/// An icon for each generation of a machine.
struct ModeMachineIcons {
    static constexpr std::string_view kFile = "machine_modes";

    struct ModelIcons {
        int Indexmachine = 0;
        Sprite Icon;

        void Describe(Fields& fields) {
            fields.Required("Indexmachine", Indexmachine);
            fields.Required("Icon", Icon);
        }
    };

    void Describe(Fields& fields) { fields.Required("_icons", _icons); }

    std::vector<ModelIcons> _icons;
};

}  // namespace ferrowind
