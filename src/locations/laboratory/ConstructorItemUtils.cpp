/*
 * Keeps track of which blueprint parts have been found and draws the part that a prize brings. The
 * rows live in `_memory`, built with defaults and then raised from the save, so Initialize has to
 * run before the part methods have rows to work on. Part states and assembly starts are read from
 * memory and written to both memory and the save, while an item's state is read from the save on
 * each call. DrawMissingPart only picks a part, and SetPartState records it as a separate step.
 */
#include "locations/laboratory/ConstructorItemUtils.h"

#include <algorithm>
#include <map>
#include <span>

#include "core/Context.h"
#include "core/analytics/AnalyticsUtils.h"
#include "core/save/DataHelper.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "state/SavedField.h"

namespace ferrowind {
namespace {

using enum CONSTRUCTOR_ITEM_TYPE;

constexpr auto STR_CONSTRUCTOR_ITEM = "CONSTRUCTOR_ITEM_";
constexpr auto STR_CONSTRUCTOR_ITEM_STATE = "CONSTRUCTOR_ITEM_STATE_";
constexpr auto STR_TIME_START_CREATE = "TIME_START_CREATE_";
constexpr auto STR_NAME_LOCALIZE_TEXT = "NAME_";
constexpr auto STR_DESCRITPION_LOCALIZE_TEXT = "DESCRITPION_";

/// Every item but NONE.
std::span<const CONSTRUCTOR_ITEM_TYPE> Items() {
    // NONE must stay the first enumerator, since the first value is dropped without a check of
    // what it is.
    return std::span(EnumValues<CONSTRUCTOR_ITEM_TYPE>()).subspan(1);
}

bool Contains(std::span<const CONSTRUCTOR_ITEM_TYPE> items, CONSTRUCTOR_ITEM_TYPE item) {
    return std::ranges::find(items, item) != items.end();
}

// Relies on the machines' values running from 101 to 109. DrawItem draws from the same range by
// number, so a new machine must extend both.
bool IsSwampMachine(CONSTRUCTOR_ITEM_TYPE item) {
    return MACHINE_SWAMP_1 <= item && item <= MACHINE_SWAMP_9;
}

// The two numbers are joined without a separator: DRON with PART_03 gives CONSTRUCTOR_ITEM_203.
// The last digit is the part only while part values stay below 10, which keeps the keys distinct.
std::string PartKey(const Constructor& row) {
    return fmt::format("{}{}{}", STR_CONSTRUCTOR_ITEM, EnumValue(row.GetItemType()), EnumValue(row.GetPartType()));
}

std::string StateKey(CONSTRUCTOR_ITEM_TYPE item) {
    return KeyByValue(STR_CONSTRUCTOR_ITEM_STATE, item);
}

std::string StartKey(CONSTRUCTOR_ITEM_TYPE item) {
    return KeyByName(STR_TIME_START_CREATE, item);
}

/// The swamp's map is the likeliest item while it is missing; after that its share goes to the swamp's machines.
CONSTRUCTOR_ITEM_TYPE DrawItem(bool isMapMissing) {
    constexpr int kLastCostumeRoll = 10;
    constexpr int kLastDroneRoll = 20;
    constexpr int kLastMachineRoll = 40;

    // The upper bound is exclusive, so the roll is 0 to 99: 11 values give FIRST_COSTUME, 10 give
    // DRON, 20 a machine and the other 59 the map. Once the map is complete the machines take
    // those 59 too, 79 in all.
    const int roll = Random::Range(0, 100);
    if (roll <= kLastCostumeRoll) return FIRST_COSTUME;
    if (roll <= kLastDroneRoll) return DRON;
    if (roll > kLastMachineRoll && isMapMissing) return MAP_SWAMP;
    return static_cast<CONSTRUCTOR_ITEM_TYPE>(
        Random::Range(EnumValue(MACHINE_SWAMP_1), EnumValue(MACHINE_SWAMP_9) + 1));
}

/// The store's memory, each member as a new program holds it before loading; `Forget` puts back a new one.
struct Memory {
    std::vector<Constructor> constructors;
    std::map<CONSTRUCTOR_ITEM_TYPE, Ticks> timeStartCollectCollection;
};

Memory _memory;

}  // namespace

// The defaults come first because loading walks the existing rows and can only turn a part to
// FOUND.
void ConstructorItemUtils::Initialize() {
    SetDefaultParts();
    InitializePartsFromBD();
}

// The save is left as it is. Until Initialize runs again there are no rows, so SetPartState does
// nothing and DrawMissingPart returns nothing.
void ConstructorItemUtils::Forget() {
    _memory = {};
}

void ConstructorItemUtils::InitializePartsFromBD() {
    for (Constructor& row : _memory.constructors) {
        if (Context::DataHelper->GetLong(PartKey(row)) != 0) row.SetPartState(CONSTRUCTOR_PART_STATE::FOUND);
    }
    for (const CONSTRUCTOR_ITEM_TYPE item : Items()) {
        SetStartCollectCollection(item, Context::DataHelper->GetLong(StartKey(item)));
    }
}

void ConstructorItemUtils::ClearProgress() {
    // The defaults must also be saved, or the next Initialize would bring the found parts back.
    SetDefaultParts();
    SavePartsToDB();
    for (const CONSTRUCTOR_ITEM_TYPE item : Items()) {
        SetItemState(item, CONSTRUCTOR_ITEM_STATE::CLOSED);
        // The starts in memory are cleared with the saved ones, so that no old start outlives the reset.
        SetStartCollectCollection(item, 0);
    }
}

void ConstructorItemUtils::SetDefaultParts() {
    _memory.constructors.clear();
    for (const CONSTRUCTOR_ITEM_TYPE item : Items()) {
        // NONE is among the values, so an item gets seven rows, its frame and six parts, and the
        // store holds 84.
        for (const CONSTRUCTOR_PART_TYPE part : EnumValues<CONSTRUCTOR_PART_TYPE>()) {
            const bool isFrame = part == CONSTRUCTOR_PART_TYPE::NONE;
            _memory.constructors.emplace_back(
                item, part, isFrame ? CONSTRUCTOR_PART_STATE::FOUND : CONSTRUCTOR_PART_STATE::NOT_FOUND);
        }
    }
}

void ConstructorItemUtils::SavePartsToDB() {
    for (const Constructor& row : _memory.constructors) {
        Context::DataHelper->SetLong(PartKey(row), EnumValue(row.GetPartState()));
    }
}

// The pointer leads into the vector, so it is good only until the rows are rebuilt or forgotten.
Constructor* ConstructorItemUtils::Find(CONSTRUCTOR_ITEM_TYPE item, CONSTRUCTOR_PART_TYPE part) {
    for (Constructor& row : _memory.constructors) {
        if (row.GetItemType() == item && row.GetPartType() == part) return &row;
    }
    return nullptr;
}

CONSTRUCTOR_PART_STATE ConstructorItemUtils::GetPartState(CONSTRUCTOR_ITEM_TYPE item, CONSTRUCTOR_PART_TYPE part) {
    const Constructor* row = Find(item, part);
    return row ? row->GetPartState() : CONSTRUCTOR_PART_STATE::NOT_FOUND;
}

void ConstructorItemUtils::SetPartState(CONSTRUCTOR_ITEM_TYPE item, CONSTRUCTOR_PART_TYPE part,
                                        CONSTRUCTOR_PART_STATE state) {
    Constructor* row = Find(item, part);
    if (!row) return;
    row->SetPartState(state);
    SavePartsToDB();
    // The row has already changed here, so finding the last missing part leaves the list empty. An
    // item in COLLECT or OPEN is past this point and is not reported.
    if (GetAllNotFoundParts(item).empty() && GetItemState(item) == CONSTRUCTOR_ITEM_STATE::CLOSED) {
        AnalyticsUtils::SendEvent(FirebaseEvents::BlueprintUnlock, {{EventParameters::Blueprint, item}});
    }
}

// A saved number that names no state falls back to CLOSED: 5 reads as COLLECT, but 7 as CLOSED.
CONSTRUCTOR_ITEM_STATE ConstructorItemUtils::GetItemState(CONSTRUCTOR_ITEM_TYPE item) {
    return EnumFrom<CONSTRUCTOR_ITEM_STATE>(Context::DataHelper->GetLong(StateKey(item)))
        .value_or(CONSTRUCTOR_ITEM_STATE::CLOSED);
}

void ConstructorItemUtils::SetItemState(CONSTRUCTOR_ITEM_TYPE item, CONSTRUCTOR_ITEM_STATE state) {
    if (Contains(Items(), item)) Context::DataHelper->SetLong(StateKey(item), EnumValue(state));
}

Ticks ConstructorItemUtils::GetStartCollectCollection(CONSTRUCTOR_ITEM_TYPE item) {
    return _memory.timeStartCollectCollection[item];
}

void ConstructorItemUtils::SetStartCollectCollection(CONSTRUCTOR_ITEM_TYPE item, Ticks ticks) {
    _memory.timeStartCollectCollection[item] = ticks;
    Context::DataHelper->SetLong(StartKey(item), ticks);
}

std::vector<Constructor> ConstructorItemUtils::GetAllNotFoundParts(CONSTRUCTOR_ITEM_TYPE item) {
    std::vector<Constructor> missing;
    for (const Constructor& row : _memory.constructors) {
        if (row.GetItemType() == item && row.IsMissing()) missing.push_back(row);
    }
    return missing;
}

std::vector<CONSTRUCTOR_ITEM_TYPE> ConstructorItemUtils::GetAllNotCompleteFoundTypes() {
    std::vector<CONSTRUCTOR_ITEM_TYPE> items;
    for (const Constructor& row : _memory.constructors) {
        if (row.IsMissing() && !Contains(items, row.GetItemType())) items.push_back(row.GetItemType());
    }
    return items;
}

int ConstructorItemUtils::GetAllFoundParts() {
    // The 12 frames are found from the start, so they are left out and a fresh store counts 0.
    return static_cast<int>(std::ranges::count_if(_memory.constructors, [](const Constructor& row) {
        return !row.IsMissing() && row.GetPartType() != CONSTRUCTOR_PART_TYPE::NONE;
    }));
}

// Goes by the saved item state, so a blueprint with all its parts found is not counted until it
// becomes OPEN.
int ConstructorItemUtils::GetAllFoundDrawing() {
    return static_cast<int>(std::ranges::count(Items(), CONSTRUCTOR_ITEM_STATE::OPEN, GetItemState));
}

bool ConstructorItemUtils::IsFindAllItem() {
    return std::ranges::any_of(_memory.constructors, &Constructor::IsMissing);
}

std::optional<Constructor> ConstructorItemUtils::DrawMissingPart() {
    const std::vector<CONSTRUCTOR_ITEM_TYPE> unfinished = GetAllNotCompleteFoundTypes();
    Log::Info("allTypes.Count {}", unfinished.size());
    if (unfinished.empty()) return std::nullopt;

    // An item with nothing missing is drawn again, so the odds are shared among the unfinished
    // ones. The loop can end because at least one item is unfinished and DrawItem can reach it,
    // the map included while it lacks a part.
    std::vector<Constructor> missing;
    while (missing.empty()) missing = GetAllNotFoundParts(DrawItem(Contains(unfinished, MAP_SWAMP)));
    return missing[static_cast<std::size_t>(Random::Range(0, static_cast<int>(missing.size())))];
}

// Machines use their bare name, such as MACHINE_SWAMP_3, and other items a prefix, as in
// NAME_DRON.
std::string ConstructorItemUtils::GetNameKey(CONSTRUCTOR_ITEM_TYPE item) {
    return IsSwampMachine(item) ? EnumName(item) : STR_NAME_LOCALIZE_TEXT + EnumName(item);
}

// The nine machines share one description, and NONE gets an empty key.
std::string ConstructorItemUtils::GetDescriptionKey(CONSTRUCTOR_ITEM_TYPE item) {
    if (IsSwampMachine(item)) return "STR_DESCRITPION_LOCALIZE_TEXT_MACHINES_SWAMP";
    return Contains(Items(), item) ? STR_DESCRITPION_LOCALIZE_TEXT + EnumName(item) : "";
}

}  // namespace ferrowind
