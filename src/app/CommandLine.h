#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Application.h"

namespace ferrowind {

/// The command line of a program that runs the game. Each has `--data-dir`, `--debug`, `--help` and `--version`.
struct CommandLine {
    struct Option {
        /// `--name` for an option; a plain name for an argument that must be given.
        const char* name;
        const char* help;
        /// Holds the default, and takes what is given.
        std::string& value;
        /// Why a given value is refused, or an empty text when it is taken. Refusal is a usage error.
        std::function<std::string(const std::string&)> check = {};
    };

    std::string description;
    std::string dataFolderHelp;
    std::vector<Option> ownOptions;

    /// Gives an exit status when the program has nothing more to do: help or the version was asked for, or the
    /// arguments are wrong and the usage has been printed.
    std::optional<int> Parse(int argc, char** argv, LaunchOptions& launch) const;
};

}  // namespace ferrowind
