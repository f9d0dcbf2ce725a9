#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "engine/base/NamedEnum.h"

namespace ferrowind {

/// The kinds of record. Each has a table of its name in the database, and a member in a cloud copy.
NAMED_ENUM(RecordType, PrefLong, HashedLong, HashedString, HashedDouble)

using SavedValue = std::variant<std::int64_t, double, std::string>;

/// A record of any type, as the database and the cloud copy see it.
struct SavedRecord {
    RecordType Type;
    std::string PrefName;
    SavedValue Value;

    bool operator==(const SavedRecord&) const = default;
};

/// A whole saved game, in no particular order.
using SaveData = std::vector<SavedRecord>;

/// The types in the order in which their tables are made, read and emptied.
inline const std::vector<RecordType>& GetDatabaseTypes() {
    return EnumValues<RecordType>();
}

/// Whether the type is stored with a `Hash`. That is part of both formats, but is always empty and never compared.
constexpr bool IsHashed(RecordType type) {
    return type != RecordType::PrefLong;
}

/// What a hashed record carries in its `Hash`: nothing, whatever the record.
inline std::string GetHash() {
    return {};
}

struct PrefLong {
    static constexpr RecordType kType = RecordType::PrefLong;

    std::string PrefName;
    std::int64_t Value = 0;
};

template <class T, RecordType Type>
struct HashedData {
    static constexpr RecordType kType = Type;

    static T GetDefault() { return {}; }
    bool IsDefault() const { return Value == GetDefault(); }
    void Reset() { Value = GetDefault(); }

    std::string PrefName;
    T Value{};
};

using HashedLong = HashedData<std::int64_t, RecordType::HashedLong>;
using HashedString = HashedData<std::string, RecordType::HashedString>;
using HashedDouble = HashedData<double, RecordType::HashedDouble>;

}  // namespace ferrowind
