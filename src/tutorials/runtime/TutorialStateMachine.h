#pragma once

#include <optional>

#include "engine/async/Routine.h"

namespace ferrowind {

class SignalBus;
class TutorialSceneContainer;

/// Runs numbered states one after another. A run, and whatever its states wait for, ends silently when the location
/// is about to change, when the container goes, or when the next run of the same flow begins.
class TutorialStateMachine {
public:
    virtual ~TutorialStateMachine() = default;

    void Initialize(TutorialSceneContainer& container, ferrowind::SignalBus& signalBus);
    /// Listens for `CancelTutorTokenSignal` for as long as the container is enabled.
    void Construct();
    void CancelTask() { _token.Cancel(); }

    /// Begins a run at that state.
    void Run(int state);

protected:
    virtual Routine RunAsync(int state);
    /// Nothing for a number that is no state, which ends the run.
    virtual std::optional<Routine> GetStateTask(int state) = 0;

    /// Starts a routine that ends with the run.
    RoutineHandle StartInRun(Routine routine) const;

    ferrowind::SignalBus* SignalBus = nullptr;
    Ref<TutorialSceneContainer> TutorialContainer;

private:
    std::optional<RoutineHandle> StartState(int state);

    CancellationSource _token;
};

}  // namespace ferrowind
