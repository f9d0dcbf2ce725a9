#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string_view>

namespace ferrowind {

/// How many arrays and objects, one within the next, a document from outside may hold. Copying or comparing a document
/// recurses, and nothing that the game writes comes near this.
inline constexpr int kMaxJsonDepth = 16;

/// Parses a JSON text from outside in time that grows in proportion to its length. Throws, saying why, when the text
/// does not parse, nests more deeply than `kMaxJsonDepth` or names a member of an object twice (of which one would
/// otherwise be dropped in silence); it reads no further than the fault.
nlohmann::json ParseShallowJson(std::string_view text);

}  // namespace ferrowind
