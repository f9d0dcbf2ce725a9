#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/save/Records.h"
#include "engine/base/Clock.h"

/// The text of a cloud copy: a JSON object of strings. One member for each record type holds the JSON text of an array
/// of its records, and one more the time of the save. Numbers come back exactly; those that JSON lacks travel as
/// "NaN", "Infinity" and "-Infinity".
namespace ferrowind::CloudPayload {

std::string Encode(const SaveData& data, Ticks savedAt);

/// All or nothing: there is no result, and the reason is logged with `where` the text was found, when the text is
/// larger than a game's copy can be, does not parse, has a bad record, or lacks a record type or holds one twice.
/// Unknown members are skipped.
std::optional<SaveData> Decode(std::string_view text, std::string_view where);

}  // namespace ferrowind::CloudPayload
