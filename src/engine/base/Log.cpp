/*
 * Prints information and warnings through one coloured logger on stderr, and hands errors to the
 * newest `ErrorWatch`, or to that logger while there is none.
 */
#include "engine/base/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <mutex>
#include <utility>

namespace ferrowind::Log {
namespace {

// Recursive because a handler runs with it held and may log an error itself, which then comes back
// to the same handler.
std::recursive_mutex watchMutex;
ErrorWatch::Handler watch;

spdlog::logger& Logger() {
    static const auto logger = [] {
        auto made = spdlog::stderr_color_mt("ferrowind");
        made->set_pattern("%T.%e %^%l%$: %v");
        return made;
    }();
    return *logger;
}

void WriteError(const std::string& message) {
    const std::scoped_lock lock(watchMutex);
    if (watch) return watch(message);
    Logger().error(message);
}

}  // namespace

void Write(Level level, const std::string& message) {
    switch (level) {
        case Level::Info: return Logger().info(message);
        case Level::Warning: return Logger().warn(message);
        case Level::Error: return WriteError(message);
    }
}

void SetVerbose(bool verbose) {
    Logger().set_level(verbose ? spdlog::level::info : spdlog::level::warn);
}

ErrorWatch::ErrorWatch(Handler handler) {
    const std::scoped_lock lock(watchMutex);
    _previous = std::exchange(watch, std::move(handler));
}

// Puts back the handler that this watch displaced, so nested watches must end newest first.
ErrorWatch::~ErrorWatch() {
    const std::scoped_lock lock(watchMutex);
    watch = std::move(_previous);
}

}  // namespace ferrowind::Log
