#include "app/CommandLine.h"

#include <CLI/CLI.hpp>

namespace ferrowind {

std::optional<int> CommandLine::Parse(int argc, char** argv, LaunchOptions& launch) const {
    constexpr int kUsageError = 2;
    CLI::App parser(description, std::filesystem::path(argv[0]).filename());
    parser.failure_message(CLI::FailureMessage::help);
    parser.set_version_flag("--version", "Ferrowind " + Application::Version());
    std::string dataFolder;
    parser.add_option("--data-dir", dataFolder, dataFolderHelp)->type_name("DIR");
    parser.add_flag("--debug", launch.debug, "Offer the debug panel, and log what the game does");
    for (const auto& [name, help, value] : ownOptions) {
        parser.add_option(name, value, help)->capture_default_str()->required(name[0] != '-');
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
