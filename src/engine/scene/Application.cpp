/*
 * Keeps the launch options, the wish to quit and any failure as state for the whole process.
 * Launch replaces the options and clears the other two.
 */
#include "engine/scene/Application.h"

namespace ferrowind::Application {
namespace {

LaunchOptions launchOptions;
bool quitRequested = false;
std::optional<std::string> failure;

}  // namespace

const LaunchOptions& Options() {
    return launchOptions;
}

const std::filesystem::path& DataFolder() {
    return launchOptions.dataFolder;
}

std::string Version() {
    return FERROWIND_VERSION;
}

void Quit() {
    quitRequested = true;
}

void Fail(std::string message) {
    // Later messages go on a new line below the earlier ones, so the first cause is kept.
    failure = failure ? *failure + '\n' + message : std::move(message);
    Quit();
}

void WithdrawQuit() {
    // A quit caused by a failure cannot be withdrawn.
    quitRequested = failure.has_value();
}

bool QuitRequested() {
    return quitRequested;
}

const std::optional<std::string>& Failure() {
    return failure;
}

void Launch(LaunchOptions options) {
    launchOptions = std::move(options);
    quitRequested = false;
    failure.reset();
}

}  // namespace ferrowind::Application
