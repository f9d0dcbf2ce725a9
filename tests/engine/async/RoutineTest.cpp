/*
 * Runs coroutines that append a mark to a shared string whenever they get past a wait, so the
 * string shows both what ran and in which order. Waits end through an event, a frame or passing
 * time, and a routine can also wait for another one. The tests then cut routines off in several
 * ways and check that no further mark appears.
 */
#include "engine/base/Time.h"
#include "support/EngineTest.h"
#include "support/ExpectedErrors.h"

namespace ferrowind {
namespace {

class RoutineTest : public EngineTest {
protected:
    Routine NoteAfter(Wait wait, char mark) {
        // The wait is a by-value parameter, so it is kept in the coroutine frame until the routine
        // resumes.
        co_await wait;
        _marks += mark;
    }

    Routine InTurn(RoutineHandle other) {
        _marks += '(';
        co_await NoteAfter(Fired(_signal), 's');
        co_await other;
        _marks += ')';
    }

    Routine Fail() {
        // Puts the throw into a later frame, outside the StartRoutine call.
        co_await NextFrame();
        throw std::runtime_error("broken");
    }

    Routine CallFailing() {
        co_await Fail();
        _marks += '!';
    }

    Component& _owner = Node::Create("owner").Add<Component>();
    Event<> _signal;
    std::string _marks;
};

TEST_F(RoutineTest, StartsAtOnceAndResumesInsideTheCallThatFires) {
    Event<> other;
    // The inner routine starts first and waits for other; the outer one then writes "(" before
    // StartRoutine returns.
    _owner.StartRoutine(InTurn(_owner.StartRoutine(NoteAfter(Fired(other), 'o'))));
    EXPECT_EQ(_marks, "(");
    _signal();
    // Nobody waits for the signal any more, so no second "s" appears.
    _signal();
    EXPECT_EQ(_marks, "(s");
    other();
    EXPECT_EQ(_marks, "(so)");
}

TEST_F(RoutineTest, SecondsAreGameTime) {
    _owner.StartRoutine(NoteAfter(Seconds(1), 'g'));
    // One frame short of a second at 60 frames per second. At scale 0 only the real-time wait runs
    // on, and the single step at the end completes the game-time one.
    Step(59);
    Time::SetScale(0);
    _owner.StartRoutine(NoteAfter(RealSeconds(1), 'r'));
    RunFor(2);
    EXPECT_EQ(_marks, "r");
    Time::SetScale(1);
    Step();
    EXPECT_EQ(_marks, "rg");
}

TEST_F(RoutineTest, EndsSilentlyWithItsOwnerItsTokenOrWhatItAwaits) {
    CancellationSource source;
    Node& doomed = Node::Create("doomed");
    doomed.Add<Component>().StartRoutine(NoteAfter(Fired(_signal), 'd'));
    Node& hidden = Node::Create("hidden");
    hidden.Add<Component>().StartRoutine(NoteAfter(Seconds(0.1f), 'h'));
    const auto cancelled = _owner.StartRoutine(NoteAfter(Fired(_signal, source.Token()), 'c'));
    const auto waiting = _owner.StartRoutine(InTurn(cancelled));

    doomed.Destroy();
    hidden.SetActive(false);
    // Reactivating does not revive the routine: no "h" follows, though its 0.1 seconds pass below.
    hidden.SetActive(true);
    source.Cancel();
    Step();
    _signal();
    // The waiting routine got its "s", then found that the routine it awaits was cancelled, and
    // ended without ")".
    RunFor(1);
    EXPECT_EQ(_marks, "(s");
    EXPECT_FALSE(waiting.Running());
}

TEST_F(RoutineTest, AnErrorEndsTheWholeRoutineAndIsLoggedOnce) {
    const ExpectedErrors errors;
    _owner.StartRoutine(CallFailing());
    Step(3);
    EXPECT_EQ(_marks, "");
    // The error passes through both nested routines but is logged once, and the "!" after the
    // await is never reached.
    EXPECT_EQ(errors.messages, std::vector<std::string>{"broken"});
}

TEST_F(RoutineTest, ARepeatingTimerDoesNotDriftAndOutlastsDeactivation) {
    int calls = 0;
    _owner.Every(0.11f, 0.11f, [&] { ++calls; });
    _owner.GetNode().SetActive(false);
    RunFor(11.05f);
    // 11.05 / 0.11 is 100.45, so 100 calls. Restarting the interval at each call would round it up
    // to 7 frames and give only 94.
    EXPECT_EQ(calls, 100);
    _owner.CancelTimers();
    RunFor(1);
    EXPECT_EQ(calls, 100);
}

}  // namespace
}  // namespace ferrowind
