/*
 * Checks when delayed actions run, in what order, and what cancels them. Each test queues letters
 * through Note and then moves time on, so the text in _ran shows both which actions ran and their
 * order.
 */
#include "core/delay/DelayedCallback.h"

#include <gmock/gmock.h>

#include "engine/base/Time.h"
#include "support/ExpectedErrors.h"
#include "support/SaveTest.h"

namespace ferrowind {
namespace {

class DelayedCallbackTest : public SaveTest {
protected:
    // A question mark stands for an action that must not run.
    void Note(float delay, char letter, Lifetime owner = kUnowned) {
        Context::DelayedCallback->Invoke(owner, delay, [this, letter] { _ran += letter; });
    }

    std::string _ran;
};

TEST_F(DelayedCallbackTest, ActionsRunOnceInTimeOrderAndNeverInsideTheCall) {
    Note(0.5f, 'c');
    Note(0, 'b');
    // A negative delay is allowed and sorts before a delay of zero, so a runs ahead of b although
    // it was queued last.
    Note(-1, 'a');
    EXPECT_EQ(_ran, "");
    RunFor(0.45f);
    EXPECT_EQ(_ran, "ab");
    RunFor(0.1f);
    EXPECT_EQ(_ran, "abc");
}

TEST_F(DelayedCallbackTest, DelaysFollowTheWallClockButWaitForTimeToRun) {
    Note(2, 'a');
    Note(3600, 'b');
    Time::SetScale(0);
    // The two-second action falls due during these three seconds but is held while the scale is 0.
    // It then runs within two steps, not after two more seconds.
    RunFor(3);
    EXPECT_EQ(_ran, "");
    Time::SetScale(1);
    Step(2);
    EXPECT_EQ(_ran, "a");
    Clock::Advance(3600);
    Step(2);
    EXPECT_EQ(_ran, "ab");
}

TEST_F(DelayedCallbackTest, OnlyAnUnownedActionOutlivesItsObject) {
    Node& dialog = Node::Create("dialog");
    Note(1, '?', &dialog);
    Note(1, 'a');
    dialog.Destroy();
    RunFor(1.1f);
    EXPECT_EQ(_ran, "a");
}

TEST_F(DelayedCallbackTest, RemovingTakesTheOwnersEarliest) {
    const LifetimeSource owner;
    Note(0.2f, 'b', owner.Token());
    Note(0.1f, '?', owner.Token());
    Note(0, 'a');
    // Takes the action due at 0.1, though it was queued second, and leaves the one due at 0.2.
    EXPECT_TRUE(Context::DelayedCallback->Remove(owner.Token()));
    EXPECT_TRUE(Context::DelayedCallback->Contains(owner.Token()));
    RunFor(1);
    EXPECT_EQ(_ran, "ab");
    EXPECT_FALSE(Context::DelayedCallback->Remove(owner.Token()));
}

TEST_F(DelayedCallbackTest, AnErrorOrAnImpossibleDelayCostsNoOtherAction) {
    const ExpectedErrors errors;
    Context::DelayedCallback->Invoke(kUnowned, -1, [] { throw std::runtime_error("broken"); });
    Note(0, 'a');
    // -1e30 is finite but still refused, unlike the -1 above.
    for (const float delay : {NAN, INFINITY, -1e30f}) EXPECT_THROW(Note(delay, '?'), std::invalid_argument);
    RunFor(0.1f);
    EXPECT_EQ(_ran, "a");
    EXPECT_THAT(errors.messages, testing::ElementsAre("broken"));
}

TEST(PriorityQueueTest, OfEqualElementsTheNewestComesFirst) {
    struct Entry {
        int key;
        char name;
        bool operator<(const Entry& other) const { return key < other.key; }
    };
    PriorityQueue<Entry> queue;
    // The two entries with key 2 go in as c, then b, and come out as b, then c.
    for (const Entry entry : {Entry{2, 'c'}, {1, 'a'}, {3, 'd'}, {2, 'b'}}) queue.Enqueue(entry);
    std::string order;
    while (queue.Count() > 0) order += queue.Dequeue().name;
    EXPECT_EQ(order, "abcd");
    EXPECT_THROW(queue.Dequeue(), std::logic_error);
}

}  // namespace
}  // namespace ferrowind
