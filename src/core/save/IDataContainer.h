#pragma once

#include <span>

#include "core/save/Records.h"

namespace ferrowind {

/// Where the save store keeps its records between runs. Changes are written in the background, in the order made;
/// destroying the container writes what is left, and logs what it could not.
class IDataContainer {
public:
    /// A column and the value that it must hold.
    struct Condition {
        std::string column;
        SavedValue value;
    };

    virtual ~IDataContainer() = default;

    /// Everything that was stored when the container was opened. It is handed over once.
    virtual SaveData GetData() = 0;

    /// Inserts the record, or replaces the one of its type and name.
    virtual void Save(SavedRecord dataObject) = 0;
    virtual void Delete(const SavedRecord& dataObject) = 0;

    /// Deletes the records of that type whose names sort after, or before, this one's and that meet every condition.
    virtual void DeleteAll(const SavedRecord& dataObject, bool greater,
                           std::span<const Condition> additionalParams) = 0;

    /// Drops the pending changes and makes `data` all that is stored, in one step that is never left half done.
    virtual void Replace(const SaveData& data) = 0;

    /// Writes every pending change before it returns.
    virtual void OnPause() = 0;

    /// Writes every pending change and ends the writing. Throws, naming the file and the reason, when some could not be
    /// written: they are lost, and what was written before them is whole.
    virtual void OnDestroy() = 0;
};

}  // namespace ferrowind
