// The game as the desktop program starts it, on a saved game that is far along, until the first frame of the desert
// has been shown. It then writes a line and ends at once, so that its peak memory is that of the first frame.
// With --prepare it only writes that saved game into the folder.
#include <fmt/core.h>

#include <cstdio>
#include <cstdlib>

#include "app/Game.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "platform/Desktop.h"
#include "platform/FrameLoop.h"
#include "platform/SdlAudio.h"
#include "platform/Window.h"
#include "support/LateGame.h"

int main(int argc, char** argv) {
    using namespace ferrowind;
    const std::string_view usage = "Usage: first_frame [--prepare] DATA_FOLDER";
    if (argc < 2) return fmt::print(stderr, "{}\n", usage), EXIT_FAILURE;
    try {
        if (std::string_view(argv[1]) == "--prepare" && argc == 3) return LateGame::Prepare(argv[2]), EXIT_SUCCESS;
        Window window(Window::Kind::Desktop);
        Screen::SetWindowSize(window.PixelSize());
        const auto audio = OpenSdlAudio();
        Game game({.dataFolder = argv[1],
                   .systemLanguage = Desktop::Language(),
                   .systemMemoryMegabytes = Desktop::MemoryMegabytes()});
        RunFrameLoop(game, window, [] {
            if (Scene::Name() != "desert") return;
            std::puts("first frame");
            std::fflush(stdout);
            std::_Exit(EXIT_SUCCESS);
        });
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
    }
    return EXIT_FAILURE;
}
