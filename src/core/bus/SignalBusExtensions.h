#pragma once

#include "core/bus/SignalBus.h"
#include "engine/async/Routine.h"

namespace ferrowind::SignalBusExtensions {

/// When awaited, resumes the routine inside the call that next fires the signal; earlier ones are not remembered.
/// Cancelling the token, before or during the wait, silently ends the routine.
template <class Signal>
Wait WaitForSignalAsync(SignalBus& signalBus, CancellationToken cancellationToken = {}) {
    return Fired(signalBus.Channel<Signal>(), cancellationToken);
}

}  // namespace ferrowind::SignalBusExtensions
