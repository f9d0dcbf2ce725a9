#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/save/Records.h"
#include "engine/base/Clock.h"

namespace ferrowind {
class DataHelper;
}

/// The text of a cloud copy: a JSON object of strings. One member for each record type holds the JSON text of an array
/// of its records, and one more the time of the save. Numbers come back exactly; those that JSON lacks travel as
/// "NaN", "Infinity" and "-Infinity".
namespace ferrowind::CloudPayload {

/// The copy of every record in the store, written from the store itself. There is none when the copy would not load
/// back as the same records, and the reason is logged, with the record and `where` the copy was to go: when a name or
/// a text is not UTF-8, which JSON cannot spell (the library would put U+FFFD in its place), or when the copy would be
/// larger than a load takes. The writing stops at the first such record, so that a store far too large costs no more
/// than the largest copy.
std::optional<std::string> Encode(const DataHelper& store, Ticks savedAt, std::string_view where);

/// All or nothing: there is no result, and the reason is logged with `where` the text was found, when the text is
/// larger than a game's copy can be, does not parse, has a bad record, or lacks a record type or holds one twice.
/// Unknown members are skipped.
std::optional<SaveData> Decode(std::string_view text, std::string_view where);

}  // namespace ferrowind::CloudPayload
