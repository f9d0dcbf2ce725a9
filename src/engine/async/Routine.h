#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

#include "engine/base/Event.h"

namespace ferrowind {

struct RoutineRun;

/// The return type of a coroutine that runs on the frame loop. It does nothing until it is started, or awaited by
/// another routine. A routine that is stopped, cancelled or loses its owner simply never resumes from its wait.
///
/// Write routines as functions that take their arguments by value: a lambda's captures would not outlive the call.
///
///     Routine Blink() {
///         for (;;) {
///             co_await Seconds(0.5f);
///             _lamp->SetActive(!_lamp->ActiveSelf());
///         }
///     }
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct ReturnToCaller : std::suspend_always {
        std::coroutine_handle<> await_suspend(Handle finished) const noexcept;
    };

    struct promise_type {
        RoutineRun* run = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const { return {}; }
        ReturnToCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(_handle, other._handle);
        return *this;
    }
    ~Routine();

    bool await_ready() const { return false; }
    Handle await_suspend(Handle caller) const;
    void await_resume() const;

private:
    friend struct RoutineRun;

    explicit Routine(Handle handle) : _handle(handle) {}

    Handle _handle;
};

/// What a routine waits for; made by the functions below and handed to `co_await`.
struct [[nodiscard]] Wait {
    enum class Kind { GameTime, RealTime, NextFrame, EndOfFrame, Condition, Signal };

    Kind kind = Kind::NextFrame;
    CancellationToken token;
    double until = 0;
    std::function<bool()> condition;
    Event<>* event = nullptr;

    bool await_ready() const;
    void await_suspend(Routine::Handle waiting) const;
    void await_resume() const {}
};

// A wait whose token is cancelled ends its whole routine.

/// Of game time; at least until the next frame.
Wait Seconds(float seconds, CancellationToken token = {});
/// Whatever the time scale.
Wait RealSeconds(float seconds, CancellationToken token = {});
Wait NextFrame(CancellationToken token = {});
Wait EndOfFrame(CancellationToken token = {});
/// Checked at once, and then once a frame.
Wait Until(std::function<bool()> condition, CancellationToken token = {});
/// Resumes inside the call that next raises the event.
Wait Fired(Event<>& event, CancellationToken token = {});

/// Refers to a started routine or timer. Dropping it changes nothing.
///
/// Awaiting it waits for the routine to finish, and resumes inside the call that finishes it.
/// If it is stopped or fails instead, the waiting routine ends with it.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineRun> run) : _run(std::move(run)) {}

    bool Running() const;
    void Stop() const;

    bool await_ready() const;
    void await_suspend(Routine::Handle waiting) const;
    void await_resume() const {}

private:
    std::shared_ptr<RoutineRun> _run;
};

namespace Routines {

/// Runs the routine up to its first wait; it lives while both `owner` and `token` do. Components have `StartRoutine`.
RoutineHandle Start(Lifetime owner, Routine routine, CancellationToken token = {});

/// For the frame loop.
void Update();
void EndFrame();
void StopAll();

}  // namespace Routines
}  // namespace ferrowind
