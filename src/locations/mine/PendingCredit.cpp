/*
 * Runs one of two payments at most once: `_paid` is set before the action runs, so destruction
 * after a landing pays nothing.
 */
#include "locations/mine/PendingCredit.h"

#include <utility>

namespace ferrowind {

// `_credit` must stay declared before `_whenCutShort`, which copies it when no second action is
// given.
PendingCredit::PendingCredit(Action credit, Action whenCutShort)
    : _credit(std::move(credit)), _whenCutShort(whenCutShort ? std::move(whenCutShort) : _credit) {}

void PendingCredit::Land() {
    Pay(_credit);
}

void PendingCredit::Pay(const Action& payment) {
    if (!std::exchange(_paid, true)) payment();
}

}  // namespace ferrowind
