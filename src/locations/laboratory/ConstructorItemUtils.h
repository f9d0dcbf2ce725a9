#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Clock.h"
#include "locations/laboratory/ConstructorTypes.h"

namespace ferrowind {

/// One part of one blueprint.
class Constructor {
public:
    Constructor(CONSTRUCTOR_ITEM_TYPE itemType, CONSTRUCTOR_PART_TYPE partType, CONSTRUCTOR_PART_STATE partState)
        : _itemType(itemType), _partType(partType), _partState(partState) {}

    CONSTRUCTOR_ITEM_TYPE GetItemType() const { return _itemType; }
    CONSTRUCTOR_PART_TYPE GetPartType() const { return _partType; }
    CONSTRUCTOR_PART_STATE GetPartState() const { return _partState; }
    void SetPartState(CONSTRUCTOR_PART_STATE state) { _partState = state; }
    bool IsMissing() const { return _partState == CONSTRUCTOR_PART_STATE::NOT_FOUND; }

private:
    CONSTRUCTOR_ITEM_TYPE _itemType;
    CONSTRUCTOR_PART_TYPE _partType;
    CONSTRUCTOR_PART_STATE _partState;
};

/// The store of the laboratory's twelve blueprints, each of six parts that are found one at a time.
class ConstructorItemUtils {
public:
    static constexpr int kPartsPerItem = 6;

    static void Initialize();
    static void ClearProgress();
    static void Forget();

    static CONSTRUCTOR_PART_STATE GetPartState(CONSTRUCTOR_ITEM_TYPE item, CONSTRUCTOR_PART_TYPE part);
    static void SetPartState(CONSTRUCTOR_ITEM_TYPE item, CONSTRUCTOR_PART_TYPE part, CONSTRUCTOR_PART_STATE state);

    static CONSTRUCTOR_ITEM_STATE GetItemState(CONSTRUCTOR_ITEM_TYPE item);
    static void SetItemState(CONSTRUCTOR_ITEM_TYPE item, CONSTRUCTOR_ITEM_STATE state);

    /// When the assembly began, in UTC, or 0.
    static Ticks GetStartCollectCollection(CONSTRUCTOR_ITEM_TYPE item);
    static void SetStartCollectCollection(CONSTRUCTOR_ITEM_TYPE item, Ticks ticks);

    static std::vector<Constructor> GetAllNotFoundParts(CONSTRUCTOR_ITEM_TYPE item);
    /// The items that still miss a part.
    static std::vector<CONSTRUCTOR_ITEM_TYPE> GetAllNotCompleteFoundTypes();
    /// From 0 to 72.
    static int GetAllFoundParts();
    /// The number of assembled blueprints.
    static int GetAllFoundDrawing();
    /// True while parts are still missing, despite the name.
    static bool IsFindAllItem();

    /// Picks the part that a blueprint prize brings, without marking it found. Nothing once all are found.
    static std::optional<Constructor> DrawMissingPart();

    /// The terms of an item's texts.
    static std::string GetNameKey(CONSTRUCTOR_ITEM_TYPE item);
    static std::string GetDescriptionKey(CONSTRUCTOR_ITEM_TYPE item);

private:
    static Constructor* Find(CONSTRUCTOR_ITEM_TYPE item, CONSTRUCTOR_PART_TYPE part);
    static void SetDefaultParts();
    /// A saved 0 keeps the default, so the frames stay found.
    static void InitializePartsFromBD();
    static void SavePartsToDB();
};

}  // namespace ferrowind
