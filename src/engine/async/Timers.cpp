/*
 * Builds timers as small routines, which end with their owner like any other.
 */
#include "engine/async/Timers.h"

#include "engine/base/Log.h"

namespace ferrowind::Timers {
namespace {

Routine CallOnce(float seconds, Action action) {
    co_await Seconds(seconds);
    action();
}

Routine CallRepeatedly(float firstAfter, float interval, Action action) {
    // Each deadline is counted from the last deadline, not from the call: 1 and 0.5 give 1, 1.5
    // and 2 seconds, however late a frame comes.
    for (Wait next = Seconds(firstAfter);; next.until += interval) {
        co_await next;
        Log::Guard(action);
    }
}

}  // namespace

RoutineHandle After(Lifetime owner, float seconds, Action action) {
    return Routines::Start(owner, CallOnce(seconds, std::move(action)));
}

RoutineHandle Every(Lifetime owner, float firstAfter, float interval, Action action) {
    return Routines::Start(owner, CallRepeatedly(firstAfter, interval, std::move(action)));
}

}  // namespace ferrowind::Timers
