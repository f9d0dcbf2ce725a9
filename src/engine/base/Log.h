#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string>

/// The log. Any thread may write to it.
namespace ferrowind::Log {

enum class Level { Info, Warning, Error };

void Write(Level level, const std::string& message);

/// Whether `Info` lines are printed.
void SetVerbose(bool verbose);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// Something odd that the game is built to live with.
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// A fault. It fails a test or a play script.
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// Takes every error in the log's place while it exists. Watches nest, and the newest one wins.
class ErrorWatch {
public:
    using Handler = std::function<void(const std::string&)>;

    explicit ErrorWatch(Handler handler);
    ~ErrorWatch();
    ErrorWatch(const ErrorWatch&) = delete;
    ErrorWatch& operator=(const ErrorWatch&) = delete;

private:
    Handler _previous;
};

/// Runs a callback on behalf of the frame loop: an error that escapes it is logged, and the frame goes on.
template <class Callback>
void Guard(Callback&& callback) {
    try {
        callback();
    } catch (const std::exception& error) {
        Write(Level::Error, error.what());
    }
}

}  // namespace ferrowind::Log
