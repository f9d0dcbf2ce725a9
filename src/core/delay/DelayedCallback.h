#pragma once

#include "core/delay/PriorityQueue.h"
#include "engine/base/Clock.h"
#include "engine/scene/Component.h"

namespace ferrowind {

/// Runs actions after a delay on the wall clock, across scene changes. It looks once a fixed step, so nothing runs
/// while the time scale is 0, and whatever fell due meanwhile runs together afterwards.
class DelayedCallback final : public Component {
public:
    /// Never runs the action before it returns, and drops it if `owner` ends first. One that pays, charges or loads a
    /// scene is `kUnowned` and captures values. Throws for a delay that is not a number or leaves the calendar.
    void Invoke(Lifetime owner, float delayInSeconds, Action action);

    /// Actions cannot be compared with each other, so a pending action is known by its owner.
    bool Contains(Lifetime owner) const;

    /// Removes the owner's earliest action, if it has one.
    bool Remove(Lifetime owner);

private:
    struct InvokableFunction {
        Ticks InvokeTime;
        Lifetime Owner;
        ferrowind::Action Action;

        bool operator<(const InvokableFunction& other) const { return InvokeTime < other.InvokeTime; }
        bool operator==(const Lifetime& owner) const { return Owner == owner; }
    };

    void FixedUpdate() override;

    PriorityQueue<InvokableFunction> _callbacksQueue;
};

}  // namespace ferrowind
