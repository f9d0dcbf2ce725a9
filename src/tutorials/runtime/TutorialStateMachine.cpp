/*
 * Drives a flow's numbered states: Run starts the loop in RunAsync, which awaits each state's
 * routine and then starts the next number until GetStateTask has none. Initialize must come first,
 * then Construct, as the rest uses the container and the bus.
 */
#include "tutorials/runtime/TutorialStateMachine.h"

#include "core/bus/Signals.h"
#include "tutorials/runtime/TutorialSceneContainer.h"

namespace ferrowind {

void TutorialStateMachine::Initialize(TutorialSceneContainer& container, ferrowind::SignalBus& signalBus) {
    TutorialContainer = container;
    SignalBus = &signalBus;
}

void TutorialStateMachine::Construct() {
    SignalBus->Subscribe<CancelTutorTokenSignal>(TutorialContainer->WhileEnabled(), [this] { CancelTask(); });
}

void TutorialStateMachine::Run(int state) {
    // Renewed before anything starts, so the old run ends and the new loop and its states share
    // the new token.
    _token.Renew();
    StartInRun(RunAsync(state));
}

Routine TutorialStateMachine::RunAsync(int state) {
    std::optional<RoutineHandle> running = StartState(state);
    while (running) {
        co_await *running;
        // At once, so that the next state hears what the same call goes on to fire.
        running = StartState(++state);
        co_await NextFrame();
    }
}

std::optional<RoutineHandle> TutorialStateMachine::StartState(int state) {
    std::optional<Routine> task = GetStateTask(state);
    if (!task) return std::nullopt;
    return StartInRun(std::move(*task));
}

RoutineHandle TutorialStateMachine::StartInRun(Routine routine) const {
    return TutorialContainer->StartRoutine(std::move(routine), _token.Token());
}

}  // namespace ferrowind
