/*
 * Turns machines, slots and places into display texts. A name is the translation of the enum
 * value's own name, and the condition for opening a place is found in kOpeners, which leads to the
 * name of another machine or to the blueprint hint.
 */
#include <array>

#include "engine/content/Localization.h"
#include "machines/catalogue/MachineUtils.h"
#include "state/map/LocationUtils.h"
#include "state/text/LetterCase.h"

namespace ferrowind {
namespace {

constexpr MACHINE_TYPE kMain = MACHINE_TYPE::MAIN_MACHINE_DESERT_001;

// Both markers lie outside 1 to 9, so neither can be taken for a slot number.
constexpr int kByMainMachine = 0;
constexpr int kByBlueprint = -1;

/// For each slot of a location, the number of the slot that its closed place names.
struct Openers {
    LOCATION_TYPE location;
    std::array<int, kSlotsPerLocation> slotNumbers;
};

// The desert's slot 8 names slot 7, which has no record in the catalogue; OpenerText needs none,
// as MachineOfSlot computes the type.
constexpr Openers kOpeners[] = {
    {LOCATION_TYPE::DESERT, {kByMainMachine, 1, 2, 3, 3, 5, 6, 7, 8}},
    {LOCATION_TYPE::JUNGLE, {1, 1, 2, 3, 4, 5, 6, 6, 8}},
    {LOCATION_TYPE::SWAMP,
     {kByBlueprint, kByBlueprint, kByBlueprint, kByBlueprint, kByBlueprint, kByBlueprint, kByBlueprint, kByBlueprint,
      kByBlueprint}},
    {LOCATION_TYPE::WINTER, {1, 1, 2, 3, 4, 5, 5, 7, 8}},
    {LOCATION_TYPE::VOLCANO, {1, 1, 2, 3, 4, 5, 5, 7, 8}},
    {LOCATION_TYPE::OCEAN, {1, 1, 2, 3, 4, 5, 5, 7, 8}},
    {LOCATION_TYPE::ASTEROID, {1, 1, 2, 3, 4, 5, 5, 7, 8}},
};

std::string OpenerText(LOCATION_TYPE location, int opener) {
    if (opener == kByBlueprint) return Localization::Translate("FIND_IN_DRAWINGS_COSTUME");
    // The suffix is joined on after ToUpper and so stays in lower case.
    if (opener == kByMainMachine) return MachineUtils::GetMachineName(kMain) + " 2 lvl";
    return MachineUtils::GetMachineName(MachineOfSlot(location, opener));
}

}  // namespace

// The generations of a slot share one translation: MACHINE_DESERT_1a is looked up as
// MACHINE_DESERT_1.
std::string MachineUtils::GetMachineName(MACHINE_TYPE type) {
    if (type == MACHINE_TYPE::NONE) return {};
    std::string term = EnumName(type);
    // The last character is the generation's letter.
    if (type != kMain) term.pop_back();
    return ToUpper(Localization::Translate(term));
}

std::string MachineUtils::GetMachineNameBySubType(MACHINE_SUB_TYPE slot) {
    return GetMachineName(GetMachineTypeBySubType(slot));
}

// A slot that no row covers gives an empty text.
std::string MachineUtils::GetMachineOpeningConditions(MACHINE_PLACE place) {
    const MACHINE_SUB_TYPE slot = LocationUtils::GetMachineSubTypeByPlace(place);
    if (slot == MACHINE_SUB_TYPE::MAIN) return GetMachineName(kMain);
    for (const auto& [location, openers] : kOpeners) {
        for (int slotNumber = 1; const int opener : openers) {
            if (MachineSlot(location, slotNumber++) == slot) return OpenerText(location, opener);
        }
    }
    return {};
}

}  // namespace ferrowind
