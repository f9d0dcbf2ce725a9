/*
 * Turns the text of an enum's declaration into a table that is searched from the front, by value
 * or by name.
 */
#include "engine/base/NamedEnum.h"

#include <algorithm>

#include "engine/base/Strings.h"

namespace ferrowind {

EnumTable::EnumTable(std::string_view declaration) {
    int next = 0;
    for (const std::string_view enumerator : Split(declaration, ",")) {
        const auto words = Split(enumerator, " =");
        if (words.empty()) continue;
        // An explicit value restarts the count, as in C++: "A, B = 5, C" gives 0, 5 and 6.
        if (words.size() > 1) next = ParseNumber<int>(words[1]).value();
        _entries.push_back({words[0], next++});
    }
}

// Of several names that share a value, the first declared is found.
const EnumTable::Entry* EnumTable::Find(int value) const {
    const auto found = std::ranges::find(_entries, value, &Entry::value);
    return found == _entries.end() ? nullptr : &*found;
}

const EnumTable::Entry* EnumTable::Find(std::string_view name) const {
    const auto found = std::ranges::find(_entries, name, &Entry::name);
    return found == _entries.end() ? nullptr : &*found;
}

// A value without a name is spelt as its number.
std::string EnumTable::NameOf(int value) const {
    const Entry* entry = Find(value);
    return entry ? std::string(entry->name) : std::to_string(value);
}

}  // namespace ferrowind
