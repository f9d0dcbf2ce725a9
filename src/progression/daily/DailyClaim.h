#pragma once

#include "engine/base/Event.h"

namespace ferrowind {

/// Today's reward and tomorrow's, each to be had once. A video's reward shares it with the dialog, which may go first.
/// The calendar is saved only when a day is paid.
class DailyClaim {
public:
    explicit DailyClaim(int today) : _today(today) {}

    void TakeToday();
    /// Takes today's too, if that still waits.
    void TakeTomorrow();

    /// With the day to pay.
    Event<int> OnTakeReward;

private:
    int _today;
    bool _todayTaken = false;
    bool _tomorrowTaken = false;
};

}  // namespace ferrowind
