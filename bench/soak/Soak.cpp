// Usage: soak [HOURS]
// Plays the late game for that many simulated hours (8 by default) at 60 frames a second, as fast as it can. Each hour
// it tours every scene for a few seconds and spends the rest in the desert, then writes the hour and the resident
// memory and the heap in use, in megabytes, measured in the desert once the save has been written.
#include <fmt/core.h>
#include <malloc.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "core/Context.h"
#include "core/save/DataHelper.h"
#include "support/LateGame.h"

namespace {

using ferrowind::LateGame;

constexpr int kFramesPerHour = 3600 * LateGame::kFramesPerSecond;
constexpr int kTourFrames = 10 * LateGame::kFramesPerSecond;

double ResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) return std::strtod(line.c_str() + 6, nullptr) / 1024;
    }
    return 0;
}

/// The writer wakes once a real second, and this loop plays minutes of game in that time, so the commands queued
/// since its last pass would swing the heap by megabytes; they are written first, as a pause would.
double HeapMegabytes() {
    ferrowind::Context::DataHelper->OnPause();
    return static_cast<double>(mallinfo2().uordblks) / (1 << 20);
}

}  // namespace

int main(int argc, char** argv) {
    using namespace ferrowind;
    const int hours = argc > 1 ? std::atoi(argv[1]) : 8;
    try {
        LateGame game;
        game.Enter("desert");
        fmt::print("0 {:.1f} {:.1f}\n", ResidentMegabytes(), HeapMegabytes());
        for (int hour = 1; hour <= hours; ++hour) {
            int frames = kFramesPerHour;
            for (const std::string_view scene : kLocationScenes) {
                game.Enter(scene);
                for (int frame = 0; frame < kTourFrames; ++frame) game.Step();
                frames -= LateGame::kSettleFrames + kTourFrames;
            }
            game.Enter("desert");
            for (frames -= LateGame::kSettleFrames; frames > 0; --frames) game.Step();
            fmt::print("{} {:.1f} {:.1f}\n", hour, ResidentMegabytes(), HeapMegabytes());
            std::fflush(stdout);
        }
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
