/*
 * Runs coroutines on the frame loop. Starting a routine adds a run to a shared list and executes
 * it up to its first wait, which the run stores together with the coroutine to resume. The frame
 * update resumes runs whose wait is due, an event resumes its waiter directly, and the end of the
 * frame resumes those waiting for it and then frees the ended runs. Routines awaited directly
 * share their caller's run, while awaiting a handle links two separate runs.
 */
#include "engine/async/Routine.h"

#include <optional>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Time.h"

namespace ferrowind {

/// A started routine, together with the routines that it is awaiting.
struct RoutineRun {
    std::optional<Routine> routine;
    Lifetime owner;
    CancellationToken token;
    bool stopped = false;
    bool finished = false;
    Event<> onFinished;

    std::coroutine_handle<> waiting;
    Wait wait;
    std::int64_t waitFrame = 0;
    /// Owns the listener of a wait for a signal.
    LifetimeSource listening;
    std::shared_ptr<RoutineRun> joined;

    // Being stopped passes along a chain: if A awaits B and B awaits C, stopping C ends all three.
    // A joined run that finished normally does not count as stopped.
    bool Alive() const {
        const bool joinedWasStopped = joined && !joined->finished && !joined->Alive();
        return !stopped && !finished && owner.Alive() && token.Alive() && wait.token.Alive() && !joinedWasStopped;
    }

    void Begin(Routine begun) {
        routine = std::move(begun);
        routine->_handle.promise().run = this;
        waiting = routine->_handle;
        Resume();
    }

    void Suspend(std::coroutine_handle<> at, const Wait& reason) {
        waiting = at;
        wait = reason;
        waitFrame = Time::Frame();
        if (wait.event) wait.event->Add(listening.Token(), [this] { Resume(); });
    }

    void Resume() {
        if (!waiting || !Alive()) return;
        listening.Renew();
        joined.reset();
        wait.token = {};
        // `waiting` is emptied before the call, because the coroutine may store its next wait
        // there before the call returns. While it is empty, a nested `Resume` does nothing.
        std::exchange(waiting, {}).resume();
        if (!finished && !stopped && routine->_handle.done()) Finish();
    }

    void Finish() {
        // If the routine ended with an error, `await_resume` throws, `finished` stays false and
        // whoever awaits this run ends too. Otherwise `finished` has to be set before the event,
        // since the waiters check it in `Alive` before they resume.
        stopped = true;
        Log::Guard([this] {
            routine->await_resume();
            finished = true;
            onFinished();
        });
    }

    bool Due() const {
        // Even a wait of zero seconds lasts until another frame. Signals and the end of the frame
        // are never due here, as they are resumed elsewhere.
        if (waitFrame == Time::Frame()) return false;
        switch (wait.kind) {
            case Wait::Kind::GameTime: return Time::Now() >= wait.until;
            case Wait::Kind::RealTime: return Time::UnscaledNow() >= wait.until;
            case Wait::Kind::NextFrame: return true;
            case Wait::Kind::Condition: return wait.condition();
            default: return false;
        }
    }

    /// Frees the coroutine frames, which a handle may outlive.
    void Release() {
        stopped = true;
        waiting = {};
        wait = {};
        listening.Cancel();
        joined.reset();
        routine.reset();
    }
};

namespace {

/// Lets sixty frames of a sixtieth add up to a second.
constexpr double kTimeTolerance = 1e-5;

std::vector<std::shared_ptr<RoutineRun>> runs;

void ReleaseEnded() {
    // Ended runs leave the list before they are released: destroying a coroutine frame runs the
    // destructors of its locals, which might start routines and so change `runs`.
    std::vector<std::shared_ptr<RoutineRun>> ended;
    std::erase_if(runs, [&ended](const auto& run) {
        if (run->Alive()) return false;
        ended.push_back(run);
        return true;
    });
    for (const auto& run : ended) run->Release();
}

/// Runs that begin meanwhile are left for the next pass.
template <class Predicate>
void ResumeWhere(Predicate due) {
    for (std::size_t index = 0, count = runs.size(); index < count; ++index) {
        // Refers to the run and not to its slot in the vector, so it stays valid when the resumed
        // routine starts others and the vector grows.
        RoutineRun& run = *runs[index];
        try {
            if (run.Alive() && due(run)) run.Resume();
        } catch (const std::exception& error) {
            // Errors in a routine's body are kept in its promise until `Finish`; a condition that
            // throws while `Due` checks it lands here, and ends only its own run.
            run.stopped = true;
            Log::Error("{}", error.what());
        }
    }
}

}  // namespace

// For the outermost routine the caller is a no-op coroutine, so control returns to `Resume`. An
// awaited one goes straight on in the routine that awaits it.
std::coroutine_handle<> Routine::ReturnToCaller::await_suspend(Handle finished) const noexcept {
    return finished.promise().caller;
}

Routine::~Routine() {
    if (_handle) _handle.destroy();
}

Routine::Handle Routine::await_suspend(Handle caller) const {
    _handle.promise().run = caller.promise().run;
    _handle.promise().caller = caller;
    return _handle;
}

void Routine::await_resume() const {
    if (const auto error = _handle.promise().error) std::rethrow_exception(error);
}

// A condition with a cancelled token must suspend even if it holds, because only a suspended run
// can be ended by its token.
bool Wait::await_ready() const {
    return kind == Kind::Condition && token.Alive() && condition();
}

void Wait::await_suspend(Routine::Handle waiting) const {
    waiting.promise().run->Suspend(waiting, *this);
}

// The deadline counts from this call, not from the `co_await`.
Wait Seconds(float seconds, CancellationToken token) {
    return {.kind = Wait::Kind::GameTime, .token = token, .until = Time::Now() + seconds - kTimeTolerance};
}

Wait RealSeconds(float seconds, CancellationToken token) {
    return {.kind = Wait::Kind::RealTime, .token = token, .until = Time::UnscaledNow() + seconds - kTimeTolerance};
}

Wait NextFrame(CancellationToken token) {
    return {.kind = Wait::Kind::NextFrame, .token = token};
}

Wait EndOfFrame(CancellationToken token) {
    return {.kind = Wait::Kind::EndOfFrame, .token = token};
}

Wait Until(std::function<bool()> condition, CancellationToken token) {
    return {.kind = Wait::Kind::Condition, .token = token, .condition = std::move(condition)};
}

Wait Fired(Event<>& event, CancellationToken token) {
    return {.kind = Wait::Kind::Signal, .token = token, .event = &event};
}

bool RoutineHandle::Running() const {
    return _run && _run->Alive();
}

// Only sets a flag, so a routine may stop itself: it runs on to its next suspension, and the end
// of the frame frees it.
void RoutineHandle::Stop() const {
    if (_run) _run->stopped = true;
}

bool RoutineHandle::await_ready() const {
    return _run && _run->finished;
}

void RoutineHandle::await_suspend(Routine::Handle waiting) const {
    RoutineRun& waiter = *waiting.promise().run;
    if (!_run) return waiter.Suspend(waiting, NextFrame(nullptr));
    waiter.Suspend(waiting, Fired(_run->onFinished));
    waiter.joined = _run;
}

RoutineHandle Routines::Start(Lifetime owner, Routine routine, CancellationToken token) {
    // A copy, not a reference into `runs`, since `Begin` may start further routines and move the
    // vector's elements.
    const auto run = runs.emplace_back(std::make_shared<RoutineRun>());
    run->owner = owner;
    run->token = token;
    run->Begin(std::move(routine));
    return RoutineHandle(run);
}

void Routines::Update() {
    ResumeWhere([](const RoutineRun& run) { return run.Due(); });
}

void Routines::EndFrame() {
    ResumeWhere([](const RoutineRun& run) { return run.wait.kind == Wait::Kind::EndOfFrame; });
    ReleaseEnded();
}

void Routines::StopAll() {
    for (const auto& run : runs) run->stopped = true;
    ReleaseEnded();
}

}  // namespace ferrowind
