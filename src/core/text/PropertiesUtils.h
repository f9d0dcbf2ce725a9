#pragma once

#include <iosfwd>

#include "engine/base/Strings.h"

namespace ferrowind::PropertiesUtils {

/// Adds the `key = value` lines of a UTF-8 text in the properties format: `#` and `!` comments, backslash escapes and
/// continued lines. Throws at a key that the map has already and at a malformed Unicode escape.
void Load(StringMap<std::string>& properties, std::istream& stream);

}  // namespace ferrowind::PropertiesUtils
