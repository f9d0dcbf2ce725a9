#pragma once

#include "engine/content/Setup.h"
#include "engine/content/Template.h"
#include "engine/render/Sprite.h"
#include "machines/catalogue/MachineTypes.h"
#include "state/setups/SetupLookup.h"

namespace ferrowind {

/// The scene object and the icons of each machine slot.
struct MachineSetup {
    static constexpr std::string_view kFile = "machines";

    struct Machine {
        MACHINE_SUB_TYPE MachineSubType{};
        Template MachineTemplate;
        /// One for each generation.
        std::vector<Sprite> MiniIcon;

        void Describe(Fields& fields) {
            fields.Required("MachineSubType", MachineSubType);
            fields.Required("MachineTemplate", MachineTemplate);
            fields.Required("MiniIcon", MiniIcon);
        }
    };

    void Describe(Fields& fields) { fields.Required("_machines", _machines); }

    Template GetMachineObject(MACHINE_SUB_TYPE subType) const {
        return FindSetupRow(_machines, &Machine::MachineSubType, subType).MachineTemplate;
    }

    /// The icon of the slot's current generation.
    Sprite GetMachineIconMain(MACHINE_SUB_TYPE subType) const;

    std::vector<Machine> _machines;
};

}  // namespace ferrowind
