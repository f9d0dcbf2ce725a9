#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace ferrowind {

/// What the program was started with.
struct LaunchOptions {
    /// Holds the save, the preferences and the cloud copy.
    std::filesystem::path dataFolder;
    /// An ISO 639-1 code.
    std::string systemLanguage = "en";
    int systemMemoryMegabytes = 4096;
    bool debug = false;
    std::string deviceModel = "Desktop";
    /// The pixels at the top of the screen that a notch or a status bar covers.
    float topInset = 0;
};

/// The running program, as the game sees it. The platform reads the wishes below once a frame.
namespace Application {

const LaunchOptions& Options();
const std::filesystem::path& DataFolder();
std::string Version();

/// Asks for an orderly quit after this frame.
void Quit();
/// The same, but the program then prints the message and exits with an error. A later failure adds its message on a
/// line of its own.
void Fail(std::string message);
/// For tools that play on regardless. A failure stands.
void WithdrawQuit();
bool QuitRequested();
const std::optional<std::string>& Failure();

inline int targetFrameRate = 60;
inline bool keepScreenAwake = false;

/// For the engine.
void Launch(LaunchOptions options);

}  // namespace Application
}  // namespace ferrowind
