#include "app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <span>
#include <string_view>

namespace ferrowind {
namespace {

/// An empty folder would leave the program to choose its default one, and so play the player's own game where a
/// test or a script meant another.
std::string NamesAFolder(const std::string& folder) {
    return folder.empty() ? "an empty name is no folder; leave the option out for the default one" : "";
}

CLI::Validator Checking(const std::function<std::string(const std::string&)>& check) {
    return {[check](const std::string& value) { return check(value); }, "", ""};
}

bool TakesAValue(const CLI::App& parser, std::string_view argument) {
    if (!argument.starts_with("--")) return false;
    const CLI::Option* option = parser.get_option_no_throw(std::string(argument));
    return option && option->get_items_expected_min() > 0;
}

/// The arguments after the program's name, last first as the parser takes them. `--name=` gives the option an empty
/// value, as `--name ""` does, where the parser alone would take the next argument for it: `--data-dir= --debug`
/// would play in a folder named --debug.
std::vector<std::string> LastFirst(const CLI::App& parser, std::span<char*> given) {
    std::vector<std::string> arguments;
    for (std::size_t at = 0; at < given.size(); ++at) {
        const std::string_view argument = given[at];
        if (argument == "--") {
            arguments.insert(arguments.end(), given.begin() + at, given.end());
            break;
        }
        const std::string_view name = argument.substr(0, argument.size() - 1);
        if (argument.find('=') == name.size() && TakesAValue(parser, name)) {
            arguments.insert(arguments.end(), {std::string(name), ""});
            continue;
        }
        arguments.emplace_back(argument);
        if (TakesAValue(parser, argument) && at + 1 < given.size()) arguments.emplace_back(given[++at]);
    }
    std::ranges::reverse(arguments);
    return arguments;
}

}  // namespace

std::optional<int> CommandLine::Parse(int argc, char** argv, LaunchOptions& launch) const {
    constexpr int kUsageError = 2;
    CLI::App parser(description, std::filesystem::path(argv[0]).filename());
    parser.failure_message(CLI::FailureMessage::help);
    parser.set_version_flag("--version", "Ferrowind " + Application::Version());
    std::string dataFolder;
    parser.add_option("--data-dir", dataFolder, dataFolderHelp)->type_name("DIR")->check(Checking(NamesAFolder));
    parser.add_flag("--debug", launch.debug, "Offer the debug panel, and log what the game does");
    for (const auto& [name, help, value, check] : ownOptions) {
        CLI::Option* option = parser.add_option(name, value, help)->capture_default_str()->required(name[0] != '-');
        if (check) option->check(Checking(check));
    }
    try {
        parser.parse(LastFirst(parser, std::span(argv, argc).subspan(1)));
    } catch (const CLI::ParseError& error) {
        return parser.exit(error) == 0 ? EXIT_SUCCESS : kUsageError;
    }
    launch.dataFolder = dataFolder;
    return std::nullopt;
}

}  // namespace ferrowind
