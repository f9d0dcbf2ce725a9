/*
 * Reads the command line, fills in what the desktop decides, and plays the game until its frame
 * loop ends. Options flow from the parser into `Play`, which completes them and moves them into
 * the game. Failures come back to `main` as exceptions and end as a sentence on stderr and a
 * failing exit status.
 */
#include <cstdio>
#include <cstdlib>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>

#include "app/CommandLine.h"
#include "app/Game.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/render/Camera.h"
#include "engine/services/Services.h"
#include "platform/Desktop.h"
#include "platform/FrameLoop.h"
#include "platform/SdlAudio.h"
#include "platform/Window.h"

namespace ferrowind {
namespace {

void Play(LaunchOptions options) {
    Log::SetVerbose(options.debug);
    Desktop::CatchQuitSignals();
    Random::Seed(std::random_device{}());
    // The folder is empty here when `--data-dir` was not given, as the parser refuses an empty
    // name.
    if (options.dataFolder.empty()) options.dataFolder = Desktop::DefaultDataFolder();
    options.systemLanguage = Desktop::Language();
    options.systemMemoryMegabytes = Desktop::MemoryMegabytes();

    Window window(Window::Kind::Desktop);
    Screen::SetWindowSize(window.PixelSize());
    const auto audio = OpenSdlAudio();
    Services::linkOpener = Desktop::OpenLink;
    {
        // The block ends the game while the window and the audio still exist, and before the check
        // that follows it.
        Game game(std::move(options));
        RunFrameLoop(game, window);
    }
    // The quit itself can fail: the save's last changes are written as the game ends.
    ThrowIfGameFailed();
}

/// The rule, and the folder that it gives here.
std::string DataFolderHelp() {
    constexpr std::string_view kRule =
        "Where the saved game is kept. By default $XDG_DATA_HOME/ferrowind when XDG_DATA_HOME is an absolute path, "
        "else ~/.local/share/ferrowind";
    // The help text is built on every start, before the arguments are parsed, so a missing default
    // folder must not stop a player who names one.
    try {
        return fmt::format("{}; here {}", kRule, Desktop::DefaultDataFolder().string());
    } catch (const std::runtime_error&) {
        return fmt::format("{}; here neither gives a folder, so name one", kRule);
    }
}

}  // namespace
}  // namespace ferrowind

int main(int argc, char** argv) {
    const ferrowind::CommandLine commandLine{.description = "Ferrowind, an idle tycoon game.",
                                             .dataFolderHelp = ferrowind::DataFolderHelp()};
    ferrowind::LaunchOptions options;
    if (const auto status = commandLine.Parse(argc, argv, options)) return *status;
    try {
        ferrowind::Play(std::move(options));
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
