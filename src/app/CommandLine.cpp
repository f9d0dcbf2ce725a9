#include "app/CommandLine.h"

#include <CLI/CLI.hpp>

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
        parser.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return parser.exit(error) == 0 ? EXIT_SUCCESS : kUsageError;
    }
    launch.dataFolder = dataFolder;
    return std::nullopt;
}

}  // namespace ferrowind
