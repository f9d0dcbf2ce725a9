/*
 * Checks that firing a signal runs its subscribers each time but resumes a pending wait only once,
 * and that a cancelled or orphaned wait stays silent.
 */
#include "core/bus/Signals.h"

#include "core/bus/SignalBusExtensions.h"
#include "support/EngineTest.h"

namespace ferrowind {
namespace {

class SignalsTest : public EngineTest {
protected:
    Routine NoteNextCollection(char letter, CancellationToken token) {
        co_await SignalBusExtensions::WaitForSignalAsync<CollectProduct>(_bus, token);
        _heard += letter;
    }

    void Await(char letter, CancellationToken token = {}, Lifetime owner = kUnowned) {
        Routines::Start(owner, NoteNextCollection(letter, token));
    }

    SignalBus _bus;
    std::string _heard;
};

TEST_F(SignalsTest, OneFireServesSubscribersAndEveryPendingWaitOnce) {
    _bus.Fire<CollectProduct>();
    _bus.Subscribe<CollectProduct>(kUnowned, [&] { _heard += 's'; });
    Await('a');
    Await('b');
    _bus.Fire<OpenMine>();
    EXPECT_EQ(_heard, "");
    _bus.Fire<CollectProduct>();
    // The subscriber runs first, then the waits in the order they began. The next fire finds no
    // waits left.
    EXPECT_EQ(_heard, "sab");
    _bus.Fire<CollectProduct>();
    EXPECT_EQ(_heard, "sabs");
}

TEST_F(SignalsTest, AWaitWhoseTokenIsCancelledOrWhoseOwnerIsGoneNeverResumes) {
    // The waits end in three ways: cancelled while pending, begun with a cancelled token, and left
    // behind by a destroyed owner.
    CancellationSource source;
    Await('a', source.Token());
    source.Cancel();
    Await('b', source.Token());
    Node& owner = Make("<node/>");
    Await('c', {}, &owner);
    owner.Destroy();
    Step();
    _bus.Fire<CollectProduct>();
    Step();
    EXPECT_EQ(_heard, "");
}

}  // namespace
}  // namespace ferrowind
