/*
 * Picks a slot's icon by the generation of the machine it currently has.
 */
#include "state/setups/MachineSetup.h"

#include "machines/catalogue/MachineUtils.h"

namespace ferrowind {

Sprite MachineSetup::GetMachineIconMain(MACHINE_SUB_TYPE subType) const {
    const std::vector<Sprite>& icons = FindSetupRow(_machines, &Machine::MachineSubType, subType).MiniIcon;
    const MACHINE_TYPE current = MachineUtils::GetCurrentMachineTypeBySubType(subType);
    // A negative index turns into a huge unsigned number, so the single bound check below also
    // answers it with an empty sprite.
    const auto generation = static_cast<std::size_t>(MachineUtils::GetIndexModelMachine(current));
    return generation < icons.size() ? icons[generation] : Sprite();
}

}  // namespace ferrowind
