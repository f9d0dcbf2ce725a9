/*
 * Keeps pending actions sorted by their due time in UTC ticks, so each fixed step needs to look
 * only at the front of the queue. An owner's end does not take its action out of the queue; the
 * action is discarded when it falls due.
 */
#include "core/delay/DelayedCallback.h"

#include <fmt/core.h>

#include "core/config/Constants.h"

namespace ferrowind {
namespace {

const ComponentTypes<DelayedCallback> kTypes;

/// In whole milliseconds, halves away from zero.
Ticks DelayToTicks(float seconds) {
    // For example, 0.0625 s is 62.5 ms and becomes 63 ms. Saturating turns an infinite or huge
    // delay into a value that the range check below can refuse instead of overflowing.
    const Ticks ticks =
        SaturatingMultiply(Saturate<Ticks>(std::round(seconds * 1000.0)), Constants::TicksPerMillisecond);
    if (std::isnan(seconds) || ticks > DateTime::kMaxTicks || ticks < -DateTime::kMaxTicks) {
        throw std::invalid_argument(fmt::format("Cannot wait for {} seconds", seconds));
    }
    return ticks;
}

}  // namespace

void DelayedCallback::Invoke(Lifetime owner, float delayInSeconds, Action action) {
    _callbacksQueue.Enqueue({Clock::UtcNow() + DelayToTicks(delayInSeconds), owner, std::move(action)});
}

bool DelayedCallback::Contains(Lifetime owner) const {
    return std::find(_callbacksQueue.begin(), _callbacksQueue.end(), owner) != _callbacksQueue.end();
}

bool DelayedCallback::Remove(Lifetime owner) {
    return _callbacksQueue.Remove(owner);
}

void DelayedCallback::FixedUpdate() {
    if (_callbacksQueue.Count() == 0) return;
    // The time is read once and compared strictly, so an action that queues another with no delay
    // does not keep this loop going.
    const Ticks passTime = Clock::UtcNow();
    while (_callbacksQueue.Count() > 0 && _callbacksQueue.Peek().InvokeTime < passTime) {
        // The entry leaves the queue before it runs, so the action may itself add or remove
        // entries.
        const InvokableFunction due = _callbacksQueue.Dequeue();
        if (due.Owner.Alive()) due.Action();
    }
}

}  // namespace ferrowind
