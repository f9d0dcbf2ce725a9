/*
 * Wraps the system calls for the data folder, language, memory and links, and turns quit signals
 * into a flag that the frame loop polls.
 */
#include "platform/Desktop.h"

#include <SDL.h>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <memory>
#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/content/Localization.h"

namespace ferrowind {
namespace {

std::atomic<bool> quitSignalled = false;

// An unset variable gives an empty path, which is not absolute, so `DefaultDataFolder` passes over
// it just as it does over a relative one.
std::filesystem::path PathFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? value : "";
}

}  // namespace

std::filesystem::path Desktop::DefaultDataFolder() {
    if (const auto data = PathFromEnvironment("XDG_DATA_HOME"); data.is_absolute()) return data / "ferrowind";
    if (const auto home = PathFromEnvironment("HOME"); home.is_absolute()) return home / ".local/share/ferrowind";
    throw std::runtime_error("There is no home folder to keep the saved game in; name a folder with --data-dir.");
}

std::string Desktop::Language() {
    // The caller owns the list that SDL returns, hence `SDL_free`; the language is copied into the
    // result before that happens.
    const std::unique_ptr<SDL_Locale, void (*)(void*)> locales(SDL_GetPreferredLocales(), SDL_free);
    return locales && locales->language ? locales->language : std::string(Localization::kFallbackLanguage);
}

int Desktop::MemoryMegabytes() {
    return SDL_GetSystemRAM();
}

void Desktop::OpenLink(const std::string& address) {
    if (SDL_OpenURL(address.c_str()) != 0) Log::Warning("Cannot open {}: {}", address, SDL_GetError());
}

void Desktop::CatchQuitSignals() {
    // The handler only sets an atomic flag, since little else is allowed inside a signal handler.
    for (const int number : {SIGINT, SIGTERM, SIGHUP}) std::signal(number, [](int) { quitSignalled = true; });
}

bool Desktop::QuitSignalled() {
    return quitSignalled;
}

}  // namespace ferrowind
