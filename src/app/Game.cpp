/*
 * Starts the engine on checked folders, loads the first scene, and turns a failure that the game
 * has recorded into an exception for the caller.
 */
#include "app/Game.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/content/Content.h"
#include "engine/scene/Scene.h"

namespace ferrowind {
namespace {

constexpr int kFirstScene = 0;

// Runs while the argument for `Engine` is made, so a missing folder is reported before any of the
// engine is built.
LaunchOptions WithFoldersChecked(LaunchOptions options) {
    if (!std::filesystem::is_directory(Content::PathOf("scenes"))) {
        throw std::runtime_error(fmt::format("The game's files are missing from {}.", Content::DataRoot().string()));
    }
    std::error_code error;
    std::filesystem::create_directories(options.dataFolder, error);
    if (error) {
        throw std::runtime_error(
            fmt::format("Cannot make the data folder {}: {}.", options.dataFolder.string(), error.message()));
    }
    return options;
}

}  // namespace

Game::Game(LaunchOptions options) : Engine(WithFoldersChecked(std::move(options))) {
    Scene::Load(kFirstScene);
    Step(0);
    ThrowIfGameFailed();
}

void ThrowIfGameFailed() {
    if (Application::Failure()) throw std::runtime_error(*Application::Failure());
}

}  // namespace ferrowind
