#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace ferrowind {

/// One line of a script.
struct Step {
    std::string command;
    /// As written, with any quotes.
    std::vector<std::string> arguments;
    /// `FILE:LINE: TEXT`, for messages.
    std::string where;
    /// For `repeat` and `until` the index of their `end`, and the other way round.
    std::size_t partner = 0;
};

using Script = std::vector<Step>;

/// Reads a file, or standard input for `-`, and puts included files in place. Throws, naming the line.
Script ReadScript(const std::filesystem::path& file);

/// Parts a text at the separators that stand outside quotes and square brackets. Throws when either is left open.
std::vector<std::string> SplitOutsideQuotes(std::string_view text, std::string_view separators);

/// Without the quotes around it, if it has any.
std::string Unquoted(std::string_view word);

}  // namespace ferrowind
