#pragma once

#include "engine/content/Setup.h"
#include "state/setups/SetupLookup.h"

namespace ferrowind {

/// The main machine's icon at each of its levels.
struct MainMachineSetup : SpriteSetup<int, "_mashines", "LvlMachine", "MiniIcon"> {
    static constexpr std::string_view kFile = "main_machine";

    using MainMashine = Row;

    Sprite GetMachineIconMain(int lvl) const { return Find(lvl); }
};

}  // namespace ferrowind
