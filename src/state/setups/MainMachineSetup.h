#pragma once

#include "engine/content/Setup.h"
#include "engine/render/Sprite.h"
#include "state/setups/SetupLookup.h"

namespace ferrowind {

/// The main machine's icon at each of its levels.
struct MainMachineSetup {
    static constexpr std::string_view kFile = "main_machine";

    struct MainMashine {
        int LvlMachine = 0;
        Sprite MiniIcon;

        void Describe(Fields& fields) {
            fields.Required("LvlMachine", LvlMachine);
            fields.Required("MiniIcon", MiniIcon);
        }
    };

    void Describe(Fields& fields) { fields.Required("_mashines", _mashines); }

    Sprite GetMachineIconMain(int lvl) const { return FindSetupRow(_mashines, &MainMashine::LvlMachine, lvl).MiniIcon; }

    std::vector<MainMashine> _mashines;
};

}  // namespace ferrowind
